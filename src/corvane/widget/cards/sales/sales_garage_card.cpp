#include "corvane/widget/cards/sales/sales_garage_card.h"

#include "corvane/utils/app_colors.h"

#include "corvane/core/app_logger.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/theme_metrics.h"
#include "corvane/widget/action_icon_button.h"
#include "corvane/widget/custom_network_image.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/async/fire_and_forget.h"
#include "platform/ui/bounded_memo.h"
#include "platform/ui/material_icon.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStyle>
#include <QToolTip>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace corvane {

namespace {

constexpr int kImageHeight = 120;
constexpr int kRadius = 16;

// The text of `part` without its surrounding blanks; empty when it has none or is the word
// "null" in any letter case. A view: nothing is copied.
QStringView textOf(const QString& part) {
    const QStringView trimmed = QStringView(part).trimmed();
    if (trimmed.size() == 4 && trimmed.compare(u"null", Qt::CaseInsensitive) == 0)
        return {};
    return trimmed;
}

// A line joined from the parts that have text, made in one go: the parts are looked at in
// place, the line is allocated once at its length, and a line of one whole part shares that
// part's text.
class JoinedLine {
public:
    // Adds `part` when it has text, after `separator` when the line holds some.
    void add(QStringView separator, const QString& part) {
        const QStringView text = textOf(part);
        if (text.isEmpty() || count_ == kMost)
            return;
        separators_[count_] = count_ == 0 ? QStringView() : separator;
        parts_[count_] = text;
        length_ += separators_[count_].size() + text.size();
        whole_ = count_ == 0 && text.size() == part.size() ? &part : nullptr;
        ++count_;
    }
    [[nodiscard]] bool isEmpty() const { return count_ == 0; }
    [[nodiscard]] QString text() const {
        if (whole_ != nullptr)
            return *whole_;
        QString line(length_, Qt::Uninitialized);
        QChar* at = line.data();
        for (int i = 0; i < count_; ++i) {
            for (const QStringView piece : {separators_[i], parts_[i]}) {
                std::copy(piece.begin(), piece.end(), at);
                at += piece.size();
            }
        }
        return line;
    }

private:
    static constexpr int kMost = 5;
    QStringView parts_[kMost];
    QStringView separators_[kMost];
    const QString* whole_ = nullptr;
    qsizetype length_ = 0;
    int count_ = 0;
};

// A card's text line, measured once for all cards. The list's layout asks each card's lines
// for their sizes and heights at its width on every pass, and a wrapped QLabel shapes its text
// from scratch for each answer (about five times for its size hints alone); the cards of a list
// repeat most of their lines (category, place, rating, reviews). A measure depends only on the
// text, the font, the wrapping, the margins and the width asked, so one measure serves every
// line that has them all alike.
class CardLine final : public QLabel {
public:
    using QLabel::QLabel;

    [[nodiscard]] QSize sizeHint() const override {
        return measured(-1, [this] { return QLabel::sizeHint(); });
    }
    [[nodiscard]] QSize minimumSizeHint() const override {
        return measured(-2, [this] { return QLabel::minimumSizeHint(); });
    }
    [[nodiscard]] int heightForWidth(int width) const override {
        return measured(width, [this, width] { return QSize(0, QLabel::heightForWidth(width)); })
            .height();
    }

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange)
            fontKey_.clear();
        QLabel::changeEvent(event);
    }

private:
    struct Key {
        QString font;
        QString text;
        int what = 0;
        bool wrap = false;
        QMargins margins;
        int margin = 0;
        int indent = 0;

        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& key, size_t seed = 0) {
            return qHashMulti(seed, key.font, key.text, key.what, key.wrap, key.margin, key.indent,
                              key.margins.left(), key.margins.top(), key.margins.right(),
                              key.margins.bottom());
        }
    };

    // `what`: -1 the size hint, -2 the least size hint, else the width of a height.
    template <class Measure>
    QSize measured(int what, Measure measure) const {
        ensurePolished();
        static platform::ui::BoundedMemo<Key, QSize> known(4096);
        if (fontKey_.isEmpty())
            fontKey_ = font().key();
        return known.get(
            Key{fontKey_, text(), what, wordWrap(), contentsMargins(), margin(), indent()},
            measure);
    }

    mutable QString fontKey_; // the font's key, made once per font
};

// The picture's stand-in: the image icon on a light grey fill, painted (no style sheet of its
// own, which would be worked out again for every card the list builds).
class PicturePlaceholder final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override {
        {
            QPainter painter(this);
            painter.fillRect(rect(), AppColors::grey200);
        }
        QLabel::paintEvent(event);
    }
};

// The flags a QLabel of this card draws and measures its text with (left, centred upright,
// tabs expanded; wrapped at words when `wrap`).
int labelFlags(bool wrap) {
    return Qt::AlignLeft | Qt::AlignVCenter | Qt::TextExpandTabs | (wrap ? Qt::TextWordWrap : 0);
}

// A text's size as a QLabel of `flags` measures it at `width` (-1: the label's own width),
// measured once for every card with the same text, font and width: the cards of a list repeat
// most of their lines, and shaping a text is the dearest part of building a card. The key
// carries the text's hash, worked out once when the card makes the text (a lookup then hashes
// a few numbers, not the whole text).
struct KeptText {
    QString text;
    size_t hash = 0;

    KeptText() = default;
    explicit KeptText(QString from)
        : text(std::move(from))
        , hash(qHash(text)) {}
    KeptText& operator=(QString from) {
        text = std::move(from);
        hash = qHash(text);
        return *this;
    }
    [[nodiscard]] bool isEmpty() const { return text.isEmpty(); }
};

struct TextKey {
    int font = 0;
    int width = 0;
    int flags = 0;
    size_t hash = 0;
    QString text;
    bool operator==(const TextKey& other) const {
        return hash == other.hash && font == other.font && width == other.width &&
               flags == other.flags && text == other.text;
    }
    friend size_t qHash(const TextKey& key, size_t seed = 0) {
        return qHashMulti(seed, key.hash, key.font, key.width, key.flags);
    }
};

// With this flag a measure is the text's own size, its height the one at its own width (an
// unwrapped tag on a row: one lookup for both).
constexpr int kOwnSizeAtItsWidth = 1 << 28;

QSize measureText(const QFont& font, const QString& text, int width, int flags) {
    const QFontMetrics metrics(font);
    // The label's own measure: without a width a wrapped text tries 80 average characters,
    // then half and a quarter of that while it stays short; an unwrapped one a wide line.
    const int measureFlags = flags & ~(Qt::AlignVCenter | Qt::AlignHCenter);
    const bool tryWidth = width < 0 && (flags & Qt::TextWordWrap) != 0;
    int w = width;
    if (tryWidth)
        w = std::min(metrics.averageCharWidth() * 80, QWIDGETSIZE_MAX);
    else if (w < 0)
        w = 2000;
    QRect bounds = metrics.boundingRect(0, 0, w, 2000, measureFlags, text);
    if (tryWidth && bounds.height() < 4 * metrics.lineSpacing() && bounds.width() > w / 2)
        bounds = metrics.boundingRect(0, 0, w / 2, 2000, measureFlags, text);
    if (tryWidth && bounds.height() < 2 * metrics.lineSpacing() && bounds.width() > w / 4)
        bounds = metrics.boundingRect(0, 0, w / 4, 2000, measureFlags, text);
    return bounds.size().expandedTo(QSize(0, 0));
}

