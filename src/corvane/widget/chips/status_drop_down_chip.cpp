/*
 * Draws a record's status as a pill or a form field and carries a click through to a finished
 * change. activate starts openSelection, which waits, settles which chip to act for and shows the
 * dialog made by buildDialog. The dialog's callbacks go through startChoice to runChoice, which
 * awaits the caller's callback and reports a change that was taken. Both coroutines are static and
 * hold the chip by QPointer, so they can outlast it. busy_ ties the halves together: it blocks
 * activation, shows the spinner and keeps the painters from drawing the arrow.
 */
#include "corvane/widget/chips/status_drop_down_chip.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/overlay_focus_helper.h"
#include "corvane/widget/chips/status_chip_style.h"
#include "corvane/widget/chips/status_list_helper.h"
#include "corvane/widget/chips/status_selection_dialog.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/async/delay.h"
#include "platform/async/fire_and_forget.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/overlay_host.h"

#include <QKeyEvent>
#include <QPainter>
#include <QtMath>

#include <exception>
#include <stdexcept>

namespace corvane {

namespace {

using S = StatusChipStyle;

const QString kLockIcon = QStringLiteral("lock_outline");
const QString kArrowIcon = QStringLiteral("keyboard_arrow_down_rounded");

// The colour of the first entry whose value, lower-cased, equals `status` lower-cased.
std::optional<QRgb> colorIn(const QList<StatusEntry>& list, const QString& status) {
    const QString wanted = status.toLower();
    for (const StatusEntry& entry : list) {
        if (entry.value.toLower() == wanted)
            return entry.color;
    }
    // No colour value is reserved for "not found": an entry may carry any QRgb, 0 included.
    return std::nullopt;
}

} // namespace

StatusDropDownChip::StatusDropDownChip(Fields fields, QWidget* parent)
    : QAbstractButton(parent)
    , fields_(std::move(fields)) {
    setObjectName(QStringLiteral("statusDropDownChip"));
    // The button's text is what sizeHint measures and the painters draw; the rules on colour,
    // recall and selection read fields_.currentStatus.
    setText(fields_.currentStatus);
    setAccessibleName(accessibleStatusName());
    setAccessibleDescription(fields_.isDisabled ? QStringLiteral("Locked")
                                                : fields_.title.value_or(QString(kSelectStatus)));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(fields_.isDisabled ? Qt::ArrowCursor : Qt::PointingHandCursor);
    // A locked chip takes no clicks and no keyboard focus; it still reads out its status.
    setEnabled(!fields_.isDisabled);
    // The height is fixed in both looks. A form field fills the width its layout offers, while a
    // pill stays as wide as its hint.
    setSizePolicy(fields_.isFormField ? QSizePolicy::Expanding : QSizePolicy::Fixed,
                  QSizePolicy::Fixed);

    // The spinner stands in for the arrow, so it takes the arrow's tint: grey in a field, the
    // status colour at 0.70 in a pill.
    const QColor spinnerColor =
        fields_.isFormField ? QColor(S::fieldIcon) : S::withOpacity(statusColor(), 0.70);
    const int spinnerSize = S::px(fields_.isFormField ? S::fieldLockSize : S::pillLockSize);
    spinner_ = new ScrollToLoadSpinner(false, 0, spinnerSize, spinnerColor, S::spinnerStroke, this);
    spinner_->setObjectName(QStringLiteral("statusChipSpinner"));
    spinner_->hide();

    connect(this, &QAbstractButton::clicked, this, &StatusDropDownChip::activate);
}

StatusDropDownChip::~StatusDropDownChip() = default;

QColor StatusDropDownChip::statusColor() const {
    if (fields_.isDisabled)
        return S::lockedColor;
    std::optional<QRgb> color = colorIn(fields_.statusList, fields_.currentStatus);
    if (!color)
        color = colorIn(StatusListHelper::getJobCardStatusList(), fields_.currentStatus);
    return QColor::fromRgba(color.value_or(fields_.defaultColor));
}

bool StatusDropDownChip::offersRecall() const {
    if (!fields_.onRecall)
        return false;
    const QString status = fields_.currentStatus.toLower();
    // Tested before canRecall, so a caller's own test cannot offer recall for a delivered record.
    if (status == QLatin1String("delivered"))
        return false;
    if (fields_.canRecall)
        return fields_.canRecall(fields_.currentStatus);
    return status == QLatin1String("canceled") || status == QLatin1String("cancelled");
}

bool StatusDropDownChip::showsPlaceholder() const {
    return fields_.currentStatus == kSelectStatus;
}

// Looser than showsPlaceholder, which compares exactly: "SELECT STATUS" gives a pill without fill
// or border, but a form field draws it as an ordinary value.
bool StatusDropDownChip::isPillTransparent() const {
    return fields_.currentStatus.toLower() == QLatin1String("select status");
}

int StatusDropDownChip::selectedIndex() const {
    // Unlike the colour, the selection ignores blanks around the status.
    const QString wanted = fields_.currentStatus.toLower().trimmed();
    for (int i = 0; i < fields_.statusList.size(); ++i) {
        if (fields_.statusList.at(i).value.toLower().trimmed() == wanted)
            return i;
    }
    return -1;
}

QString StatusDropDownChip::accessibleStatusName() const {
    // A blank status would leave a screen reader nothing to say, so the title or "Status" stands
    // in. Trimming serves the test only; the status is returned as it is.
    if (!fields_.currentStatus.trimmed().isEmpty())
        return fields_.currentStatus;
    return fields_.title.value_or(QStringLiteral("Status"));
}

QStringList StatusDropDownChip::statusValues() const {
    QStringList values;
    values.reserve(fields_.statusList.size());
    for (const StatusEntry& entry : fields_.statusList)
        values.append(entry.value);
    return values;
}

// --- Activation and the dialog ------------------------------------------------------------

void StatusDropDownChip::keyPressEvent(QKeyEvent* event) {
    // Return and Enter go through click(), so they reach activate by the same clicked signal as
    // the mouse. Other keys, Space among them, are left to the base class.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && isEnabled()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void StatusDropDownChip::activate() {
    if (fields_.isDisabled || busy_)
        return;
    // Read before openSelection starts, because that gives up the focus as its first step. The
    // successor data is also gathered now, while the chip still sits among its ancestors.
    const bool hadFocus = hasFocus();
    platform::async::fireAndForget(openSelection(this, successor(), hadFocus), this);
}

StatusDropDownChip::Successor StatusDropDownChip::successor() const {
    Successor next{
        .recordId = fields_.recordId, .title = fields_.title, .statuses = statusValues()};
    // Guarded pointers, since a rebuild may delete some of these widgets before find walks the
    // list.
    for (QWidget* above = parentWidget(); above != nullptr; above = above->parentWidget())
        next.ancestors.append(above);
    return next;
}

StatusDropDownChip* StatusDropDownChip::Successor::find() const {
    // A chip of no record cannot be told from another one.
    if (recordId.isEmpty())
        return nullptr;
    // The nearest ancestor that outlived the rebuild and shows holds the new card (the old
    // card may be hidden until it is deleted); higher up another list may show the same
    // record, which the user did not click.
    for (const QPointer<QWidget>& above : ancestors) {
        if (above.isNull() || !above->isVisible())
            continue;
        for (auto* chip : above->findChildren<StatusDropDownChip*>()) {
            // The title and the statuses, in the same order, must match too, so that an equal id
            // on another kind of record is not taken for this one. A locked chip is disabled and
            // does not qualify.
            if (chip->fields_.recordId == recordId && chip->fields_.title == title &&
                chip->statusValues() == statuses && chip->isVisible() && chip->isEnabled())
                return chip;
        }
        return nullptr;
    }
    return nullptr;
}

// The parameters are taken by value because the coroutine goes on after its caller has returned,
// when a reference could dangle. The chip can vanish during either co_await, so it is tested again
// after both.
QCoro::Task<> StatusDropDownChip::openSelection(QPointer<StatusDropDownChip> chip,
                                                Successor successor, bool hadFocus) {
    // A field being edited gives up its focus (and commits its text) before the dialog opens.
    OverlayFocusHelper::dismissKeyboardAndUnfocus(chip);
    co_await platform::async::delay(openDelayMs);
    // The card clicked was rebuilt meanwhile: the click is the new card's.
    if (!chip || !chip->isVisible())
        if (StatusDropDownChip* next = successor.find())
            chip = next;
    // activate tested busy_ before the delay, and on the clicked chip only. By now that chip may
    // have become busy, or a successor with an update of its own may have taken its place.
    if (!chip || chip->busy_)
        co_return;
    // Taken after the swap, so the dialog's content and the returning focus belong to the
    // successor where there is one.
    const QPointer<StatusDropDownChip> self = chip;
    AppDialogHelper::ContentBuilder builder = [self]() -> QWidget* {
        return self ? self->buildDialog() : nullptr;
    };
    // Refused (nothing opens) while another dialog of the app is up.
    auto shown = AppDialogHelper::showDialog(chip, std::move(builder), true);
    co_await std::move(shown);
    // Keyboard use goes on at the chip once no dialog is up any more.
    if (!self || !hadFocus || !self->isVisible())
        co_return;
    const platform::ui::OverlayHost* overlays = platform::ui::OverlayHost::of(self);
    // Having no overlay host counts as having no dialog. While another dialog is up, the focus is
    // left where it is.
    if (overlays == nullptr || overlays->modalCount() == 0)
        self->setFocus(Qt::OtherFocusReason);
}

QWidget* StatusDropDownChip::buildDialog() {
    StatusSelectionDialog::Params params;
    params.entries = fields_.statusList;
    params.selectedIndex = selectedIndex();
    params.title = fields_.title.value_or(QString(kSelectStatus));
    params.defaultColor = fields_.defaultColor;
    params.windowWidth = window()->width();
    params.showRecall = offersRecall();
    const QPointer<StatusDropDownChip> self(this);
    // The flow and the list are copied into the callbacks, so a choice still has its record id,
    // callbacks and values when the chip is deleted while the dialog is open. The picked index
    // must be a valid position in this list, the same one the dialog shows.
    const Flow choiceFlow = flow();
    const QList<StatusEntry> list = fields_.statusList;
    params.onPick = [self, choiceFlow, list](int index) {
        startChoice(self, choiceFlow, Choice::Pick, list.at(index).value);
    };
    // onRecall receives only the record id; the recall status is what runChoice reports to
    // onStatusChanged afterwards.
    params.onRecall = [self, choiceFlow] {
        startChoice(self, choiceFlow, Choice::Recall, choiceFlow.recallStatus);
    };
    return new StatusSelectionDialog(std::move(params));
}

StatusDropDownChip::Flow StatusDropDownChip::flow() const {
    return Flow{.recordId = fields_.recordId,
                .onStatusUpdate = fields_.onStatusUpdate,
                .onRecall = fields_.onRecall,
                .onStatusChanged = fields_.onStatusChanged,
                .recallStatus = fields_.recallStatus.value_or(QString(kDefaultRecallStatus))};
}

void StatusDropDownChip::startChoice(QPointer<StatusDropDownChip> chip, Flow flow, Choice choice,
                                     QString value) {
    // Busy from the pick on, so the chip cannot start a second change meanwhile.
    if (chip)
        chip->setBusy(true);
    platform::async::fireAndForget(runChoice(chip, std::move(flow), choice, std::move(value)),
                                   chip.data());
}

// Success, refusal and failure all meet after the try block: busy ends first, then onStatusChanged
// is called if the change was taken.
QCoro::Task<> StatusDropDownChip::runChoice(QPointer<StatusDropDownChip> chip, Flow flow,
                                            Choice choice, QString value) {
    bool taken = false;
    try {
        if (choice == Choice::Pick) {
            // Thrown inside the try, so a missing callback ends like a failed update: logged, busy
            // cleared, no change reported.
            if (!flow.onStatusUpdate)
                throw std::logic_error("the chip has no status update callback");
            auto update = flow.onStatusUpdate(flow.recordId, value);
            taken = co_await std::move(update);
        } else {
            if (!flow.onRecall)
                throw std::logic_error("the chip has no recall callback");
            auto recall = flow.onRecall(flow.recordId);
            taken = co_await std::move(recall);
        }
    } catch (...) {
        // The exception stops here so that the lines below still run; otherwise the chip would
        // stay busy and ignore further clicks.
        AppLogger::e(choice == Choice::Pick ? QStringLiteral("Status update failed")
                                            : QStringLiteral("Job card recall failed"),
                     ControllerRequest::errorText(std::current_exception()));
        taken = false;
    }
    // Tested again because the chip may have been deleted during the await. Busy is cleared before
    // onStatusChanged, since that callback may rebuild the list and delete the chip.
    if (chip)
        chip->setBusy(false);
    if (taken && flow.onStatusChanged)
        flow.onStatusChanged(value);
}

void StatusDropDownChip::setBusy(bool busy) {
    if (busy_ == busy)
        return;
    busy_ = busy;
    spinner_->setVisible(busy);
    // iconRect depends on the app font as well as on the widget's size, so the place is worked out
    // afresh here and not only on a resize.
    placeSpinner();
    update();
}

// --- Look ---------------------------------------------------------------------------------

QSize StatusDropDownChip::sizeHint() const {
    if (fields_.isFormField) {
        const QFontMetricsF value(S::font(700, S::fieldValueSize));
        // At scale 1 this is two paddings of 15, the text, a gap of 8 and an arrow of 20: a 180 px
        // text gives 238, while a 100 px text gives 158 and is raised to 200.
        const int width = 2 * S::px(S::fieldPaddingX) + qCeil(value.horizontalAdvance(text())) +
                          S::px(8) + S::px(S::fieldArrowSize);
        return {qMax(width, S::px(200)), S::px(S::fieldHeight)};
    }
    const QFontMetrics metrics(S::font(600, S::pillTextSize));
    const int icon = S::px(fields_.isDisabled ? S::pillLockSize : S::pillArrowSize);
    // Rounded up with a pixel to spare, so the text is never cut where it fits.
    const int textWidth =
        text().isEmpty()
            ? 0
            : qCeil(QFontMetricsF(S::font(600, S::pillTextSize)).horizontalAdvance(text())) + 1;
    const int gap = textWidth > 0 ? S::px(S::pillGap) : 0;
    const int height = qMax(metrics.height(), icon) + 2 * S::px(S::pillPaddingY);
    // At scale 1 a 60 px text counts as 61, so an open pill is 24 + 61 + 4 + 16 = 105 wide.
    // Without text the gap goes too, leaving 24 + 16 = 40.
    return {2 * S::px(S::pillPaddingX) + textWidth + gap + icon, height};
}

QSize StatusDropDownChip::minimumSizeHint() const {
    // A field may shrink to 120 designed pixels and elide its text. A pill's minimum is its full
    // hint, so a layout that respects it does not cut the status.
    if (fields_.isFormField)
        return {S::px(120), S::px(S::fieldHeight)};
    return sizeHint();
}

QRectF StatusDropDownChip::iconRect() const {
    if (fields_.isFormField) {
        const int icon = S::px(fields_.isDisabled ? S::fieldLockSize : S::fieldArrowSize);
        const QFontMetrics label(S::font(500, S::fieldLabelSize));
        const QFontMetrics value(
            S::font(showsPlaceholder() ? 400 : 700,
                    showsPlaceholder() ? S::fieldPlaceholderSize : S::fieldValueSize));
        // The icon is centred on the value line, not on the whole field, so fonts and gap must
        // match those in paintField. With height 56, label 14, gap 2 and value 18, the block is 34
        // and the value starts at 11 + 16 = 27; a 20 px arrow then starts at 27 - 1 = 26.
        const qreal block = label.height() + S::px(S::fieldLabelGap) + value.height();
        const qreal valueTop = (height() - block) / 2.0 + label.height() + S::px(S::fieldLabelGap);
        return {width() - S::px(S::fieldPaddingX) - qreal(icon),
                valueTop + (value.height() - icon) / 2.0, qreal(icon), qreal(icon)};
    }
    const int icon = S::px(fields_.isDisabled ? S::pillLockSize : S::pillArrowSize);
    return {width() - S::px(S::pillPaddingX) - qreal(icon), (height() - icon) / 2.0, qreal(icon),
            qreal(icon)};
}

void StatusDropDownChip::placeSpinner() {
    const QRectF icon = iconRect();
    const QSize hint = spinner_->sizeHint();
    // Centred on the arrow's place because the two sizes can differ: a 16 px spinner over a 20 px
    // arrow starts 2 px further in.
    spinner_->setGeometry(qRound(icon.center().x() - hint.width() / 2.0),
                          qRound(icon.center().y() - hint.height() / 2.0), hint.width(),
                          hint.height());
}

void StatusDropDownChip::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    placeSpinner();
}

