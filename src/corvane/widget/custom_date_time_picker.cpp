/*
 * Runs a form field whose date can be typed or picked, while the value itself is left to the
 * owner. Typed text goes through a mask into the text controller, whose change signal leads to the
 * prefix checks, the strict parse and then the owner's callback. A picked date comes from a
 * coroutine that awaits one or two dialogs, writes to the same controller and calls the same
 * callback. Focus decides how a text change is read: with it the change counts as typing, without
 * it the field only redraws. The look is derived again in refresh() and paintEvent() from the
 * flags, the text and the error message.
 */
#include "corvane/widget/custom_date_time_picker.h"

#include "corvane/utils/app_text_style.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/date_calendar_dialog.h"
#include "corvane/widget/field_look.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/input_formatters.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/next_turn.h"
#include "platform/async/pending_result.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/modal_layer.h"
#include "platform/ui/overlay_host.h"
#include "platform/ui/time_picker_dialog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

const QString kDateForm = QStringLiteral("dd-MM-yyyy");
// With the AP marker, hh counts 12-hour style, so 14:05 is written as "02:05 PM"; parseTypedText()
// must keep reading what this form writes.
const QString kDateTimeForm = QStringLiteral("dd-MM-yyyy, hh:mm AP");
const QString kNoLabelTitle = QStringLiteral("Select Date");
// The outline of the bordered look while idle, enabled or focused.
constexpr QColor kOutline = detail::argb(Shades::slate800);
constexpr QColor kDisabledOutline = detail::argb(Shades::onSurfaceA31);

// Century years are leap only when 400 divides them: 2000 is, 1900 is not.
bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Expects a month from 1 to 12, since anything not listed falls through to 31. checkTypedText()
// ensures this by refusing a bad month first.
int daysInMonth(int month, int year) {
    if (month == 4 || month == 6 || month == 9 || month == 11)
        return 30;
    if (month == 2)
        return isLeapYear(year) ? 29 : 28;
    return 31;
}

QFont styleFont(int weight, qreal size) {
    return getAppTextStyle(Qt::black, weight, size).font;
}

bool isActivateKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

bool isAsciiDigit(QChar ch) {
    return ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
}

// Date-time mode: the date mask over the text up to its eighth digit; what follows (the time,
// which may be left out) is kept as typed. Deleting is never reformatted.
class DateTimeMaskInputFormatter final : public TextInputFormatter {
public:
    // Finds the place just after the eighth digit, masks only what is left of it and joins the
    // rest back on. In "12052024, 10:30 AM" the split is 8, so the comma, the colon and the marker
    // never reach the date mask, which would otherwise see the time as more date text.
    [[nodiscard]] TextEditingValue
    formatEditUpdate(const TextEditingValue& oldValue,
                     const TextEditingValue& newValue) const override {
        if (newValue.text.size() < oldValue.text.size())
            return newValue;
        const QString& text = newValue.text;
        // With fewer than eight digits the split stays at the end, so the whole text is still date
        // and gets masked.
        int split = static_cast<int>(text.size());
        int digits = 0;
        for (int i = 0; i < text.size(); ++i) {
            if (isAsciiDigit(text.at(i)) && ++digits == 8) {
                split = i + 1;
                break;
            }
        }
        // A selection end outside the text, such as -1 for no selection, is pulled into range
        // before it is used in the caret arithmetic.
        const int end = qBound(0, newValue.selectionEnd(), static_cast<int>(text.size()));
        // The old value is passed as empty, so the inner mask never sees the left part as shorter
        // than before, which is how a deletion is recognised above.
        const TextEditingValue date = DateMaskInputFormatter().formatEditUpdate(
            TextEditingValue{}, TextEditingValue::withCaret(text.left(split), qMin(end, split)));
        // Left of the split the inner mask has placed the caret; right of it the caret keeps its
        // distance from the split. For "12052024, 1" with the caret at 11, the split is 8 and the
        // masked date has 10 characters, giving 10 + 11 - 8 = 13.
        const int caret =
            end <= split ? date.selectionEnd() : static_cast<int>(date.text.size()) + end - split;
        return TextEditingValue::withCaret(date.text + text.mid(split), caret);
    }
};

} // namespace