QSize textSize(const QFont& font, int fontKey, const KeptText& text, int width, int flags) {
    static platform::ui::BoundedMemo<TextKey, QSize> known(4096);
    return known.get(TextKey{fontKey, width, flags, text.hash, text.text}, [&] {
        if ((flags & kOwnSizeAtItsWidth) == 0)
            return measureText(font, text.text, width, flags);
        const int labelFlags = flags & ~kOwnSizeAtItsWidth;
        const QSize own = measureText(font, text.text, -1, labelFlags);
        return QSize(own.width(), measureText(font, text.text, own.width(), labelFlags).height());
    });
}

// A font of the card: its own family at `pixelSize` and `weight`, with the number its text
// measures are kept under. Made once for all cards with the same font: a font's description
// is dear to work out and to compare, and each measure looked up hashed it. A number is
// never given to another font, also once the table has been cleared.
struct CardFont {
    QFont base;
    int pixelSize = 0;
    int weight = 0;
    QFont font;
    int key = 0;
};

CardFont cardFont(const QFont& base, int pixelSize, int weight) {
    static std::vector<CardFont> made;
    for (const CardFont& one : made)
        if (one.pixelSize == pixelSize && one.weight == weight && one.base == base)
            return one;
    static int serial = 0;
    if (made.size() >= 32)
        made.clear();
    QFont font = base;
    font.setPixelSize(pixelSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    made.push_back({base, pixelSize, weight, font, ++serial});
    return made.back();
}

void drawLine(QPainter& painter, const QRect& rect, const QFont& font, QRgb color,
              const QString& text, bool wrap) {
    if (text.isEmpty() || rect.isEmpty())
        return;
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(color));
    painter.drawText(rect, labelFlags(wrap) | Qt::TextForceLeftToRight, text);
}

// The rating badge's face: a white rounded face with the star and the rating on one line and
// the reviews below. The card paints it; over a network picture one child widget paints it, so
// that it stays above the picture.
class BadgeFace final {
public:
    BadgeFace(QString rating, QString reviews)
        : rating_(std::move(rating))
        , reviews_(std::move(reviews)) {}

    // A column of 8-by-4 margins: the star and the rating share the first line (the width
    // beyond both split evenly between them, as a row layout gives it), the reviews below.
    void measure(const QFont& base) {
        const CardFont ratingFont = cardFont(base, 12, 700);
        const CardFont reviewsFont = cardFont(base, 10, 400);
        ratingFont_ = ratingFont.font;
        reviewsFont_ = reviewsFont.font;
        const QSize rating = textSize(ratingFont_, ratingFont.key, rating_, -1, labelFlags(false));
        const QSize reviews =
            textSize(reviewsFont_, reviewsFont.key, reviews_, -1, labelFlags(false));
        const int inner = std::max(kStar + kSpacing + rating.width(), reviews.width());
        const int rowHeight = std::max(kStar, rating.height());
        const int shared = inner - kSpacing;
        int starWidth = (shared + 1) / 2;
        if (starWidth < kStar)
            starWidth = kStar;
        else if (shared - starWidth < rating.width())
            starWidth = shared - rating.width();
        star_ = QRect(8, 4 + (rowHeight - kStar) / 2, kStar, kStar);
        ratingRect_ = QRect(8 + starWidth + kSpacing, 4, shared - starWidth, rowHeight);
        reviewsRect_ = QRect(8, 4 + rowHeight, inner, reviews.height());
        size_ = QSize(inner + 16, rowHeight + reviews.height() + 8);
    }

    [[nodiscard]] QSize size() const { return size_; }

    void paint(QPainter& painter, const QPoint& at, qreal ratio) const {
        painter.save();
        painter.translate(at);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size_)), 8, 8);
        painter.drawPixmap(star_.topLeft(),
                           platform::ui::materialIconPixmap(QStringLiteral("star"), kStar,
                                                            detail::argb(Shades::amber500), ratio));
        drawLine(painter, ratingRect_, ratingFont_, Shades::neutralTone10, rating_.text, false);
        drawLine(painter, reviewsRect_, reviewsFont_, Shades::grey600, reviews_.text, false);
        painter.restore();
    }

private:
    static constexpr int kStar = 14;
    static constexpr int kSpacing = 3;

    KeptText rating_;
    KeptText reviews_;
    QFont ratingFont_;
    QFont reviewsFont_;
    QRect star_;
    QRect ratingRect_;
    QRect reviewsRect_;
    QSize size_;
};

// The badge over a network picture.
class RatingBadge final : public QWidget {
public:
    RatingBadge(QString rating, QString reviews, QWidget* parent)
        : QWidget(parent)
        , face_(std::move(rating), std::move(reviews)) {
        setObjectName(QStringLiteral("ratingBadge"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        face_.measure(font());
    }

    [[nodiscard]] QSize sizeHint() const override { return face_.size(); }

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange) {
            face_.measure(font());
            resize(face_.size());
        }
        QWidget::changeEvent(event);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        face_.paint(painter, QPoint(0, 0), devicePixelRatioF());
    }

private:
    BadgeFace face_;
};

// The WhatsApp logo at the buttons' icon size, scaled once.
const QPixmap& whatsAppLogo() {
    static const QPixmap logo = [] {
        const QPixmap asset(QStringLiteral(":/corvane/assets/images/whatsapp.png"));
        return asset.isNull() ? asset
                              : asset.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }();
    return logo;
}

constexpr int kRippleMs = 250;

// Where a box layout puts a child of `size` centred in `box` (the button widget centres its
// spinner and its logo so; QStyle::alignedRect rounds the other way).
QRect centredIn(const QSize& size, const QRect& box) {
    return {box.x() + (box.width() - size.width()) / 2,
            box.y() + (box.height() - size.height()) / 2, size.width(), size.height()};
}

using CardAction = SalesGarageCard::CardAction;

// The card's painted buttons in their row's order.
QList<CardAction> actionsOf(const SalesGarageCard& card) {
    QList<CardAction> actions;
    for (const CardAction action : {CardAction::Call, CardAction::WhatsApp, CardAction::History})
        if (card.hasAction(action))
            actions.append(action);
    return actions;
}