void StatusDropDownChip::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    // The size hints depend on the font, so the layout has to ask for them again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ApplicationFontChange)
        updateGeometry();
}

void StatusDropDownChip::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (fields_.isFormField)
        paintField(painter);
    else
        paintPill(painter);
}

void StatusDropDownChip::paintPill(QPainter& p) {
    const QColor color = statusColor();
    // A 1 px pen straddles its path, so the half-pixel inset keeps the whole border inside the
    // widget: a 28 px high pill gets a 27 px box and a radius of 13.5.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = box.height() / 2.0;
    if (!isPillTransparent()) {
        p.setPen(QPen(S::withOpacity(color, 0.20), 1));
        p.setBrush(S::withOpacity(color, 0.08));
        p.drawRoundedRect(box, radius, radius);
    }
    // Drawn over the border, and also for a transparent pill, which would otherwise show no sign
    // of focus. The inset of half the ring's width keeps the stroke from being clipped.
    if (hasFocus()) {
        const qreal ring = S::px(S::focusRingWidth);
        p.setPen(QPen(S::focusRing, ring));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2), radius,
                          radius);
    }
    const QRectF icon = iconRect();
    const QFont font = S::font(600, S::pillTextSize);
    p.setFont(font);
    p.setPen(color);
    const qreal left = S::px(S::pillPaddingX);
    // Clamped because a very narrow pill leaves less than nothing: at width 40 the arrow starts at
    // 12, and 12 - 4 - 12 is -4, which becomes 0.
    const qreal textWidth = qMax(0.0, icon.left() - S::px(S::pillGap) - left);
    p.drawText(QRectF(left, 0, textWidth, height()), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(font).elidedText(text(), Qt::ElideRight, int(textWidth)));
    // While busy the spinner, a child widget, occupies this place.
    if (!busy_) {
        const int size = int(icon.width());
        p.drawPixmap(icon.topLeft(), platform::ui::materialIconPixmap(
                                         fields_.isDisabled ? kLockIcon : kArrowIcon, size,
                                         S::withOpacity(color, 0.70), devicePixelRatioF()));
    }
}

