/*
 * Shows one record as a card whose texts, buttons and optional sections come from the callbacks in
 * inputs_. The constructor and setInputs run build(), which reads the status and draft tag, drops
 * the old body and makes header, content and footer anew, while paintEvent draws the background
 * and shadow behind them. Two smaller updates avoid a full build: a change of the shared
 * RecordCardState remakes the footer buttons, and a change of hideVehicleInfo rewrites the
 * subtitle. Static functions hold the rules for texts, dates and colours and touch no widget. Taps
 * run as coroutines; those with a busy flag keep it in the shared state, which can outlive the
 * card.
 */
#include "corvane/widget/cards/jobsheet/all_custom_card.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/action_icon_button.h"
#include "corvane/widget/elided_label.h"
#include "corvane/widget/record_card_state.h"
#include "platform/async/fire_and_forget.h"
#include "platform/number/amount.h"
#include "platform/state/rx.h"
#include "platform/ui/dashed_border_painter.h"
#include "platform/ui/material_icon.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <exception>

namespace corvane {

namespace {

using detail::argb;

constexpr QColor kBorder = argb(Shades::gray200);
constexpr QColor kDraftBackground = argb(Shades::amber50);
constexpr QColor kBannerBackground = argb(Shades::amber100);
constexpr QColor kBannerBorder = argb(Shades::amber300);
constexpr QColor kBannerText = argb(Shades::amber700);
constexpr QColor kTitle = argb(Shades::gray900);
constexpr QColor kGrey = argb(Shades::gray500);
constexpr QColor kDarkGrey = argb(Shades::gray700);
constexpr QColor kValue = argb(Shades::gray800);
// A function, unlike the constants around it, because the accent colour is asked for at the time
// of use.
QColor kPrimary() {
    return ThemeColors::accent();
}
constexpr QColor kAmount = argb(Shades::teal600);
constexpr QColor kAmountLabel = argb(Shades::gray400);
constexpr QColor kExpiryDays = argb(Shades::alertRed);
constexpr QColor kChipFill = argb(Shades::gray100);

// Absent and empty count alike, so callers need one test before they show a value.
bool hasText(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

QLabel* textLabel(const QString& text, int pixelSize, const QColor& color, QWidget* parent,
                  int weight = QFont::Normal) {
    auto* label = new QLabel(text, parent);
    // The texts come from records: as plain text, a name with angle brackets or an ampersand shows
    // as written and is not read as markup.
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

// The status chip: a pill with a thin border in the status's colours.
class StatusPill final : public QLabel {
public:
    StatusPill(const QString& text, AllCustomCard::StatusColors colors, QWidget* parent)
        : QLabel(text, parent)
        , colors_(colors) {
        QFont chipFont = font();
        chipFont.setPixelSize(12);
        chipFont.setWeight(QFont::DemiBold);
        setFont(chipFont);
        // With a fixed policy the layout gives the pill exactly its sizeHint, so a wide footer
        // does not stretch it.
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    [[nodiscard]] QSize sizeHint() const override {
        const QFontMetrics metrics(font());
        // Leaves 10 pixels at each side and 4 above and below the text: a text 60 wide in a font
        // 15 high gives a pill of 80 by 23.
        return {metrics.horizontalAdvance(text()) + 20, metrics.height() + 8};
    }
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }
    [[nodiscard]] const AllCustomCard::StatusColors& colors() const { return colors_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Half the 0.5 pen lies outside the outline, so the box is drawn in by 0.25 to keep the
        // border inside the widget.
        const QRectF box = QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25);
        // Half the height gives round ends: a pill 23 high has a box of 22.5 and a radius of
        // 11.25. The limit of 30 takes hold from a box height of 60 on.
        const qreal radius = std::min<qreal>(30, box.height() / 2);
        painter.setPen(QPen(colors_.border, 0.5));
        painter.setBrush(colors_.background);
        painter.drawRoundedRect(box, radius, radius);
        painter.setPen(colors_.text);
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    AllCustomCard::StatusColors colors_;
};

// The "DRAFT" strip along the card's right edge, read from bottom to top.
class DraftBanner final : public QWidget {
public:
    explicit DraftBanner(QWidget* parent)
        : QWidget(parent) {
        setObjectName(QStringLiteral("draftBanner"));
        // The strip lies over the card, so clicks on it pass through to the card and still count
        // as taps.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box(rect());
        const qreal r = AllCustomCard::kRadius;
        // The left side is square where the strip meets the card's content, and the right corners
        // take the card's own radius so that the strip does not stick out past them. Qt counts
        // angles counter-clockwise, so the sweeps of -90 run clockwise, down the right side.
        QPainterPath path;
        path.moveTo(box.left(), box.top());
        path.lineTo(box.right() - r, box.top());
        path.arcTo(QRectF(box.right() - 2 * r, box.top(), 2 * r, 2 * r), 90, -90);
        path.lineTo(box.right(), box.bottom() - r);
        path.arcTo(QRectF(box.right() - 2 * r, box.bottom() - 2 * r, 2 * r, 2 * r), 0, -90);
        path.lineTo(box.left(), box.bottom());
        path.closeSubpath();
        painter.fillPath(path, kBannerBackground);
        painter.setPen(QPen(kBannerBorder, 1));
        // Half a pixel in from the edge, so that the one-pixel pen fills the first column and is
        // not cut in half by the widget's edge.
        painter.drawLine(QPointF(box.left() + 0.5, box.top()),
                         QPointF(box.left() + 0.5, box.bottom()));
        QFont bannerFont = font();
        bannerFont.setPixelSize(10);
        bannerFont.setBold(true);
        bannerFont.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
        painter.setFont(bannerFont);
        painter.setPen(kBannerText);
        // The origin moves to the middle before the turn, so the text turns about the strip's
        // centre. After a quarter turn width and height change places: a strip of 20 by 120 needs
        // the rectangle (-60, -10, 120, 20).
        painter.translate(box.center());
        painter.rotate(-90);
        const QRectF turned(-box.height() / 2, -box.width() / 2, box.height(), box.width());
        painter.drawText(turned, Qt::AlignCenter, QStringLiteral("DRAFT"));
    }
};

// The footer's strip of buttons, clipped to its width: a sideways wheel (or Shift with the
// wheel, for a mouse without a sideways one) moves it, and a button that takes the keyboard
// focus is brought into view; a plain vertical wheel goes on to the list. Lighter than a
// scroll area (no viewport, no bars), which matters with a strip on every card of a long list.
class ActionStrip final : public QWidget {
public:
    explicit ActionStrip(QWidget* parent)
        : QWidget(parent) {
        setFixedHeight(AllCustomCard::kButtonSize);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    void setContent(QWidget* content) {
        content_ = content;
        content_->setParent(this);
        // No layout holds the content, so the strip has to watch it to hear when its size wish
        // changes. The children are watched for the keyboard focus.
        content_->installEventFilter(this);
        for (QWidget* child : content_->findChildren<QWidget*>())
            child->installEventFilter(this);
        place();
    }
    [[nodiscard]] int offset() const { return offset_; }
    [[nodiscard]] QSize sizeHint() const override {
        return {content_ ? content_->sizeHint().width() : 0, AllCustomCard::kButtonSize};
    }
    // A minimum width of 0 lets the footer squeeze the strip when the status control needs the
    // room; the buttons are then reached by scrolling.
    [[nodiscard]] QSize minimumSizeHint() const override { return {0, AllCustomCard::kButtonSize}; }

protected:
    void resizeEvent(QResizeEvent*) override { place(); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Comes after buttons were added or taken away: the content may be wider or narrower now,
        // so its size and the offset limit are worked out again.
        if (watched == content_ && event->type() == QEvent::LayoutRequest)
            place();
        else if (event->type() == QEvent::FocusIn && content_)
            if (auto* child = qobject_cast<QWidget*>(watched))
                showChild(child);
        // The filter merely listens; with true, the buttons and the content would lose the events
        // they need themselves.
        return false;
    }
    void wheelEvent(QWheelEvent* event) override {
        // A touchpad reports pixels, which are used as they are. A mouse wheel reports 120 units
        // for a usual notch, which become 100 pixels.
        int dx = event->pixelDelta().x() != 0 ? event->pixelDelta().x()
                                              : event->angleDelta().x() * 100 / 120;
        if (dx == 0 && (event->modifiers() & Qt::ShiftModifier))
            dx = event->pixelDelta().y() != 0 ? event->pixelDelta().y()
                                              : event->angleDelta().y() * 100 / 120;
        if (dx == 0) {
            // An ignored event goes on to the parent widget, which is how the list under the card
            // still scrolls.
            event->ignore();
            return;
        }
        // A positive delta moves the content to the right, which means a smaller offset. The
        // result may lie outside the range here, and place() brings it back.
        offset_ -= dx;
        place();
        event->accept();
    }

private:
    void showChild(QWidget* child) {
        // Measured in the content's own coordinates, which do not change with scrolling, so the
        // area can be compared with offset_ directly.
        const QRect area(child->mapTo(content_, QPoint(0, 0)), child->size());
        // Moves by the least that shows the whole child. With the strip 100 wide at offset 0, a
        // button from 120 up to 156 gives offset 56, which puts its right edge at the strip's
        // edge. A child already in view changes nothing.
        if (area.left() < offset_)
            offset_ = area.left();
        else if (area.right() + 1 > offset_ + width())
            offset_ = area.right() + 1 - width();
        place();
    }
    void place() {
        if (!content_)
            return;
        // At least the strip's own width, so the upper limit below cannot fall under 0, which
        // std::clamp does not allow. With a strip of 100 and a content of 156 the offset may run
        // from 0 to 56; a content that fits is held at 0.
        const int contentWidth = std::max(width(), content_->sizeHint().width());
        offset_ = std::clamp(offset_, 0, contentWidth - width());
        content_->setGeometry(-offset_, 0, contentWidth, height());
    }

    QPointer<QWidget> content_;
    int offset_ = 0;
};

// A footer image, decoded once.
QPixmap footerImage(const QString& path, int side) {
    // The side is part of the key, since one picture asked for at two sizes needs two entries.
    const QString key = path + QLatin1Char('@') + QString::number(side);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap(path);
        // A picture that cannot be loaded gives a null pixmap, which is not scaled; the face then
        // stays empty.
        if (!pixmap.isNull())
            pixmap = pixmap.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

QWidget* imageFace(const QString& path, int inset) {
    // The inset counts on both sides, so an inset of 6 makes the picture 12 smaller than the
    // button.
    const int side = AllCustomCard::kButtonSize - 2 * inset;
    auto* face = new QLabel;
    face->setPixmap(footerImage(path, side));
    face->setFixedSize(side, side);
    face->setAlignment(Qt::AlignCenter);
    // Lets the clicks through to the button that carries the picture.
    face->setAttribute(Qt::WA_TransparentForMouseEvents);
    return face;
}

// "Label: " in grey and its value darker, both 12.
QWidget* labelValue(const QString& label, const QString& value, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    line->addWidget(textLabel(label, 12, kGrey, row));
    auto* shown = textLabel(value, 12, kDarkGrey, row);
    shown->setObjectName(QStringLiteral("value"));
    // The value takes the rest of the row, so the label keeps its own width and the two stand side
    // by side at the left.
    line->addWidget(shown, 1);
    return row;
}

} // namespace

// Without a state from the caller the card makes its own, so state_ is not null from here on. A
// caller that passes the same state to a later card for the record carries the busy flags over.
AllCustomCard::AllCustomCard(AllCustomCardInputs inputs, std::shared_ptr<RecordCardState> state,
                             QWidget* parent)
    : QWidget(parent)
    , inputs_(std::move(inputs))
    , state_(state ? std::move(state) : std::make_shared<RecordCardState>()) {
    setObjectName(QStringLiteral("allCustomCard"));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    auto* outer = new QVBoxLayout(this);
    // The gap to the next card is part of this widget: paintEvent and placeBanner take the same
    // kSpacing off the height, and the three have to agree.
    outer->setContentsMargins(0, 0, 0, kSpacing);
    outer->setSpacing(0);
    // With the card as context the connection ends when the card goes, although the state may live
    // on.
    connect(state_.get(), &RecordCardState::changed, this, [this] { rebuildActionButtons(); });
    // Comes last, as build() adds to the layout made above and the buttons read their busy flags
    // from state_.
    build();
}

AllCustomCard::~AllCustomCard() = default;

// Builds the whole card again but keeps state_, so a button whose action is still running shows as
// busy in the new body too.
void AllCustomCard::setInputs(AllCustomCardInputs inputs) {
    inputs_ = std::move(inputs);
    build();
}

// ---- Rules ----

QString AllCustomCard::titleText(const std::optional<QString>& vehicleNumber) {
    // An empty number is shown as it is; just an absent one gets the replacement text.
    return vehicleNumber ? *vehicleNumber : QString(kNoVehicleNumber);
}

QString AllCustomCard::subtitleText(const std::optional<QString>& name,
                                    const std::optional<QString>& model,
                                    const std::optional<QString>& brand, bool hideVehicleInfo,
                                    const QString& emptyMessage) {
    // In this mode the brand stands alone and emptyMessage is not used: without a brand the
    // subtitle is blank.
    if (hideVehicleInfo)
        return hasText(brand) ? *brand : QString();
    // Missing and empty parts leave no separator behind: a name "A", no model and a brand "B" give
    // "A · B".
    QStringList parts;
    for (const auto* part : {&name, &model, &brand})
        if (hasText(*part))
            parts.append(**part);
    return parts.isEmpty() ? emptyMessage : parts.join(QStringLiteral(" · "));
}

// Reads day, month and year in this order, separated by hyphens; another number of parts or a part
// that is no number gives no date. "31-02-2024" starts at 1 January 2024, goes one month on to 1
// February and 30 days further to 2 March 2024.
std::optional<QDate> AllCustomCard::expiryDate(const QString& text) {
    if (text.isEmpty())
        return std::nullopt;
    const QStringList parts = text.split(QLatin1Char('-'));
    if (parts.size() != 3)
        return std::nullopt;
    bool dayOk = false;
    bool monthOk = false;
    bool yearOk = false;
    const int day = parts[0].toInt(&dayOk);
    const int month = parts[1].toInt(&monthOk);
    const int year = parts[2].toInt(&yearOk);
    if (!dayOk || !monthOk || !yearOk)
        return std::nullopt;
    // The calendar carries parts out of range into the next month or year; QDate alone would
    // refuse such a date, so start at the first of January and add.
    const QDate date = QDate(year, 1, 1).addMonths(month - 1).addDays(day - 1);
    // A year for which QDate has no first of January, such as 0, stays invalid through the
    // additions and ends here.
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<CardExpiryEntry>
AllCustomCard::earliestExpiry(const std::optional<QList<CardExpiryEntry>>& expiries) {
    if (!expiries || expiries->isEmpty())
        return std::nullopt;
    // The date is kept beside the entry, since the entry holds it as text, and texts with the day
    // in front do not sort by time.
    std::optional<CardExpiryEntry> earliest;
    QDate earliestDate;
    for (const CardExpiryEntry& entry : *expiries) {
        const std::optional<QDate> date = expiryDate(entry.date.value_or(QString()));
        // An entry whose date is missing or cannot be read is passed over, so the result may be
        // empty even for a filled list.
        if (!date)
            continue;
        // The strict comparison keeps the first of several entries with the same date.
        if (!earliest || *date < earliestDate) {
            earliest = entry;
            earliestDate = *date;
        }
    }
    return earliest;
}

AllCustomCard::HeaderValue
AllCustomCard::headerValue(bool preferExpiry, const std::optional<QList<CardExpiryEntry>>& expiries,
                           const std::optional<QString>& billAmount,
                           const QString& billAmountLabel) {
    // The preference is not binding: with no readable expiry date the header falls back to the
    // bill amount.
    if (preferExpiry) {
        if (const auto entry = earliestExpiry(expiries))
            return {HeaderValueKind::Expiry, entry->date.value_or(QString()),
                    entry->type.value_or(QString())};
    }
    if (billAmount) {
        // An amount that does not read as money shows as such, not as rupees.
        if (*billAmount == platform::number::unreadableAmountText())
            return {HeaderValueKind::Amount, *billAmount, billAmountLabel};
        // An amount that formats to nothing gives no header value at all, rather than a lone
        // currency sign.
        const QString amount = platform::number::amountTextWithoutPointZero(*billAmount);
        if (!amount.isEmpty())
            return {HeaderValueKind::Amount, QStringLiteral("₹") + amount, billAmountLabel};
    }
    return {};
}

// Builds the line from up to two parts: days "5" and 12000 km give "Due Days: 5 • KM: 12000", and
// days "-3" alone give "Overdue: 3 days". A distance of 0 or less is left out, and with neither
// part the result is empty, on which buildContent drops the row.
QString AllCustomCard::reminderText(const std::optional<QString>& days,
                                    const std::optional<qint64>& km) {
    const bool showDays = hasText(days);
    const bool showKm = km && *km > 0;
    QStringList parts;
    if (showDays) {
        // The server counts the days left; a day already past comes as a negative count.
        bool number = false;
        // Trimmed for the number test alone. A text that is no number is not refused; it appears
        // unchanged after "Due Days: ".
        const qint64 left = days->trimmed().toLongLong(&number);
        if (number && left < 0)
            parts.append(left == -1 ? QStringLiteral("Overdue: 1 day")
                                    : QStringLiteral("Overdue: %1 days").arg(-left));
        else
            parts.append(QStringLiteral("Due Days: ") + *days);
    }
    if (showKm)
        parts.append(QStringLiteral("KM: ") + QString::number(*km));
    return parts.join(QStringLiteral(" • "));
}

// Words are split at blanks and nothing else: "IN PROGRESS" becomes "In Progress", but
// "IN_PROGRESS" becomes "In_progress". Empty pieces stay, so double blanks are kept.
QString AllCustomCard::statusChipText(const QString& status) {
    QStringList words = status.split(QLatin1Char(' '));
    for (QString& word : words) {
        if (!word.isEmpty())
            word = word.left(1).toUpper() + word.mid(1).toLower();
    }
    return words.join(QLatin1Char(' '));
}

AllCustomCard::StatusColors AllCustomCard::statusColors(const QString& status) {
    static const StatusColors green{argb(Shades::emerald50), argb(Shades::emerald700),
                                    argb(Shades::emerald200)};
    static const StatusColors blue{argb(Shades::blue50), argb(Shades::blue700),
                                   argb(Shades::blue200)};
    static const StatusColors orange{argb(Shades::orange50), argb(Shades::orange700),
                                     argb(Shades::orange200)};
    static const StatusColors grey{argb(Shades::gray100), argb(Shades::gray600),
                                   argb(Shades::gray200)};
    struct Rule {
        QLatin1String word;
        const StatusColors* colors;
    };
    // The order matters, since the first word found in the status decides: "Ready to process" is
    // blue because "process" stands before "ready". The rules point at the colours above, which
    // are static and so stay in place between calls.
    static const Rule rules[] = {
        {QLatin1String("delivered"), &green}, {QLatin1String("closed"), &green},
        {QLatin1String("received"), &green},  {QLatin1String("process"), &blue},
        {QLatin1String("progress"), &blue},   {QLatin1String("pending"), &orange},
        {QLatin1String("ready"), &green},
    };
    const QString lowered = status.toLower().trimmed();
    for (const Rule& rule : rules)
        if (lowered.contains(rule.word))
            return *rule.colors;
    // The colours for a status that none of the words fits, the empty one included.
    return grey;
}

bool AllCustomCard::isDraftTag(const std::optional<QString>& tag) {
    // An exact comparison: another case or an extra blank makes the record no draft.
    return tag && *tag == kDraftTag;
}

// ---- Shown state ----

bool AllCustomCard::showsBanner() const {
    // hideStatusBanner takes away the strip alone; paintEvent goes by draft_ and still gives the
    // card its draft background and dashed border.
    return draft_ && !inputs_.hideStatusBanner;
}

int AllCustomCard::rightInset() const {
    // Keeps the content clear of the strip, which lies over the card's right edge outside the
    // layout.
    return showsBanner() ? kDraftRightInset : kRightInset;
}

QList<ActionIconButton*> AllCustomCard::actionButtons() const {
    QList<ActionIconButton*> buttons;
    if (!strip_)
        return buttons;
    // Buttons replaced by rebuildActionButtons remain children until the event loop deletes them,
    // and being hidden they are left out. isHidden() is the right test, as isVisible() would also
    // be false for the good buttons of a card not yet on screen.
    for (auto* button : strip_->findChildren<ActionIconButton*>(Qt::FindDirectChildrenOnly))
        if (!button->isHidden())
            buttons.append(button);
    return buttons;
}

// ---- Actions ----

QCoro::Task<> AllCustomCard::runFlagged(std::shared_ptr<RecordCardState> state, QString flag,
                                        AllCustomCardInputs::Action action) {
    // A second tap while the flag is set ends here, so one record does not run the same action
    // twice at once. Other flags are independent: a call and a PDF can run side by side.
    if (!state || !action || state->isBusy(flag))
        co_return;
    // Set before the action is started, so that the guard above already holds while the action
    // runs its first part.
    state->setBusy(flag, true);
    try {
        QCoro::Task<> running = action();
        co_await running;
    } catch (...) {
        // The failure is logged and goes no further, so control reaches the reset of the flag
        // below. A flag left set would make the guard refuse later taps for this record.
        AppLogger::e(QStringLiteral("Card action failed: ") + flag,
                     ControllerRequest::errorText(std::current_exception()));
    }
    // The state outlives the card that started the action: whichever card shows this record
    // now (or none) follows the flag.
    state->setBusy(flag, false);
}

QCoro::Task<> AllCustomCard::runUnflagged(AllCustomCardInputs::Action action) {
    // For actions without a busy display. Nothing stops a second tap from starting the action
    // again while the first still runs.
    if (!action)
        co_return;
    try {
        QCoro::Task<> running = action();
        co_await running;
    } catch (...) {
        AppLogger::e(QStringLiteral("Card action failed"),
                     ControllerRequest::errorText(std::current_exception()));
    }
}

void AllCustomCard::runFlaggedAction(const QString& flag,
                                     const AllCustomCardInputs::Action& action) {
    // The coroutine gets its own share of state_ and its own copies of flag and action, so it does
    // not depend on the caller's references.
    QCoro::Task<> task = runFlagged(state_, flag, action);
    platform::async::fireAndForget(std::move(task), this);
}

void AllCustomCard::runAction(const AllCustomCardInputs::Action& action) {
    QCoro::Task<> task = runUnflagged(action);
    platform::async::fireAndForget(std::move(task), this);
}

// ---- Build ----

void AllCustomCard::build() {
    // Read before anything is built, because the right margin, the banner, the employee chip and
    // the status control depend on these two values.
    status_ = inputs_.getStatus ? inputs_.getStatus() : QString();
    draft_ = isDraftTag(inputs_.getDraftTag ? inputs_.getDraftTag() : std::nullopt);
    // The watch and the pointers into the old body are cleared first, so updateSubtitle and
    // rebuildActionButtons find null and return instead of working on widgets that are about to
    // go.
    vehicleInfoWatch_ = {};
    subtitle_ = nullptr;
    strip_ = nullptr;
    stripRow_ = nullptr;
    if (body_) {
        // Deleted later because the rebuild may come from an event of a widget inside the body,
        // which must survive until its handler returns. Hidden at once, so the layout gives it no
        // room beside the new body.
        body_->hide();
        body_->deleteLater();
    }
    // Can go at once: it takes no mouse events, so no handler of its own can be running.
    delete banner_;
    banner_ = nullptr;

    // The hand shows just when a tap does something.
    setCursor(inputs_.onTap ? Qt::PointingHandCursor : Qt::ArrowCursor);
    body_ = new QWidget(this);
    body_->setObjectName(QStringLiteral("cardBody"));
    auto* column = new QVBoxLayout(body_);
    column->setContentsMargins(14, 14, rightInset(), inputs_.hideBottomSection ? 12 : 10);
    column->setSpacing(0);
    column->addWidget(buildHeader());
    if (!inputs_.hideBottomSection) {
        column->addSpacing(12);
        auto* divider = new QFrame(body_);
        divider->setObjectName(QStringLiteral("cardDivider"));
        divider->setFixedHeight(1);
        divider->setAutoFillBackground(true);
        QPalette palette = divider->palette();
        palette.setColor(QPalette::Window, kBorder);
        divider->setPalette(palette);
        column->addWidget(divider);
        column->addSpacing(10);
        buildContent(column);
        column->addWidget(buildFooter());
    }
    // The cast relies on the constructor having installed a QVBoxLayout on this widget.
    static_cast<QVBoxLayout*>(layout())->addWidget(body_);

    if (showsBanner()) {
        // Made after the body and therefore stacked above it. It is in no layout, so placeBanner
        // sets its place, and it needs show() because a child added to a visible parent starts
        // hidden.
        banner_ = new DraftBanner(this);
        placeBanner();
        banner_->show();
    }
    if (inputs_.hideVehicleInfo) {
        // Covers later changes of the flag; buildHeader has already shown the present value.
        // Assigning the subscription to the member ties it to the current build.
        vehicleInfoWatch_ =
            inputs_.hideVehicleInfo->listen([this](const bool&) { updateSubtitle(); });
    }
    // The background depends on draft_, which may have changed although no size did.
    update();
}

QWidget* AllCustomCard::buildHeader() {
    auto* header = new QWidget(body_);
    header->setObjectName(QStringLiteral("cardHeader"));
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);

    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    auto* title =
        textLabel(titleText(inputs_.getVehicleNumber ? inputs_.getVehicleNumber() : std::nullopt),
                  16, kTitle, header, QFont::Bold);
    title->setObjectName(QStringLiteral("cardTitle"));
    title->setWordWrap(true);
    // Cuts the wrapped title after two lines: a line spacing of 19 allows 38 pixels. The metrics
    // are right because textLabel has set the font by now.
    title->setMaximumHeight(title->fontMetrics().lineSpacing() * 2);
    left->addWidget(title);
    auto* subtitle = new ElidedLabel(header);
    subtitle->setObjectName(QStringLiteral("cardSubtitle"));
    subtitle->setTextFormat(Qt::PlainText);
    QFont subtitleFont = subtitle->font();
    subtitleFont.setPixelSize(13);
    subtitle->setFont(subtitleFont);
    QPalette palette = subtitle->palette();
    palette.setColor(QPalette::WindowText, kGrey);
    subtitle->setPalette(palette);
    // Stored before the call below, since updateSubtitle does nothing while the pointer is null.
    subtitle_ = subtitle;
    updateSubtitle();
    left->addWidget(subtitle);
    row->addLayout(left, 1);

    if (inputs_.buildHeaderCustomContent) {
        // A custom builder replaces the value column altogether: even if it returns null, neither
        // expiry nor amount is shown.
        if (QWidget* custom = inputs_.buildHeaderCustomContent()) {
            custom->setParent(header);
            row->addWidget(custom, 0, Qt::AlignTop);
        }
        return header;
    }
    const HeaderValue value = headerValue(
        inputs_.preferExpiryInHeader,
        inputs_.getUpcomingExpiryStatus ? inputs_.getUpcomingExpiryStatus() : std::nullopt,
        inputs_.getBillAmount ? inputs_.getBillAmount() : std::nullopt, inputs_.billAmountLabel);
    if (value.kind == HeaderValueKind::None)
        return header;
    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    const bool expiry = value.kind == HeaderValueKind::Expiry;
    auto* shown = textLabel(value.value, expiry ? 15 : 18, expiry ? kPrimary() : kAmount, header,
                            expiry ? QFont::DemiBold : QFont::Bold);
    shown->setObjectName(QStringLiteral("cardHeaderValue"));
    shown->setAlignment(Qt::AlignRight);
    right->addWidget(shown);
    auto* label = textLabel(value.label, 13, expiry ? kGrey : kAmountLabel, header);
    label->setObjectName(QStringLiteral("cardHeaderLabel"));
    label->setAlignment(Qt::AlignRight);
    right->addWidget(label);
    // Takes up the spare height, so the value stays level with the title when the left side has
    // more lines.
    right->addStretch(1);
    row->addLayout(right);
    return header;
}

// Calls the getters again each time, so a change of the flag also picks up the present name, model
// and brand.
void AllCustomCard::updateSubtitle() {
    if (!subtitle_)
        return;
    const bool hide = inputs_.hideVehicleInfo && inputs_.hideVehicleInfo->get();
    subtitle_->setText(
        subtitleText(inputs_.getVehicleName ? inputs_.getVehicleName() : std::nullopt,
                     inputs_.getVehicleModel ? inputs_.getVehicleModel() : std::nullopt,
                     inputs_.getCompanyBrand ? inputs_.getCompanyBrand() : std::nullopt, hide,
                     inputs_.emptySubtitleMessage));
}

void AllCustomCard::buildContent(QVBoxLayout* column) {
    // The gap belongs to the row, so a section without data leaves no space behind.
    const auto addRow = [column](QWidget* row) {
        column->addWidget(row);
        column->addSpacing(6);
    };

    // 1. Owner, and the assignee chip of the list.
    const std::optional<QString> owner =
        inputs_.getOwnerName ? inputs_.getOwnerName() : std::nullopt;
    // Built before the row, because the row is needed as soon as either the owner or this widget
    // exists.
    QWidget* employeeDropdown =
        inputs_.buildEmployeeDropdown ? inputs_.buildEmployeeDropdown(status_) : nullptr;
    if (hasText(owner) || employeeDropdown) {
        auto* row = new QWidget(body_);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        if (hasText(owner)) {
            auto* name = new ElidedLabel(*owner, row);
            name->setObjectName(QStringLiteral("ownerName"));
            QFont nameFont = name->font();
            nameFont.setPixelSize(14);
            name->setFont(nameFont);
            QPalette palette = name->palette();
            palette.setColor(QPalette::WindowText, kDarkGrey);
            name->setPalette(palette);
            line->addWidget(name, 1);
        } else {
            // Without an owner the stretch keeps the chip at the right edge.
            line->addStretch(1);
        }
        if (employeeDropdown) {
            employeeDropdown->setParent(row);
            line->addWidget(employeeDropdown);
        }
        addRow(row);
    }

    // 2. The billing date, with the assignee's pill when there is no chip.
    if (inputs_.getBillingDate) {
        // The getter being set is enough for the row: with no date it still appears, and it can
        // carry the assignee's pill.
        const std::optional<QString> date = inputs_.getBillingDate();
        auto* row = new QWidget(body_);
        row->setObjectName(QStringLiteral("billingDateRow"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        if (date)
            line->addWidget(labelValue(QStringLiteral("Date: "), *date, row));
        line->addStretch(1);
        // The test is on the builder, not on what it returned: a list that supplies one gets no
        // pill even if the builder gave null.
        if (inputs_.getAssignedEmployeeName && !inputs_.buildEmployeeDropdown) {
            const std::optional<QString> name = inputs_.getAssignedEmployeeName();
            if (hasText(name)) {
                auto* pill = textLabel(*name, 12, kDarkGrey, row);
                pill->setObjectName(QStringLiteral("assignedEmployee"));
                pill->setStyleSheet(themed(QStringLiteral("QLabel { background: white; border: 1px "
                                                          "solid @gray300; border-radius: 9px; "
                                                          "padding: 2px 10px; }")));
                line->addWidget(pill);
            }
        }
        addRow(row);
    }

    // 3. Category.
    if (inputs_.getCategoryName) {
        const std::optional<QString> category = inputs_.getCategoryName();
        if (hasText(category)) {
            auto* row = new QWidget(body_);
            auto* line = new QHBoxLayout(row);
            line->setContentsMargins(0, 0, 0, 0);
            auto* chip = new QFrame(row);
            chip->setObjectName(QStringLiteral("categoryChip"));
            chip->setStyleSheet(themed(
                QStringLiteral("#categoryChip { background: @gray100; border-radius: 8px; }")));
            auto* chipLine = new QHBoxLayout(chip);
            chipLine->setContentsMargins(8, 3, 10, 3);
            chipLine->setSpacing(4);
            chipLine->addWidget(
                platform::ui::makeMaterialIcon(QStringLiteral("category"), 14, kGrey, chip));
            auto* name = textLabel(*category, 12, kDarkGrey, chip);
            name->setObjectName(QStringLiteral("value"));
            chipLine->addWidget(name);
            line->addWidget(chip);
            line->addStretch(1);
            addRow(row);
        }
    }

    // 4. Meter reading (its flag read now).
    const bool hideMeter = inputs_.hideMeterInfo && inputs_.hideMeterInfo->get();
    // Nothing listens to this flag here, unlike hideVehicleInfo: a later change shows at the next
    // build.
    if (!hideMeter && inputs_.getMeterReading) {
        const std::optional<QString> reading = inputs_.getMeterReading();
        if (hasText(reading)) {
            QWidget* row = labelValue(QStringLiteral("Reading: "), *reading, body_);
            row->setObjectName(QStringLiteral("meterReading"));
            addRow(row);
        }
    }

    // 5. Reminder.
    const QString reminder =
        reminderText(inputs_.getDaysUntilReminder ? inputs_.getDaysUntilReminder() : std::nullopt,
                     inputs_.getNextReminderKm ? inputs_.getNextReminderKm() : std::nullopt);
    if (!reminder.isEmpty()) {
        auto* line = textLabel(reminder, 12, kDarkGrey, body_);
        line->setObjectName(QStringLiteral("reminderLine"));
        addRow(line);
    }

    // 6. Upcoming expiries.
    if (inputs_.getUpcomingExpiryStatus) {
        const auto expiries = inputs_.getUpcomingExpiryStatus();
        if (expiries && !expiries->isEmpty()) {
            // Lists the entries in the order given, including those whose date earliestExpiry
            // would pass over. Type "Permit" with date "05-03-2025" reads "Permit (05-03-2025)"; a
            // missing part is left empty.
            for (const CardExpiryEntry& entry : *expiries) {
                auto* row = new QWidget(body_);
                row->setObjectName(QStringLiteral("expiryRow"));
                auto* line = new QHBoxLayout(row);
                line->setContentsMargins(0, 0, 0, 0);
                auto* what = textLabel(entry.type.value_or(QString()) + QStringLiteral(" (") +
                                           entry.date.value_or(QString()) + QLatin1Char(')'),
                                       12, kDarkGrey, row);
                what->setObjectName(QStringLiteral("expiryType"));
                line->addWidget(what, 1);
                auto* days = textLabel(entry.days.value_or(QString()), 11, kExpiryDays, row,
                                       QFont::DemiBold);
                days->setObjectName(QStringLiteral("expiryDays"));
                line->addWidget(days);
                addRow(row);
            }
        }
    }

    // 7. The list's own section.
    if (inputs_.buildCustomSection) {
        if (QWidget* custom = inputs_.buildCustomSection()) {
            custom->setParent(body_);
            addRow(custom);
        }
    }
}

QWidget* AllCustomCard::buildFooter() {
    auto* footer = new QWidget(body_);
    footer->setObjectName(QStringLiteral("cardFooter"));
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 4, 0, 0);
    row->setSpacing(8);

    auto* scroller = new ActionStrip(footer);
    scroller->setObjectName(QStringLiteral("cardActions"));
    strip_ = new QWidget;
    strip_->setAutoFillBackground(false);
    stripRow_ = new QHBoxLayout(strip_);
    stripRow_->setContentsMargins(0, 0, 0, 0);
    stripRow_->setSpacing(4);
    // Filled before setContent, which looks through the children present at that time and then
    // places the content by its size.
    rebuildActionButtons();
    scroller->setContent(strip_);
    row->addWidget(scroller, 1);

    // With no status control the strip has the full width of the footer.
    if (QWidget* status = buildStatusControl()) {
        status->setParent(footer);
        row->addWidget(status, 0, Qt::AlignVCenter | Qt::AlignLeft);
    }
    return footer;
}

// Runs from buildFooter and on each change signal of the shared state. The buttons get their busy
// and disabled marks when they are made, so a change means new buttons instead of updated ones.
void AllCustomCard::rebuildActionButtons() {
    if (!strip_ || !stripRow_)
        return;
    // One stretch stays at the end for good and keeps the buttons at the left. It is added on the
    // first run alone.
    if (stripRow_->count() == 0)
        stripRow_->addStretch(1);
    // Later: the click that changed the flags may still be running in one of them.
    for (auto* old : strip_->findChildren<ActionIconButton*>(Qt::FindDirectChildrenOnly)) {
        // Taken out of the layout and hidden straight away, so the old buttons neither use room
        // nor count in actionButtons() while they wait for their deletion.
        stripRow_->removeWidget(old);
        old->hide();
        old->deleteLater();
    }

    const std::optional<QString> mobile =
        inputs_.getOwnerMobileNumber ? inputs_.getOwnerMobileNumber() : std::nullopt;
    // Without a number the call and WhatsApp buttons stay in place but are disabled, so the row
    // looks the same from card to card.
    const bool noMobile = !hasText(mobile);
    const auto add = [this](const QString& name, ActionIconButton::Params params) {
        params.size = kButtonSize;
        params.iconSize = kButtonIconSize;
        auto* button = new ActionIconButton(std::move(params), strip_);
        button->setObjectName(name);
        // The picture faces carry no icon name: they are named for assistive tools here.
        if (button->accessibleName().isEmpty()) {
            if (name == u"whatsAppButton")
                button->setAccessibleName(QStringLiteral("WhatsApp"));
            else if (name == u"pdfShareButton")
                button->setAccessibleName(QStringLiteral("Share PDF"));
            else if (name == u"emailButton")
                button->setAccessibleName(QStringLiteral("E-mail"));
        }
        // Goes in just before the stretch, so the buttons stand in the order of the calls: with
        // the stretch alone the count is 1 and the index 0, then 2 and 1.
        stripRow_->insertWidget(stripRow_->count() - 1, button);
        // Shown now (not on the next turn), so that the strip measures it at once.
        button->show();
    };
    const auto flagged = [this](const QString& flag, const AllCustomCardInputs::Action& action) {
        // Holds copies of the flag and the action, as setInputs may replace inputs_ while an old
        // button still waits for its deletion.
        return [this, flag, action] { runFlaggedAction(flag, action); };
    };
    const auto plain = [this](const AllCustomCardInputs::Action& action) {
        return [this, action] { runAction(action); };
    };
    // Read once per button; the change signal brings a new button when the flag turns.
    const auto busy = [this](QLatin1String flag) { return state_->isBusy(flag); };

    // The sequence of these blocks is the order on screen, and a button exists just when its
    // callback is set.
    if (inputs_.onCall)
        add(QStringLiteral("callButton"), {.icon = QStringLiteral("phone"),
                                           .color = argb(Shades::materialGreen800),
                                           .onTap = flagged(kCallFlag, inputs_.onCall),
                                           .isLoading = busy(kCallFlag),
                                           .isDisabled = noMobile});
    if (inputs_.onWhatsApp)
        add(QStringLiteral("whatsAppButton"), {.child = imageFace(kWhatsAppImage, 6),
                                               .color = argb(Shades::whatsAppTeal),
                                               .onTap = flagged(kWhatsAppFlag, inputs_.onWhatsApp),
                                               .isLoading = busy(kWhatsAppFlag),
                                               .isDisabled = noMobile});
    if (inputs_.onPdfView)
        add(QStringLiteral("pdfViewButton"), {.icon = QStringLiteral("picture_as_pdf"),
                                              .color = argb(Shades::blue900),
                                              .onTap = flagged(kPdfViewFlag, inputs_.onPdfView),
                                              .isLoading = busy(kPdfViewFlag)});
    if (inputs_.onJobsheetPrint)
        add(QStringLiteral("printButton"), {.icon = QStringLiteral("assignment"),
                                            .color = argb(Shades::orangeTone42),
                                            .onTap = plain(inputs_.onJobsheetPrint)});
    if (inputs_.onPdfShare)
        add(QStringLiteral("pdfShareButton"), {.child = imageFace(kPdfShareImage, 6),
                                               .color = argb(Shades::teal700),
                                               .onTap = flagged(kPdfShareFlag, inputs_.onPdfShare),
                                               .isLoading = busy(kPdfShareFlag)});
    if (inputs_.onHistory)
        add(QStringLiteral("historyButton"), {.icon = QStringLiteral("history"),
                                              .color = argb(Shades::violetTone42),
                                              .onTap = plain(inputs_.onHistory)});
    if (inputs_.onActivity)
        add(QStringLiteral("activityButton"), {.icon = QStringLiteral("timeline"),
                                               .color = argb(Shades::magentaTone37),
                                               .onTap = plain(inputs_.onActivity)});
    if (inputs_.onEmail)
        add(QStringLiteral("emailButton"), {.child = imageFace(kEmailImage, 8),
                                            .color = argb(Shades::orangeTone44),
                                            .onTap = flagged(kEmailFlag, inputs_.onEmail),
                                            .isLoading = busy(kEmailFlag)});
    for (const JobsheetActionButton& custom : inputs_.customActionButtons) {
        // These are plain callbacks, run directly and not through runAction, so they have no busy
        // flag and no logging of failures. An empty one still gives a button, whose click does
        // nothing.
        const auto pressed = custom.onPressed;
        add(QStringLiteral("customActionButton"), {.icon = QStringLiteral("delete_outline"),
                                                   .color = QColor(Qt::red),
                                                   .onTap = [pressed] {
                                                       if (pressed)
                                                           pressed();
                                                   }});
    }
    if (inputs_.onDelete)
        add(QStringLiteral("deleteButton"), {.icon = QStringLiteral("delete_outline"),
                                             .color = argb(Shades::redTone39),
                                             .onTap = plain(inputs_.onDelete)});
    // Drops the size the layout has stored, so that the strip measures the content with its new
    // buttons.
    stripRow_->invalidate();
}

// The first source that is set decides: the list's own content, then its dropdown, then the chip.
// A builder that returns null leaves the place empty and does not fall through to the next one.
QWidget* AllCustomCard::buildStatusControl() {
    if (inputs_.buildRightSideContent)
        return inputs_.buildRightSideContent();
    if (inputs_.buildStatusDropdown)
        return inputs_.buildStatusDropdown(status_, inputs_.getId ? inputs_.getId() : QString());
    if (status_.isEmpty())
        return nullptr;
    auto* chip = new StatusPill(statusChipText(status_), statusColors(status_), nullptr);
    chip->setObjectName(QStringLiteral("statusChip"));
    return chip;
}

// ---- Events ----

void AllCustomCard::placeBanner() {
    // As high as the painted card, without the gap below it. The position depends on the card's
    // size, so resizeEvent has to call this again.
    if (banner_)
        banner_->setGeometry(width() - kBannerWidth, 0, kBannerWidth, height() - kSpacing);
}

void AllCustomCard::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeBanner();
}

void AllCustomCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(0, 0, width(), height() - kSpacing);
    // A faint shadow a little below the card.
    painter.setPen(Qt::NoPen);
    painter.setBrush(detail::argb(Shades::blackA6));
    // The two shadows are drawn first and the card over them, so what remains visible is the part
    // that reaches 4 and 2 pixels into the gap below.
    painter.drawRoundedRect(box.translated(0, 4).adjusted(1, 0, -1, 0), kRadius, kRadius);
    painter.setBrush(detail::argb(Shades::blackA4));
    painter.drawRoundedRect(box.translated(0, 2), kRadius, kRadius);
    // Goes by the draft tag itself, not by showsBanner(), so the look stays when the strip is
    // switched off. The pen is still off here; the dashed border is drawn separately.
    if (draft_) {
        painter.setBrush(kDraftBackground);
        painter.drawRoundedRect(box, kRadius, kRadius);
        platform::ui::DashedBorderPainter::draft().paint(painter, box.size());
    } else {
        painter.setBrush(Qt::white);
        painter.setPen(QPen(kBorder, 1));
        // Half a pixel in on each side puts the one-pixel border on whole pixels and inside the
        // card.
        painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    }
}

void AllCustomCard::mousePressEvent(QMouseEvent* event) {
    // Remembers that a left press began here. Without a tap action the press goes to the base
    // class and can reach the widgets behind the card.
    pressed_ = inputs_.onTap && event->button() == Qt::LeftButton;
    if (pressed_)
        event->accept();
    else
        QWidget::mousePressEvent(event);
}

void AllCustomCard::mouseReleaseEvent(QMouseEvent* event) {
    // A tap needs both the press and the release on the card, so dragging off it before letting go
    // cancels.
    const bool tapped = pressed_ && event->button() == Qt::LeftButton &&
                        rect().contains(event->position().toPoint());
    // Cleared on every release, before the action runs, so an old press cannot pair up with a
    // later release.
    pressed_ = false;
    if (tapped) {
        event->accept();
        runAction(inputs_.onTap);
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace corvane