// One painted button of a card, read by assistive tools as a button with its name that can
// be pressed.
class CardButtonAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    CardButtonAccessible(SalesGarageCard* card, CardAction action)
        : card_(card)
        , action_(action) {}

    [[nodiscard]] bool isValid() const override { return card_ && card_->hasAction(action_); }
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override {
        return card_ ? card_->window()->windowHandle() : nullptr;
    }
    [[nodiscard]] QAccessibleInterface* parent() const override {
        return card_ ? QAccessible::queryAccessibleInterface(card_.data()) : nullptr;
    }
    [[nodiscard]] QAccessibleInterface* child(int) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    [[nodiscard]] QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? SalesGarageCard::actionName(action_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    [[nodiscard]] QRect rect() const override {
        if (!card_)
            return {};
        const QRect local = card_->actionRect(action_);
        return {card_->mapToGlobal(local.topLeft()), local.size()};
    }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::Button; }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        if (!card_)
            return state;
        const bool disabled = card_->isActionDisabled(action_);
        const bool busy = card_->isActionBusy(action_);
        state.disabled = disabled;
        state.busy = busy;
        state.focusable = !disabled && !busy;
        state.focused = card_->hasFocus() && card_->focusedAction() == action_;
        state.invisible = !card_->isVisible();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    [[nodiscard]] QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (card_ && name == pressAction())
            card_->triggerAction(action_);
    }
    [[nodiscard]] QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<SalesGarageCard> card_;
    CardAction action_;
};

} // namespace

// The card with its painted buttons as children after its child widgets.
class CardAccessible final : public QAccessibleWidget {
public:
    explicit CardAccessible(SalesGarageCard* card)
        : QAccessibleWidget(card) {}
    ~CardAccessible() override {
        for (const QAccessible::Id id : std::as_const(ids_))
            QAccessible::deleteAccessibleInterface(id);
    }

    [[nodiscard]] int childCount() const override {
        return QAccessibleWidget::childCount() + static_cast<int>(actionsOf(*card()).size());
    }
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        return button(index - widgets);
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        for (auto it = ids_.cbegin(); it != ids_.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child) {
                const int at = actionsOf(*card()).indexOf(it.key());
                return at < 0 ? -1 : QAccessibleWidget::childCount() + at;
            }
        return QAccessibleWidget::indexOfChild(child);
    }
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = card()->mapFromGlobal(QPoint(x, y));
        const QList<CardAction> actions = actionsOf(*card());
        for (int i = 0; i < actions.size(); ++i)
            if (card()->actionRect(actions.at(i)).contains(at))
                return button(i);
        return QAccessibleWidget::childAt(x, y);
    }
    // What the painted lines would have told a screen reader, worked out when asked (a list
    // builds many cards that no tool reads). A name or description set on the card wins.
    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        const QString set = QAccessibleWidget::text(kind);
        if (!set.isEmpty())
            return set;
        if (kind == QAccessible::Name)
            return card()->lineText(SalesGarageCard::Line::Name);
        if (kind == QAccessible::Description)
            return card()->paintedAbout();
        return set;
    }
    [[nodiscard]] QAccessibleInterface* focusChild() const override {
        if (card()->hasFocus())
            if (const auto action = card()->focusedAction())
                return button(static_cast<int>(actionsOf(*card()).indexOf(*action)));
        return QAccessibleWidget::focusChild();
    }

    // The `index`-th painted button (null when there is none).
    [[nodiscard]] QAccessibleInterface* button(int index) const {
        const QList<CardAction> actions = actionsOf(*card());
        if (index < 0 || index >= actions.size())
            return nullptr;
        const CardAction action = actions.at(index);
        auto found = ids_.constFind(action);
        if (found == ids_.cend())
            found = ids_.insert(action, QAccessible::registerAccessibleInterface(
                                            new CardButtonAccessible(card(), action)));
        return QAccessible::accessibleInterface(found.value());
    }

private:
    [[nodiscard]] SalesGarageCard* card() const { return static_cast<SalesGarageCard*>(widget()); }

    mutable QHash<CardAction, QAccessible::Id> ids_;
};

namespace {

QAccessibleInterface* cardAccessibleFactory(const QString& /*key*/, QObject* object) {
    auto* card = qobject_cast<SalesGarageCard*>(object);
    return card != nullptr ? new CardAccessible(card) : nullptr;
}

QLabel* line(const QString& name, const QString& text, int size, int weight, QRgb color,
             QWidget* parent, bool wrap = true) {
    auto* label = new CardLine(text, parent);
    label->setObjectName(name);
    label->setWordWrap(wrap);
    QFont font = label->font();
    font.setPixelSize(size);
    font.setWeight(static_cast<QFont::Weight>(weight));
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(color));
    label->setPalette(palette);
    label->setVisible(!text.isEmpty());
    return label;
}

// What the style's polish of a business card came to under one style and one app style sheet.
// The card paints everything with its own colours and fonts, and no rule of the app's sheet
// names it, yet polishing it through a style sheet works out all the sheet's rules for it
// again (about 66,000 instructions a card under the app's sheet, most of a card's cost). The
// first card under a style and sheet is polished; when that changed nothing of it (no rule
// applies: its font and palette are as they were), the cards after it under the same style and
// app sheet, with no sheet of their own or of an ancestor, are taken as polished.
struct PolishKnown {
    QPointer<QStyle> style;
    QString sheet; // the app's sheet then (held, so that a new sheet is never taken for it)
    bool needless = false;
};

std::optional<PolishKnown>& polishKnown() {
    static std::optional<PolishKnown> known;
    return known;
}

// Whether a sheet of the card's own or of an ancestor's may give it rules, or the app gives
// its class a font or palette of its own: then each card is polished.
bool polishedOnItsOwn(const QWidget* card) {
    if (!QApplication::font(card).isCopyOf(QApplication::font()) ||
        !QApplication::palette(card).isCopyOf(QGuiApplication::palette()))
        return true;
    for (const QWidget* at = card; at != nullptr; at = at->parentWidget())
        if (!at->styleSheet().isEmpty())
            return true;
    return false;
}

bool sameStyleAndSheet(const PolishKnown& known, const QWidget* card) {
    const QString sheet = qApp->styleSheet();
    return known.style == card->style() &&
           (known.sheet.isSharedWith(sheet) || (known.sheet.isEmpty() && sheet.isEmpty()));
}

} // namespace

bool SalesGarageCard::polishIsNeedless() {
    const std::optional<PolishKnown>& known = polishKnown();
    if (!known || !known->needless || !sameStyleAndSheet(*known, this) || polishedOnItsOwn(this))
        return false;
    // As QWidget's own polish ends.
    setAttribute(Qt::WA_WState_Polished);
    return true;
}

bool SalesGarageCard::learnsPolish() const {
    const std::optional<PolishKnown>& known = polishKnown();
    return (!known || !sameStyleAndSheet(*known, this)) && !polishedOnItsOwn(this);
}

void SalesGarageCard::notePolish(bool changedNothing) {
    polishKnown() = PolishKnown{style(), qApp->styleSheet(), changedNothing};
}