void StatusDropDownChip::paintField(QPainter& p) {
    QColor fill = S::fieldFill;
    QColor labelColor = S::fieldIdleLabel;
    if (fields_.isDisabled)
        fill = S::fieldDisabledFill;
    else if (fields_.hasError)
        fill = S::fieldErrorFill;
    else if (fields_.isValid)
        fill = S::fieldValidFill;
    // Chosen apart from the fill, without regard to isDisabled: a locked field with an error has
    // the grey fill but the error label. An error wins over valid in both.
    if (fields_.hasError)
        labelColor = S::fieldError;
    else if (fields_.isValid)
        labelColor = S::fieldValid;

    const qreal radius = S::px(S::fieldRadius);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    // No half-pixel inset here, unlike the pill, because the fill has no outline.
    p.drawRoundedRect(rect(), radius, radius);
    if (hasFocus()) {
        const qreal ring = S::px(S::focusRingWidth);
        p.setPen(QPen(S::focusRing, ring));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2), radius,
                          radius);
    }

    const QFont labelFont = S::font(500, S::fieldLabelSize);
    const bool placeholder = showsPlaceholder();
    const QFont valueFont =
        placeholder ? S::font(400, S::fieldPlaceholderSize) : S::font(700, S::fieldValueSize);
    const QFontMetrics labelMetrics(labelFont);
    const QFontMetrics valueMetrics(valueFont);
    const qreal gap = S::px(S::fieldLabelGap);
    // Label, gap and value are centred as one block, the same sum iconRect uses. If only one of
    // the two changes, the arrow and the spinner drift off the value line.
    const qreal top = (height() - labelMetrics.height() - gap - valueMetrics.height()) / 2.0;
    const qreal left = S::px(S::fieldPaddingX);
    const QRectF icon = iconRect();
    // At width 200 and scale 1 the arrow starts at 165, leaving the value 165 - 8 - 15 = 142 px
    // before it is elided.
    const qreal textWidth = qMax(0.0, icon.left() - S::px(8) - left);

    p.setFont(labelFont);
    p.setPen(labelColor);
    const QString label = fields_.title.value_or(QStringLiteral("Status"));
    // The label may run the full width between the paddings, since the icon is aligned with the
    // value line below it.
    p.drawText(QRectF(left, top, width() - 2 * left, labelMetrics.height()),
               Qt::AlignLeft | Qt::AlignVCenter,
               labelMetrics.elidedText(label, Qt::ElideRight, width() - 2 * int(left)));
    p.setFont(valueFont);
    p.setPen(placeholder ? S::fieldHint : S::fieldValue);
    p.drawText(QRectF(left, top + labelMetrics.height() + gap, textWidth, valueMetrics.height()),
               Qt::AlignLeft | Qt::AlignVCenter,
               valueMetrics.elidedText(text(), Qt::ElideRight, int(textWidth)));
    if (!busy_) {
        p.drawPixmap(icon.topLeft(), platform::ui::materialIconPixmap(
                                         fields_.isDisabled ? kLockIcon : kArrowIcon,
                                         int(icon.width()), S::fieldIcon, devicePixelRatioF()));
    }
}

} // namespace corvane