CustomDateTimePicker::CustomDateTimePicker(QWidget* parent)
    : QWidget(parent) {
    controller_ = new TextEditingController(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    box_ = new QWidget(this);
    box_->setObjectName(QStringLiteral("dateFieldBox"));
    auto* row = new QHBoxLayout(box_);
    row->setSpacing(6);
    editor_ = new FormattedLineEdit(box_);
    editor_->setObjectName(QStringLiteral("dateFieldEditor"));
    AppTheme::embedLineEdit(editor_);
    editor_->setController(controller_);
    // The filter sees focus changes and key presses before the editor does, which lets Enter and
    // Space open the calendar instead of being handled as text input.
    editor_->installEventFilter(this);
    row->addWidget(editor_, 1);

    icon_ = new QToolButton(box_);
    icon_->setObjectName(QStringLiteral("dateFieldCalendarIcon"));
    icon_->setAutoRaise(true);
    icon_->setIcon(
        QIcon(platform::ui::materialIconPixmap(QStringLiteral("calendar_today"), iconSize,
                                               ThemeColors::controlText(), devicePixelRatioF())));
    icon_->setIconSize(QSize(iconSize, iconSize));
    icon_->setCursor(Qt::PointingHandCursor);
    // Enter and Space in the field open the calendar; the icon is for the mouse.
    icon_->setFocusPolicy(Qt::NoFocus);
    icon_->setToolTip(QStringLiteral("Open calendar"));
    icon_->setAccessibleName(QStringLiteral("Open calendar"));
    connect(icon_, &QToolButton::clicked, this, &CustomDateTimePicker::openPicker);
    row->addWidget(icon_);
    column->addWidget(box_);

    errorLabel_ = new QLabel(this);
    errorLabel_->setObjectName(QStringLiteral("dateFieldError"));
    getAppTextStyle(field_look::errorColor(), 400, 12).applyTo(errorLabel_);
    errorLabel_->setContentsMargins(4, 0, 0, 0);
    errorLabel_->hide();
    column->addWidget(errorLabel_);

    setFocusProxy(editor_);
    connect(controller_, &TextEditingController::textChanged, this,
            &CustomDateTimePicker::handleTextChanged);
    applyFormatters();
    // Has to stay at the end: it calls refresh(), which touches the editor, the icon, the error
    // label and the controller, so all of them must exist by now.
    relayout();
}

CustomDateTimePicker::~CustomDateTimePicker() = default;

void CustomDateTimePicker::setLabel(std::optional<QString> label) {
    label_ = std::move(label);
    refreshAccessibleName();
    relayout();
}

void CustomDateTimePicker::setHint(std::optional<QString> hint) {
    hint_ = std::move(hint);
    editor_->setPlaceholderText(hint_.value_or(QString()));
    refreshAccessibleName();
}

// The value is stored at once, but the text follows only when the value differs. Passing an equal
// date again therefore leaves the text alone, even a half-typed one.
void CustomDateTimePicker::setSelectedDate(std::optional<QDateTime> date) {
    const bool changed = date != selectedDate_;
    selectedDate_ = std::move(date);
    if (!changed)
        return;
    if (!shown_) {
        // Still being set up by its owner: the value is the field's starting text.
        controller_->setText(dateText(selectedDate_, includeTime_));
        return;
    }
    // A value from outside is written after this turn, and never over what the user types.
    QPointer<CustomDateTimePicker> self(this);
    // The callback reads the members when it runs, not when it was queued, so several changes in
    // one turn all write the latest date. The guarded pointer covers a field destroyed in between.
    platform::async::afterNextFrame(this, [self] {
        if (!self || self->editor_->hasFocus())
            return;
        self->controller_->setText(dateText(self->selectedDate_, self->includeTime_));
    });
}

void CustomDateTimePicker::setOnDateSelected(OnDateSelected onDateSelected) {
    onDateSelected_ = std::move(onDateSelected);
}

void CustomDateTimePicker::setHasError(bool hasError) {
    hasError_ = hasError;
    refresh();
}

void CustomDateTimePicker::setShowValidState(bool show) {
    showValidState_ = show;
    refresh();
}

void CustomDateTimePicker::setFirstDate(std::optional<QDateTime> date) {
    firstDate_ = std::move(date);
}

void CustomDateTimePicker::setLastDate(std::optional<QDateTime> date) {
    lastDate_ = std::move(date);
}

void CustomDateTimePicker::setIncludeTime(bool includeTime) {
    if (includeTime_ == includeTime)
        return;
    includeTime_ = includeTime;
    applyFormatters();
    // The text is rebuilt from the stored date, not from the old text, so a time hidden in date
    // mode comes back: "12-05-2024" can turn into "12-05-2024, 10:30 AM". While the user is
    // typing, only the mask changes.
    if (!editor_->hasFocus())
        controller_->setText(dateText(selectedDate_, includeTime_));
}

void CustomDateTimePicker::setBorderless(bool borderless) {
    borderless_ = borderless;
    relayout();
}

void CustomDateTimePicker::setFieldDisabled(bool disabled) {
    disabled_ = disabled;
    refresh();
}

void CustomDateTimePicker::setTextInputAction(std::optional<TextInputAction> action) {
    action_ = action;
}

// Does nothing while the field is disabled, hidden or out of the tab order. The disabled case
// works through the editor, which refresh() disables along with the field.
void CustomDateTimePicker::requestFocus() {
    if (editor_->isEnabled() && editor_->isVisible() &&
        (editor_->focusPolicy() & Qt::TabFocus) != 0)
        editor_->setFocus(Qt::OtherFocusReason);
}

QString CustomDateTimePicker::text() const {
    return controller_->text();
}

// Joins the owner's verdict with the field's own message. isError() reports the owner's flag
// alone, so a typing message colours the field without counting as a form error.
bool CustomDateTimePicker::errorLook() const {
    return hasError_ || !errorText_.isEmpty();
}

// A date filled in by the owner does not look valid by itself; the user must have typed something
// or picked a day first.
bool CustomDateTimePicker::validLook() const {
    return showValidState_ && !controller_->text().isEmpty() && !errorLook() && hasInteracted_;
}

QColor CustomDateTimePicker::stateColor() const {
    return field_look::stateColor(errorLook(), validLook(), focused_);
}

// The borderless look has no outline, so its fill must also show the disabled and valid states,
// with disabled ranked first. The bordered look changes its fill for errors only.
QColor CustomDateTimePicker::fillColor() const {
    if (borderless_) {
        if (disabled_)
            return field_look::disabledFill();
        if (errorLook())
            return field_look::errorFill();
        if (validLook())
            return field_look::validFill();
        return ThemeColors::fieldFill();
    }
    return errorLook() ? field_look::errorFill() : ThemeColors::fieldFill();
}

QDate CustomDateTimePicker::effectiveFirstDate() const {
    if (firstDate_)
        return firstDate_->date();
    // With a clock in 2024 the range starts on 1 January 1924; effectiveLastDate() ends it on 1
    // January 2034.
    return QDate(platform::async::Clock::instance().now().date().year() - 100, 1, 1);
}

QDate CustomDateTimePicker::effectiveLastDate() const {
    if (lastDate_)
        return lastDate_->date();
    return QDate(platform::async::Clock::instance().now().date().year() + 10, 1, 1);
}

QString CustomDateTimePicker::dateText(const std::optional<QDateTime>& date, bool includeTime) {
    if (!date || !date->isValid())
        return {};
    // The C locale keeps the digits and the AM/PM marker the same under every system language; a
    // localised marker would not match the pattern in parseTypedText().
    return QLocale::c().toString(*date, includeTime ? kDateTimeForm : kDateForm);
}

// Checks as much of the date as has been typed, counting digits and ignoring separators. "3"
// passes because the day is incomplete, "32" fails on the day, "3113" on the month and "31022024"
// on the day for that month. Digits after the eighth belong to a time and are not looked at.
// Passing does not mean the text parses.
QString CustomDateTimePicker::checkTypedText(const QString& text) {
    QString digits;
    for (const QChar ch : text) {
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            digits.append(ch);
    }
    const int length = static_cast<int>(digits.size());
    if (length >= 2) {
        const int day = digits.left(2).toInt();
        if (day == 0 || day > 31)
            return QStringLiteral("Invalid day");
    }
    if (length >= 4) {
        const int month = digits.mid(2, 2).toInt();
        if (month == 0 || month > 12)
            return QStringLiteral("Invalid month");
    }
    // The month is known to be 1 to 12 here because of the earlier return. The day is tested
    // before the year, so "29021899" is reported as a wrong day for the month, 1899 not being a
    // leap year.
    if (length >= 8) {
        const int day = digits.left(2).toInt();
        const int month = digits.mid(2, 2).toInt();
        const int year = digits.mid(4, 4).toInt();
        if (day > daysInMonth(month, year))
            return QStringLiteral("Invalid day for this month");
        if (year < 1900 || year > 2100)
            return QStringLiteral("Invalid year");
    }
    return {};
}

// The second separator must repeat the first, so "12-05/2024" is refused. Without a time the
// result is midnight, in date-time mode too.
std::optional<QDateTime> CustomDateTimePicker::parseTypedText(const QString& text) {
    // The four accepted forms, tried in order; the first that matches the whole text and
    // makes a real date wins.
    // DD-MM-YYYY or DD/MM/YYYY, then optionally a time "hh:mm AM" (the marker in any case)
    // after a comma or a space.
    static const QRegularExpression pattern(QStringLiteral(
        "^(\\d{2})([-/])(\\d{2})\\2(\\d{4})(?:,?\\s*(\\d{2}):(\\d{2})\\s*([AaPp][Mm]))?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // The pattern checks only the shape; QDate rejects impossible days such as 31-02-2024.
    const QDate date(match.captured(4).toInt(), match.captured(3).toInt(),
                     match.captured(1).toInt());
    if (!date.isValid())
        return std::nullopt;
    QTime time(0, 0);
    if (match.hasCaptured(5)) {
        const int hour12 = match.captured(5).toInt();
        const int minute = match.captured(6).toInt();
        if (hour12 < 1 || hour12 > 12 || minute > 59)
            return std::nullopt;
        const bool pm = match.captured(7).toUpper() == QLatin1String("PM");
        // The remainder turns 12 into 0 before the afternoon offset is added: 12:15 AM becomes
        // 00:15, 12:15 PM becomes 12:15 and 01:05 PM becomes 13:05.
        time = QTime((hour12 % 12) + (pm ? 12 : 0), minute);
    }
    return QDateTime(date, time);
}

// Reports to the owner only on typing. Emptying the text reports no date, but only if there was
// one; incomplete or wrong text reports nothing, so the owner keeps the last good value until a
// new one is readable.
void CustomDateTimePicker::handleTextChanged() {
    if (editor_->hasFocus()) {
        hasInteracted_ = true;
        errorText_.clear();
        const QString trimmed = controller_->text().trimmed();
        if (trimmed.isEmpty()) {
            if (selectedDate_ && onDateSelected_)
                onDateSelected_(std::nullopt);
        } else {
            errorText_ = checkTypedText(trimmed);
            const std::optional<QDateTime> typed = parseTypedText(trimmed);
            // Both checks are needed: "12-05-2150" parses as a real date, yet checkTypedText()
            // refuses its year. Comparing with the stored date avoids reporting the same value
            // twice.
            if (typed && typed != selectedDate_ && errorText_.isEmpty() && onDateSelected_)
                onDateSelected_(typed);
        }
    }
    refresh();
}

void CustomDateTimePicker::checkLeftText() {
    // Typed text the field cannot read is said so when the user leaves it, not while typing.
    const QString trimmed = controller_->text().trimmed();
    // Catches text that is fine as a prefix but unfinished, such as "12-05-20". A more exact
    // message already set while typing is kept.
    if (hasInteracted_ && !trimmed.isEmpty() && errorText_.isEmpty() && !parseTypedText(trimmed))
        errorText_ = unreadableText;
}

// Returns true only when the key was used to open the calendar; eventFilter() then swallows it.
// Any other key goes on to the editor.
bool CustomDateTimePicker::handleKey(QKeyEvent* event) {
    // Auto-repeat is ignored so that a held Enter does not ask for the calendar again and again.
    if (event->isAutoRepeat() || !isActivateKey(event->key()))
        return false;
    // A time is typed with spaces ("12-05-2024, 10:30 AM"): in date-time mode Space opens the
    // calendar only while the field is empty, else it is typed.
    if (event->key() == Qt::Key_Space && includeTime_ && !controller_->text().isEmpty())
        return false;
    if (disabled_)
        return false;
    openPicker();
    return true;
}

void CustomDateTimePicker::openPicker() {
    if (disabled_)
        return;
    platform::async::fireAndForget(showDateTimePicker(), this);
}

// The field may be destroyed while a dialog is open, so the guarded pointer is tested after each
// await before any member is touched. pickerFinished is emitted on a cancel as well as on success,
// but not when the field is disabled at the start or gone at the end.
QCoro::Task<> CustomDateTimePicker::showDateTimePicker() {
    if (disabled_)
        co_return;
    QPointer<CustomDateTimePicker> self(this);
    // Title, bounds and starting date are read before the first wait, so later setter calls do not
    // alter a picker that is already opening. The same starting value supplies the calendar's day
    // and the time dialog's time.
    const QDateTime initial = selectedDate_.value_or(platform::async::Clock::instance().now());
    const QDate first = effectiveFirstDate();
    const QDate last = effectiveLastDate();
    const QString title = label_.value_or(kNoLabelTitle);
    const QDate initialDay = initial.date();
    auto build = [title, initialDay, first, last]() -> QWidget* {
        return new DateCalendarDialog(title, initialDay, first, last);
    };

    QVariant result;
    try {
        if (platform::ui::ModalLayer::enclosing(this) != nullptr) {
            // Inside an open dialog or sheet: that dialog holds the lock, so the calendar
            // opens over it directly.
            platform::ui::OverlayHost* host = platform::ui::OverlayHost::of(this);
            if (host != nullptr) {
                auto pending = host->showDialog(build());
                auto waiting = platform::async::PendingResult::wait(pending);
                result = co_await waiting;
            }
        } else {
            auto opening = AppDialogHelper::showDialog(this, build);
            result = co_await opening;
        }
    } catch (...) {
        result = QVariant(); // no window to open in: the same as a cancel
    }
    if (!self) {
        co_return;
    }
    // An unset result covers a dismissed calendar, a failed opening and a missing overlay host
    // alike; the text and the owner's value stay untouched.
    if (!result.isValid() || !result.canConvert<QDate>()) {
        emit pickerFinished();
        co_return;
    }
    const QDate day = result.toDate();
    // Choosing a day counts as interaction even if the time dialog is then cancelled, in which
    // case the date itself is dropped.
    hasInteracted_ = true;
    refresh();

    QDateTime picked(day, QTime(0, 0));
    if (includeTime_) {
        auto timeTask = platform::ui::showTimePicker(this, initial.time());
        const std::optional<QTime> time = co_await timeTask;
        if (!self) {
            co_return;
        }
        if (!time) {
            emit pickerFinished();
            co_return;
        }
        // Seconds are left out because the text holds only hours and minutes; a time of 10:30:45
        // would read back as 10:30:00 and count as a different value.
        picked = QDateTime(day, QTime(time->hour(), time->minute()));
    }
    controller_->setText(dateText(picked, includeTime_));
    if (onDateSelected_)
        onDateSelected_(picked);
    // The owner's callback can close the form and destroy this field, so the pointer is tested
    // once more before moving the focus or emitting.
    if (!self) {
        co_return;
    }
    if (action_ == TextInputAction::Next)
        focusNextField(editor_);
    emit pickerFinished();
}

void CustomDateTimePicker::applyFormatters() {
    TextInputFormatterList formatters;
    if (includeTime_)
        formatters.append(std::make_shared<DateTimeMaskInputFormatter>());
    else
        formatters.append(std::make_shared<DateMaskInputFormatter>());
    editor_->setInputFormatters(formatters);
}

// The label decides the spacing: the borderless look makes room for it inside the box, the
// bordered look leaves 8 pixels above the box because the label sits across the top line.
void CustomDateTimePicker::relayout() {
    const bool hasLabel = label_.has_value() && !label_->isEmpty();
    auto* row = static_cast<QHBoxLayout*>(box_->layout());
    if (borderless_) {
        layout()->setContentsMargins(0, 0, 0, 0);
        row->setContentsMargins(15, hasLabel ? 24 : 6, 10, 6);
        // Both limits are reset because setFixedHeight() in the other branch sets minimum and
        // maximum; otherwise a switch to borderless would keep the old height.
        box_->setMinimumHeight(0);
        box_->setMaximumHeight(QWIDGETSIZE_MAX);
        editor_->setMinimumHeight(32);
    } else {
        layout()->setContentsMargins(0, hasLabel ? 8 : 0, 0, 0);
        row->setContentsMargins(14, 0, 10, 0);
        box_->setFixedHeight(outlinedHeight);
        editor_->setMinimumHeight(0);
    }
    refresh();
}

// The first non-empty text of label, hint and "Date" wins. Asterisks are removed, so a label "Due
// date *" is announced as "Due date".
void CustomDateTimePicker::refreshAccessibleName() {
    QString name = label_.value_or(QString());
    if (name.isEmpty())
        name = hint_.value_or(QString());
    if (name.isEmpty())
        name = QStringLiteral("Date");
    name.remove(QLatin1Char('*'));
    editor_->setAccessibleName(name.trimmed());
}

// Brings the child widgets in line with the current state. Any change to a flag, the text, the
// focus or the error message has to end here, or the colours, font and message go stale.
void CustomDateTimePicker::refresh() {
    editor_->setReadOnly(disabled_);
    editor_->setEnabled(!disabled_);
    icon_->setEnabled(!disabled_);
    icon_->setCursor(disabled_ ? Qt::ArrowCursor : Qt::PointingHandCursor);
    const bool empty = controller_->text().isEmpty();
    // The editor's font also draws the placeholder, so the bold weight is used only once there is
    // text.
    editor_->setFont(empty ? styleFont(400, borderless_ ? 14 : 15)
                           : styleFont(700, borderless_ ? 14 : 15));
    QPalette pal = editor_->palette();
    pal.setColor(QPalette::PlaceholderText,
                 field_look::hintColor(errorLook(), validLook(), field_look::idleHint()));
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
    editor_->setPalette(pal);
    errorLabel_->setText(errorText_);
    errorLabel_->setVisible(!errorText_.isEmpty());
    editor_->setAccessibleDescription(errorText_);
    update();
}

void CustomDateTimePicker::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the centre of a one-pixel line in the middle of a pixel row; on
    // whole coordinates antialiasing would spread it over two rows.
    const QRectF box = QRectF(box_->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(box, 10, 10);
    p.fillPath(path, fillColor());
    if (!borderless_) {
        QColor outline = kOutline;
        qreal width = 0.2;
        // Disabled comes before the error, so a disabled field keeps its muted outline even with
        // an error set.
        if (disabled_) {
            outline = kDisabledOutline;
            width = 1.0;
        } else if (errorLook()) {
            outline = field_look::errorColor();
            width = 1.0;
        }
        p.setPen(QPen(outline, width));
        p.drawPath(path);
    }
    const QString label = label_.value_or(QString());
    if (label.isEmpty())
        return;
    // The label always floats above the text.
    const QFont font = styleFont(500, borderless_ ? 11.6 : 12.5);
    const QFontMetricsF metrics(font);
    p.setFont(font);
    p.setPen(stateColor());
    if (borderless_) {
        p.drawText(QRectF(box.left() + 15, box.top() + 5, box.width() - 30, metrics.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, label);
    } else {
        // The strip is centred on the top line and filled first, so the outline does not run
        // through the label. Its 8 extra pixels leave 4 on each side of the centred text.
        const QRectF gap(box.left() + 10, box.top() - metrics.height() / 2.0,
                         metrics.horizontalAdvance(label) + 8, metrics.height());
        p.fillRect(gap, ThemeColors::surface());
        p.drawText(gap, Qt::AlignCenter, label);
    }
}

void CustomDateTimePicker::showEvent(QShowEvent* event) {
    // Never set back, so a field that is hidden and shown again still writes new values after the
    // turn.
    shown_ = true;
    QWidget::showEvent(event);
}

bool CustomDateTimePicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_) {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            focused_ = event->type() == QEvent::FocusIn;
            // Runs before refresh(), so a message found on leaving appears in the same update.
            if (!focused_)
                checkLeftText();
            refresh();
            break;
        case QEvent::KeyPress:
            if (handleKey(static_cast<QKeyEvent*>(event)))
                return true;
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace corvane