SalesGarageCard::SalesGarageCard(Params params, QWidget* parent)
    : QWidget(parent)
    , params_(std::move(params)) {
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(&cardAccessibleFactory);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setObjectName(QStringLiteral("salesGarageCard"));
    // The business layout takes its hand cursor and the mouse's moves when the mouse first
    // comes onto it (see event): most cards a list builds are never under the mouse.
    if (params_.layout == Layout::Business) {
        buildBusiness();
    } else {
        setCursor(Qt::PointingHandCursor);
        buildBranch();
    }
}

void SalesGarageCard::buildBranch() {
    const Values& v = params_.values;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 12);
    column->setSpacing(6);

    if (!v.images.isEmpty()) {
        picture_ = new CustomNetworkImage(v.images.first(), std::nullopt, kImageHeight,
                                          CustomNetworkImage::Fit::Cover, nullptr, this);
    } else {
        placeholder_ = new PicturePlaceholder(this);
        placeholder_->setObjectName(QStringLiteral("cardPlaceholder"));
        placeholder_->setPixmap(platform::ui::materialIconPixmap(QStringLiteral("image"), 40,
                                                                 detail::argb(Shades::grey500)));
        placeholder_->setAlignment(Qt::AlignCenter);
        picture_ = placeholder_;
    }
    picture_->setFixedHeight(kImageHeight);
    column->addWidget(picture_);
    if (v.rating) {
        QString badge = QString::number(*v.rating, 'f', 1);
        if (v.reviewCount)
            badge += QStringLiteral(" (%1 Reviews)").arg(*v.reviewCount);
        column->addWidget(
            line(QStringLiteral("ratingBadge"), badge, 12, 600, Shades::neutralTone10, this));
    }

    auto* text = new QVBoxLayout;
    text->setContentsMargins(14, 0, 14, 0);
    text->setSpacing(4);
    text->addWidget(
        line(QStringLiteral("cardName"), nameText(v.name), 16, 700, Shades::neutralTone10, this));
    text->addWidget(line(QStringLiteral("cardType"), typeLine(v.typeLabel, v.category), 13, 500,
                         ThemeColors::accent().rgba(), this));
    text->addWidget(line(QStringLiteral("cardServices"), v.services.trimmed(), 13, 400,
                         Shades::neutralTone33, this));
    text->addWidget(
        line(QStringLiteral("cardPlace"), placeLine(v), 13, 400, Shades::grey600, this));
    if (v.repairCount && *v.repairCount > 0)
        text->addWidget(line(QStringLiteral("cardRepairs"),
                             QStringLiteral("%1 Repairs").arg(*v.repairCount), 12, 600,
                             Shades::materialGreen800, this));
    column->addLayout(text);

    auto* actions = new QHBoxLayout;
    actions->setContentsMargins(14, 0, 14, 0);
    actions->addStretch(1);
    const bool noPhone = v.phone.trimmed().isEmpty();
    if (params_.onCall) {
        call_ = new ActionIconButton({.icon = QStringLiteral("phone"),
                                      .color = detail::argb(Shades::materialGreen800),
                                      .onTap = [this] { run(params_.onCall, Busy::Call); },
                                      .isDisabled = noPhone},
                                     this);
        call_->setObjectName(QStringLiteral("callButton"));
        actions->addWidget(call_);
    }
    if (params_.onWhatsApp) {
        whatsApp_ =
            new ActionIconButton({.icon = QStringLiteral("chat"),
                                  .color = detail::argb(Shades::whatsAppTeal),
                                  .onTap = [this] { run(params_.onWhatsApp, Busy::WhatsApp); },
                                  .isDisabled = noPhone},
                                 this);
        whatsApp_->setObjectName(QStringLiteral("whatsAppButton"));
        actions->addWidget(whatsApp_);
    }
    column->addLayout(actions);
}

// The business layout's painted lines and where they go at one width: a picture 120 high, 6
// below it the text column (14 in from each side, lines 4 apart: the name on one line, then the
// category, services and place wrapped; the place keeps its line when empty), 6 below that the
// row of buttons (8 apart) with the repairs tag and the chevron at the far end, 10 at the foot.
struct SalesGarageCard::Painted {
    // The lines with their hashes, made once (their measures are looked up by them).
    KeptText name;
    KeptText category;
    KeptText services;
    KeptText place;
    KeptText repairs;
    QString rating;
    QString reviews;

    // The fonts, made from the card's own when it is first measured or its font changes, and
    // the keys their measures are kept under (the repairs tag has the category's font).
    bool fontsMade = false;
    QFont nameFont;
    QFont categoryFont;
    QFont lineFont;
    int nameKey = 0;
    int categoryKey = 0;
    int lineKey = 0;

    // The round buttons of the row, in order; a busy one shows `spinner` in its place.
    struct Button {
        CardAction action = CardAction::Call;
        QString icon;
        QColor color;
        bool disabled = false;
        bool busy = false;
        QRect rect;
        QPointer<QWidget> spinner;

        [[nodiscard]] bool blocked() const { return disabled || busy; }
    };
    std::vector<Button> buttons;
    int focused = -1; // the button the keyboard is on
    int pressed = -1; // the button a press went down on
    int rippled = -1; // the button whose ripple spreads
    qreal ripple = 0.0;
    QVariantAnimation* rippleAnimation = nullptr; // made at the first press
    bool pointing = true;                         // the cursor is the pointing hand

    // The badge, painted by the card unless a picture widget is there to stay under it.
    std::optional<BadgeFace> badge;

    // The places at `width` (-1: not yet placed).
    int width = -1;
    int height = 0;
    int rowY = 0;
    int rowHeight = 0;
    QSize nameSize; // the name's own size
    QRect nameRect;
    QRect categoryRect;
    QRect servicesRect;
    QRect placeRect;
    QRect repairsRect;
    QRect chevronRect;

    void makeFonts(const QFont& base) {
        const CardFont name = cardFont(base, 16, 700);
        const CardFont category = cardFont(base, 12, 600);
        const CardFont line = cardFont(base, 13, 400);
        nameFont = name.font;
        categoryFont = category.font;
        lineFont = line.font;
        nameKey = name.key;
        categoryKey = category.key;
        lineKey = line.key;
        if (badge)
            badge->measure(base);
        fontsMade = true;
        width = -1;
    }

    [[nodiscard]] static QSize measure(const QFont& font, int key, const KeptText& text, int at,
                                       bool wrap) {
        return textSize(font, key, text, at, labelFlags(wrap));
    }

    // Places the lines and the buttons at `cardWidth`.
    void layOut(int cardWidth) {
        const int buttonSide = ThemeMetrics::px(kButtonSize);
        const int buttonsWidth = static_cast<int>(buttons.size()) * (buttonSide + kButtonGap);
        width = cardWidth;
        const int textWidth = std::max(0, cardWidth - 2 * kTextInset);
        int y = kImageHeight + kColumnGap;
        nameSize = measure(nameFont, nameKey, name, -1, false);
        nameRect = QRect(kTextInset, y, textWidth, nameSize.height());
        y += nameSize.height();
        const auto wrapped = [&](QRect& rect, const QFont& font, int key, const KeptText& text,
                                 bool always) {
            if (text.isEmpty() && !always) {
                rect = QRect();
                return;
            }
            const int height = measure(font, key, text, textWidth, true).height();
            y += kLineGap;
            rect = QRect(kTextInset, y, textWidth, height);
            y += height;
        };
        wrapped(categoryRect, categoryFont, categoryKey, category, false);
        wrapped(servicesRect, lineFont, lineKey, services, false);
        wrapped(placeRect, lineFont, lineKey, place, true);

        rowY = y + kColumnGap;
        rowHeight = std::max(buttonSide, kChevron);
        int x = kTextInset + buttonsWidth;
        if (!repairs.isEmpty()) {
            // Its own width, and its height at that width.
            const QSize own = textSize(categoryFont, categoryKey, repairs, -1,
                                       labelFlags(true) | kOwnSizeAtItsWidth);
            rowHeight = std::max(rowHeight, own.height());
            repairsRect = QRect(x, rowY, own.width(), rowHeight);
        } else {
            repairsRect = QRect(x, rowY, 0, rowHeight);
        }
        chevronRect = QRect(cardWidth - kTextInset - kChevron, rowY + (rowHeight - kChevron) / 2,
                            kChevron, kChevron);
        height = rowY + rowHeight + kFootGap;
        int buttonX = kTextInset;
        for (Button& button : buttons) {
            button.rect =
                QRect(buttonX, rowY + (rowHeight - buttonSide) / 2, buttonSide, buttonSide);
            buttonX += buttonSide + kButtonGap;
        }
    }

    static constexpr qreal kButtonSize = 32;
    static constexpr qreal kIconSize = 16;
    static constexpr int kTextInset = 14;
    static constexpr int kColumnGap = 6;
    static constexpr int kLineGap = 4;
    static constexpr int kButtonGap = 8;
    static constexpr int kChevron = 20;
    static constexpr int kFootGap = 10;
};

void SalesGarageCard::buildBusiness() {
    const Values& v = params_.values;
    painted_ = std::make_unique<Painted>();
    Painted& p = *painted_;
    p.name = businessName(v.name);
    p.category = categoryTag(v);
    if (const QStringView services = textOf(v.services); !services.isEmpty())
        p.services = services.size() == v.services.size() ? v.services : services.toString();
    p.place = businessPlaceLine(v);
    if (v.repairCount && *v.repairCount > 0)
        p.repairs = QString::number(*v.repairCount) + QLatin1String(" Repairs");
    p.rating = ratingText(v.rating);
    p.reviews = reviewsText(v.reviewCount);

    // The picture, or the placeholder painted in its place.
    const bool hasPicture = !v.images.isEmpty() && !v.images.constFirst().trimmed().isEmpty();
    if (hasPicture) {
        picture_ =
            new CustomNetworkImage(v.images.constFirst().trimmed(), std::nullopt, kImageHeight,
                                   CustomNetworkImage::Fit::Cover, nullptr, this);
        picture_->setFixedHeight(kImageHeight);
    } else {
        paintsPlaceholder_ = true;
    }
    // Over a picture the badge is a child made after it, so that it stays above it.
    if (picture_ != nullptr) {
        badge_ = new RatingBadge(p.rating, p.reviews, this);
        badge_->resize(badge_->sizeHint());
    } else {
        p.badge.emplace(p.rating, p.reviews);
    }

    const bool noPhone = !hasText(v.phone);
    p.buttons.reserve(3);
    const QColor green = detail::argb(Shades::materialGreen800);
    const auto add = [&p](CardAction action, const QString& icon, const QColor& color,
                          bool disabled) {
        Painted::Button button;
        button.action = action;
        button.icon = icon;
        button.color = color;
        button.disabled = disabled;
        p.buttons.push_back(std::move(button));
    };
    if (params_.onCall)
        add(CardAction::Call, QStringLiteral("phone"), green, noPhone);
    if (params_.onWhatsApp)
        add(CardAction::WhatsApp, QStringLiteral("chat"), green, noPhone);
    add(CardAction::History, QStringLiteral("timeline"), detail::argb(Shades::indigo600), false);
    // One focus stop for the buttons (the history button is always there); a click on the
    // card elsewhere takes no focus.
    setFocusPolicy(Qt::TabFocus);
}

QString SalesGarageCard::paintedAbout() const {
    if (!painted_)
        return {};
    const Painted& p = *painted_;
    QStringList about;
    for (const KeptText* text : {&p.category, &p.services, &p.place, &p.repairs})
        if (!text->isEmpty())
            about.append(text->text);
    about.append(p.rating + QLatin1Char(' ') + p.reviews);
    return about.join(QStringLiteral(", "));
}

SalesGarageCard::Painted& SalesGarageCard::laidOut(int width) const {
    Painted& p = *painted_;
    if (!p.fontsMade)
        p.makeFonts(font());
    if (p.width != width)
        p.layOut(width);
    return p;
}

void SalesGarageCard::placeBusiness() {
    const int width = this->width();
    const Painted& p = laidOut(width);
    if (picture_ != nullptr)
        picture_->setGeometry(0, 0, width, kImageHeight);
    if (badge_ != nullptr)
        badge_->move(width - badge_->width() - 8, 8);
    for (const Painted::Button& button : p.buttons)
        if (button.spinner)
            button.spinner->setGeometry(centredIn(button.spinner->sizeHint(), button.rect));
}

QRect SalesGarageCard::badgeRect() const {
    if (badge_ != nullptr)
        return badge_->geometry();
    if (!painted_ || !painted_->badge)
        return {};
    if (!painted_->fontsMade)
        laidOut(width());
    const QSize size = painted_->badge->size();
    return {QPoint(width() - size.width() - 8, 8), size};
}

QString SalesGarageCard::lineText(Line line) const {
    if (!painted_)
        return {};
    const Painted& p = *painted_;
    switch (line) {
    case Line::Name:
        return p.name.text;
    case Line::Category:
        return p.category.text;
    case Line::Services:
        return p.services.text;
    case Line::Place:
        return p.place.text;
    case Line::Repairs:
        return p.repairs.text;
    case Line::Rating:
        return p.rating;
    case Line::Reviews:
        return p.reviews;
    }
    return {};
}

bool SalesGarageCard::hasHeightForWidth() const {
    return painted_ ? true : QWidget::hasHeightForWidth();
}

int SalesGarageCard::heightForWidth(int width) const {
    if (!painted_)
        return QWidget::heightForWidth(width);
    return laidOut(width).height;
}

QSize SalesGarageCard::sizeHint() const {
    if (!painted_)
        return QWidget::sizeHint();
    // As wide as the name's line, at least as wide as the row of buttons and the chevron.
    const Painted& p = laidOut(width());
    const int name = p.nameSize.width();
    const int width =
        2 * Painted::kTextInset + std::max(name, p.repairsRect.left() - Painted::kTextInset +
                                                     p.repairsRect.width() + Painted::kChevron);
    return {width, heightForWidth(width)};
}

QSize SalesGarageCard::minimumSizeHint() const {
    if (!painted_)
        return QWidget::minimumSizeHint();
    return {0, 0};
}

bool SalesGarageCard::event(QEvent* event) {
    if (painted_) {
        switch (event->type()) {
        case QEvent::FontChange:
            painted_->fontsMade = false;
            painted_->width = -1;
            updateGeometry();
            break;
        case QEvent::ToolTip: {
            // A button shows its name; the name, shown on one line, its whole text.
            const auto* help = static_cast<QHelpEvent*>(event);
            if (const int at = actionAt(help->pos(), false); at >= 0) {
                const Painted::Button& button = painted_->buttons.at(static_cast<size_t>(at));
                QToolTip::showText(help->globalPos(), actionName(button.action), this, button.rect);
                return true;
            }
            if (painted_->nameRect.contains(help->pos())) {
                QToolTip::showText(help->globalPos(), painted_->name.text, this,
                                   painted_->nameRect);
                return true;
            }
            break;
        }
        case QEvent::Enter: {
            // The mouse came onto the card: from now on its moves come here (the cursor and
            // the tooltip follow the button under it), and the cursor is that of the place.
            if (!hasMouseTracking())
                setMouseTracking(true);
            const int at = actionAt(static_cast<QEnterEvent*>(event)->position().toPoint(), false);
            painted_->pointing = at < 0 || !painted_->buttons.at(static_cast<size_t>(at)).blocked();
            if (!testAttribute(Qt::WA_SetCursor) ||
                cursor().shape() != (painted_->pointing ? Qt::PointingHandCursor : Qt::ArrowCursor))
                setCursor(painted_->pointing ? Qt::PointingHandCursor : Qt::ArrowCursor);
            break;
        }
        case QEvent::Polish:
            if (polishIsNeedless())
                return true;
            if (learnsPolish()) {
                const QFont font = this->font();
                const QPalette palette = this->palette();
                const bool handled = QWidget::event(event);
                notePolish(!testAttribute(Qt::WA_StyleSheetTarget) && this->font() == font &&
                           this->palette() == palette);
                return handled;
            }
            break;
        case QEvent::Leave:
            if (!painted_->pointing) {
                painted_->pointing = true;
                setCursor(Qt::PointingHandCursor);
            }
            break;
        default:
            break;
        }
    }
    return QWidget::event(event);
}

void SalesGarageCard::resizeEvent(QResizeEvent* event) {
    if (painted_)
        placeBusiness();
    QWidget::resizeEvent(event);
}

bool SalesGarageCard::hasText(const QString& text) {
    return !textOf(text).isEmpty();
}

QString SalesGarageCard::businessName(const QString& name) {
    const QStringView text = textOf(name);
    if (text.isEmpty())
        return QStringLiteral("Garage name unavailable");
    return text.size() == name.size() ? name : text.toString();
}

QString SalesGarageCard::ratingText(const std::optional<double>& rating) {
    return QString::number(rating.value_or(0.0), 'f', 1);
}

QString SalesGarageCard::reviewsText(const std::optional<qint64>& count) {
    // "(" n " Reviews)", written in place.
    char16_t text[32];
    qsizetype length = 0;
    text[length++] = u'(';
    const qint64 value = count.value_or(0);
    quint64 rest = value < 0 ? 0 - quint64(value) : quint64(value);
    if (value < 0)
        text[length++] = u'-';
    char16_t digits[20];
    int count20 = 0;
    do {
        digits[count20++] = char16_t(u'0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    while (count20 > 0)
        text[length++] = digits[--count20];
    for (const char16_t c : u" Reviews)")
        if (c != 0)
            text[length++] = c;
    return QString(reinterpret_cast<const QChar*>(text), length);
}

QString SalesGarageCard::categoryTag(const Values& values) {
    JoinedLine tag;
    tag.add(u" • ", values.category);
    tag.add(u" • ", values.subCategory);
    return tag.text();
}

QString SalesGarageCard::businessPlaceLine(const Values& values) {
    // The distance, then the place's parts (the address when city, state and country are all
    // absent): " • " after the distance, ", " between the place's parts.
    JoinedLine line;
    line.add(u"", values.distance);
    const bool distance = !line.isEmpty();
    bool place = false;
    const auto addPlace = [&](const QString& part) {
        if (textOf(part).isEmpty())
            return;
        line.add(place || !distance ? QStringView(u", ") : QStringView(u" • "), part);
        place = true;
    };
    if (values.city.isNull() && values.state.isNull() && values.country.isNull()) {
        addPlace(values.address);
    } else {
        for (const QString* part : {&values.city, &values.state, &values.country})
            addPlace(*part);
    }
    return line.text();
}

SalesGarageCard::~SalesGarageCard() = default;

QString SalesGarageCard::nameText(const QString& name) {
    const QString trimmed = name.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("Garage name unavailable") : trimmed;
}

QString SalesGarageCard::typeLine(const QString& typeLabel, const QString& category) {
    QStringList parts;
    for (const QString& part : {typeLabel.trimmed(), category.trimmed()})
        if (!part.isEmpty())
            parts.append(part);
    return parts.join(QStringLiteral(" • "));
}

QString SalesGarageCard::placeLine(const Values& values) {
    QStringList region;
    for (const QString& part :
         {values.city.trimmed(), values.state.trimmed(), values.country.trimmed()})
        if (!part.isEmpty())
            region.append(part);
    QStringList parts;
    if (!values.address.trimmed().isEmpty())
        parts.append(values.address.trimmed());
    if (!region.isEmpty())
        parts.append(region.join(QStringLiteral(", ")));
    else if (!values.location.trimmed().isEmpty())
        parts.append(values.location.trimmed());
    return parts.join(QStringLiteral(" • "));
}

void SalesGarageCard::run(const Action& action, Busy busy) {
    if (!action)
        return;
    if ((busy == Busy::Call && isCalling_) || (busy == Busy::WhatsApp && isSendingWhatsApp_))
        return;
    setBusy(busy, true);
    const QPointer<SalesGarageCard> self(this);
    auto task = [](Action act, QPointer<SalesGarageCard> card, Busy which) -> QCoro::Task<> {
        // A failing action clears its busy state first and is logged: it never reaches the
        // event loop.
        QString failure;
        try {
            QCoro::Task<> running = act();
            co_await std::move(running);
        } catch (const std::exception& error) {
            failure = QString::fromUtf8(error.what());
        } catch (...) {
            failure = QStringLiteral("unknown error");
        }
        if (card)
            card->setBusy(which, false);
        if (!failure.isNull())
            AppLogger::e(QStringLiteral("Business card action failed: "), failure);
    };
    platform::async::fireAndForget(task(action, self, busy));
}

void SalesGarageCard::setBusy(Busy busy, bool on) {
    if (busy == Busy::None)
        return;
    const bool call = busy == Busy::Call;
    (call ? isCalling_ : isSendingWhatsApp_) = on;
    if (params_.layout != Layout::Business)
        return;
    const int index = actionIndex(call ? CardAction::Call : CardAction::WhatsApp);
    if (index < 0)
        return;
    // The spinner shows in the button's place while its action runs.
    Painted::Button& button = painted_->buttons.at(static_cast<size_t>(index));
    button.busy = on;
    if (on && !button.spinner) {
        auto* spinner = new ScrollToLoadSpinner(
            false, 0, qRound(ActionIconButton::spinnerScale * Painted::kButtonSize), button.color,
            2, this);
        spinner->setObjectName(QStringLiteral("actionSpinner"));
        spinner->setAttribute(Qt::WA_TransparentForMouseEvents);
        spinner->setGeometry(centredIn(spinner->sizeHint(), button.rect));
        spinner->show();
        button.spinner = spinner;
    } else if (!on && button.spinner) {
        button.spinner->hide();
        button.spinner->deleteLater();
        button.spinner = nullptr;
    }
    // A busy button takes no keys: the keyboard moves on to the next one, as it leaves a
    // button widget that stops taking the focus.
    if (on && painted_->focused == index && hasFocus())
        focusAction(index, true) || focusAction(index, false);
    update(button.rect);
}

QString SalesGarageCard::actionName(CardAction action) {
    switch (action) {
    case CardAction::Call:
        return QStringLiteral("Call");
    case CardAction::WhatsApp:
        return QStringLiteral("WhatsApp");
    case CardAction::History:
        return QStringLiteral("Visit history");
    }
    return {};
}

int SalesGarageCard::actionIndex(CardAction action) const {
    if (!painted_)
        return -1;
    for (size_t i = 0; i < painted_->buttons.size(); ++i)
        if (painted_->buttons[i].action == action)
            return static_cast<int>(i);
    return -1;
}

bool SalesGarageCard::hasAction(CardAction action) const {
    return actionIndex(action) >= 0;
}

QRect SalesGarageCard::actionRect(CardAction action) const {
    const int index = actionIndex(action);
    if (index < 0)
        return {};
    return laidOut(width()).buttons.at(static_cast<size_t>(index)).rect;
}

bool SalesGarageCard::isActionDisabled(CardAction action) const {
    const int index = actionIndex(action);
    return index >= 0 && painted_->buttons.at(static_cast<size_t>(index)).disabled;
}

bool SalesGarageCard::isActionBusy(CardAction action) const {
    const int index = actionIndex(action);
    return index >= 0 && painted_->buttons.at(static_cast<size_t>(index)).busy;
}

QWidget* SalesGarageCard::actionSpinner(CardAction action) const {
    const int index = actionIndex(action);
    return index < 0 ? nullptr : painted_->buttons.at(static_cast<size_t>(index)).spinner.data();
}

std::optional<SalesGarageCard::CardAction> SalesGarageCard::focusedAction() const {
    if (!painted_ || painted_->focused < 0 ||
        painted_->focused >= static_cast<int>(painted_->buttons.size()))
        return std::nullopt;
    return painted_->buttons.at(static_cast<size_t>(painted_->focused)).action;
}

void SalesGarageCard::triggerAction(CardAction action) {
    activate(actionIndex(action));
}

int SalesGarageCard::actionAt(const QPoint& at, bool circle) const {
    if (!painted_)
        return -1;
    const Painted& p = laidOut(width());
    for (size_t i = 0; i < p.buttons.size(); ++i) {
        const QRect& rect = p.buttons[i].rect;
        if (!rect.contains(at))
            continue;
        if (circle) {
            // As a round button takes its clicks: within the circle only.
            const QPointF d = QPointF(at) - QRectF(rect).center();
            const qreal radius = rect.width() / 2.0;
            if (d.x() * d.x() + d.y() * d.y() > radius * radius)
                return -1;
        }
        return static_cast<int>(i);
    }
    return -1;
}

void SalesGarageCard::activate(int index) {
    if (!painted_ || index < 0 || index >= static_cast<int>(painted_->buttons.size()))
        return;
    const Painted::Button& button = painted_->buttons.at(static_cast<size_t>(index));
    if (button.blocked())
        return;
    switch (button.action) {
    case CardAction::Call:
        run(params_.onCall, Busy::Call);
        break;
    case CardAction::WhatsApp:
        run(params_.onWhatsApp, Busy::WhatsApp);
        break;
    case CardAction::History:
        if (params_.onHistory) {
            const auto onHistory = params_.onHistory;
            onHistory(this);
        }
        break;
    }
}

bool SalesGarageCard::focusAction(int from, bool next) {
    if (!painted_)
        return false;
    const int count = static_cast<int>(painted_->buttons.size());
    for (int i = from + (next ? 1 : -1); i >= 0 && i < count; i += next ? 1 : -1) {
        if (painted_->buttons.at(static_cast<size_t>(i)).blocked())
            continue;
        const int was = painted_->focused;
        painted_->focused = i;
        if (was >= 0 && was < count)
            update(painted_->buttons.at(static_cast<size_t>(was)).rect);
        update(painted_->buttons.at(static_cast<size_t>(i)).rect);
        tellFocus();
        return true;
    }
    return false;
}

void SalesGarageCard::focusInEvent(QFocusEvent* event) {
    if (painted_) {
        const int count = static_cast<int>(painted_->buttons.size());
        const int kept = painted_->focused;
        const bool keep = kept >= 0 && kept < count &&
                          !painted_->buttons.at(static_cast<size_t>(kept)).blocked() &&
                          event->reason() != Qt::TabFocusReason &&
                          event->reason() != Qt::BacktabFocusReason;
        // Tab comes to the first button, Shift+Tab to the last.
        if (!keep) {
            const bool backwards = event->reason() == Qt::BacktabFocusReason;
            focusAction(backwards ? count : -1, !backwards);
        } else {
            update(painted_->buttons.at(static_cast<size_t>(kept)).rect);
            tellFocus();
        }
    }
    QWidget::focusInEvent(event);
}

void SalesGarageCard::focusOutEvent(QFocusEvent* event) {
    if (painted_ && painted_->focused >= 0 &&
        painted_->focused < static_cast<int>(painted_->buttons.size()))
        update(painted_->buttons.at(static_cast<size_t>(painted_->focused)).rect);
    QWidget::focusOutEvent(event);
}

bool SalesGarageCard::focusNextPrevChild(bool next) {
    // Tab goes through the card's buttons before it leaves the card.
    if (painted_ && hasFocus() && focusAction(painted_->focused, next))
        return true;
    return QWidget::focusNextPrevChild(next);
}

void SalesGarageCard::keyPressEvent(QKeyEvent* event) {
    if (painted_ && !event->isAutoRepeat() && event->modifiers() == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            activate(painted_->focused);
            event->accept();
            return;
        default:
            break;
        }
    }
    QWidget::keyPressEvent(event);
}

void SalesGarageCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    painter.fillPath(path, Qt::white);
    painter.setPen(detail::argb(Shades::hairline));
    painter.drawPath(path);
    if (!painted_)
        return;
    const Painted& p = laidOut(width());
    const qreal ratio = devicePixelRatioF();
    if (paintsPlaceholder_) {
        const QRect picture(0, 0, width(), kImageHeight);
        painter.fillRect(picture, AppColors::grey200);
        const QPixmap icon = platform::ui::materialIconPixmap(QStringLiteral("image"), 40,
                                                              detail::argb(Shades::grey500), ratio);
        painter.drawPixmap(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, QSize(40, 40), picture).topLeft(),
            icon);
    }
    if (p.badge) {
        const QSize badge = p.badge->size();
        p.badge->paint(painter, QPoint(width() - badge.width() - 8, 8), ratio);
    }
    drawLine(painter, p.nameRect, p.nameFont, Shades::neutralTone10, p.name.text, false);
    drawLine(painter, p.categoryRect, p.categoryFont, ThemeColors::accent().rgba(), p.category.text,
             true);
    drawLine(painter, p.servicesRect, p.lineFont, Shades::neutralTone33, p.services.text, true);
    drawLine(painter, p.placeRect, p.lineFont, Shades::grey600, p.place.text, true);
    drawLine(painter, p.repairsRect, p.categoryFont, Shades::materialGreen800, p.repairs.text,
             true);
    painter.drawPixmap(p.chevronRect.topLeft(),
                       platform::ui::materialIconPixmap(QStringLiteral("chevron_right"),
                                                        Painted::kChevron,
                                                        detail::argb(Shades::grey500), ratio));
    // The round buttons as the button widget draws itself: its face (the WhatsApp logo in
    // place of its icon), the ripple of a press and the focus ring.
    const bool focused = hasFocus();
    for (size_t i = 0; i < p.buttons.size(); ++i) {
        const Painted::Button& button = p.buttons[i];
        const QRectF circle = QRectF(button.rect).adjusted(0.5, 0.5, -0.5, -0.5);
        const bool logo = button.action == CardAction::WhatsApp && !whatsAppLogo().isNull();
        ActionIconButton::paintFace(painter, circle, button.icon, button.color, Painted::kIconSize,
                                    button.blocked(), button.disabled, !button.busy && !logo,
                                    p.rippled == static_cast<int>(i) ? p.ripple : 0.0);
        if (logo && !button.busy) {
            const QSize size = whatsAppLogo().deviceIndependentSize().toSize();
            painter.drawPixmap(centredIn(size, button.rect).topLeft(), whatsAppLogo());
        }
        if (focused && p.focused == static_cast<int>(i)) {
            painter.save();
            painter.setPen(
                QPen(ThemeColors::focusRing(), ThemeMetrics::get(Metric::FocusRingWidth)));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(circle.adjusted(1, 1, -1, -1));
            painter.restore();
        }
    }
}

void SalesGarageCard::mousePressEvent(QMouseEvent* event) {
    if (painted_) {
        painted_->pressed = -1;
        const int at = actionAt(event->position().toPoint(), true);
        if (at >= 0 && event->button() == Qt::LeftButton &&
            !painted_->buttons.at(static_cast<size_t>(at)).blocked()) {
            // Pressed: the button takes the keyboard and its ripple spreads.
            painted_->pressed = at;
            if (painted_->focused != at) {
                const int was = painted_->focused;
                painted_->focused = at;
                if (was >= 0 && was < static_cast<int>(painted_->buttons.size()))
                    update(painted_->buttons.at(static_cast<size_t>(was)).rect);
            }
            setFocus(Qt::MouseFocusReason);
            startRipple(at);
            event->accept();
            return;
        }
    }
    QWidget::mousePressEvent(event);
}

void SalesGarageCard::startRipple(int index) {
    Painted& p = *painted_;
    if (p.rippleAnimation == nullptr) {
        p.rippleAnimation = new QVariantAnimation(this);
        p.rippleAnimation->setDuration(kRippleMs);
        p.rippleAnimation->setStartValue(0.0);
        p.rippleAnimation->setEndValue(1.0);
        connect(p.rippleAnimation, &QVariantAnimation::valueChanged, this,
                [this](const QVariant& value) {
                    painted_->ripple = value.toReal();
                    if (painted_->rippled >= 0)
                        update(painted_->buttons.at(static_cast<size_t>(painted_->rippled)).rect);
                });
        connect(p.rippleAnimation, &QVariantAnimation::finished, this, [this] {
            painted_->ripple = 0.0;
            if (painted_->rippled >= 0)
                update(painted_->buttons.at(static_cast<size_t>(painted_->rippled)).rect);
            painted_->rippled = -1;
        });
    }
    p.rippleAnimation->stop();
    if (p.rippled >= 0 && p.rippled != index)
        update(p.buttons.at(static_cast<size_t>(p.rippled)).rect);
    p.rippled = index;
    p.rippleAnimation->start();
}

void SalesGarageCard::mouseMoveEvent(QMouseEvent* event) {
    if (painted_) {
        // The hand over the card and its available buttons; the arrow over a disabled or busy
        // one.
        const int at = actionAt(event->position().toPoint(), false);
        const bool pointing = at < 0 || !painted_->buttons.at(static_cast<size_t>(at)).blocked();
        if (pointing != painted_->pointing) {
            painted_->pointing = pointing;
            setCursor(pointing ? Qt::PointingHandCursor : Qt::ArrowCursor);
        }
    }
    QWidget::mouseMoveEvent(event);
}

void SalesGarageCard::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (painted_) {
        // A click on a button (pressed and released within its circle) runs it; a release on
        // a button, even a busy or disabled one, is not a tap on the card.
        const int pressed = std::exchange(painted_->pressed, -1);
        if (const int square = actionAt(at, false); square >= 0) {
            if (event->button() == Qt::LeftButton && pressed >= 0 && actionAt(at, true) == pressed)
                activate(pressed);
            event->accept();
            return;
        }
    } else {
        // A click on a button (a busy one passes its clicks on) is not a tap on the card.
        for (QWidget* hit = childAt(at); hit != nullptr && hit != this; hit = hit->parentWidget())
            if (qobject_cast<QAbstractButton*>(hit) != nullptr) {
                QWidget::mouseReleaseEvent(event);
                return;
            }
    }
    if (event->button() == Qt::LeftButton && rect().contains(at))
        run(params_.onTap, Busy::None);
    QWidget::mouseReleaseEvent(event);
}

void SalesGarageCard::tellFocus() {
    if (!QAccessible::isActive() || !hasFocus() || !painted_ || painted_->focused < 0)
        return;
    auto* card = dynamic_cast<CardAccessible*>(QAccessible::queryAccessibleInterface(this));
    if (QAccessibleInterface* button =
            card != nullptr ? card->button(painted_->focused) : nullptr) {
        QAccessibleEvent focus(button, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

} // namespace corvane
