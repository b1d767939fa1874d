/*
 * Shows a dialog with two month calendars and hands the chosen start and end day back to a waiting
 * coroutine. The constructor builds the widgets and copies any preset range into the stored days;
 * after that each choice passes through a slot that checks the bounds, stores the day and
 * refreshes the summary and the OK button. The dialog never reports a result itself: it closes the
 * modal layer around it, with a range for OK and with none for Cancel or Escape. The coroutine
 * waits for that layer's result and turns whatever is not a range into nothing.
 */
#include "platform/ui/date_range_picker.h"

#include "platform/async/clock.h"
#include "platform/async/pending_result.h"
#include "platform/ui/overlay_host.h"

#include <QCalendarWidget>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace platform::ui {

namespace {

// Expects first not to be after last. With bounds 1 to 31 March, 15 February becomes 1 March and 2
// April becomes 31 March.
QDate clampDate(QDate day, QDate first, QDate last) {
    if (day < first)
        return first;
    if (day > last)
        return last;
    return day;
}

// The C locale keeps the text the same under every user locale: 5 March 2024 reads 05-03-2024, and
// a day not chosen yet reads as a dash.
QString dayText(const std::optional<QDate>& day) {
    return day ? QLocale::c().toString(*day, QStringLiteral("dd-MM-yyyy")) : QStringLiteral("-");
}

// Names the calendar's own controls for assistive tools.
void nameCalendarParts(QCalendarWidget* calendar, const QString& which) {
    calendar->setAccessibleName(which + QStringLiteral(" date"));
    // These are the object names QCalendarWidget gives its inner widgets. They are not part of its
    // public interface, so a name that finds nothing is skipped below.
    const QList<std::pair<const char*, QString>> parts{
        {"qt_calendar_prevmonth", QStringLiteral("Previous month")},
        {"qt_calendar_nextmonth", QStringLiteral("Next month")},
        {"qt_calendar_monthbutton", QStringLiteral("Month")},
        {"qt_calendar_yearbutton", QStringLiteral("Year")},
        {"qt_calendar_yearedit", QStringLiteral("Year")},
        {"qt_calendar_calendarview", which + QStringLiteral(" date")},
    };
    for (const auto& [name, text] : parts) {
        if (auto* part = calendar->findChild<QWidget*>(QLatin1String(name)))
            part->setAccessibleName(text);
    }
}

QCalendarWidget* makeCalendar(QWidget* parent, const QString& which, QDate first, QDate last) {
    auto* calendar = new QCalendarWidget(parent);
    // "Start" gives the object name "startCalendar", while the accessible names keep the capital.
    calendar->setObjectName(which.toLower() + QStringLiteral("Calendar"));
    calendar->setLocale(QLocale::c());
    calendar->setFirstDayOfWeek(Qt::Sunday);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setGridVisible(false);
    calendar->setDateRange(first, last);
    nameCalendarParts(calendar, which);
    return calendar;
}

} // namespace

DateRangePickerDialog::DateRangePickerDialog(QDate firstDate, QDate lastDate,
                                             std::optional<DateRange> initialRange, QDate today,
                                             QWidget* parent)
    : QWidget(parent)
    , first_(firstDate)
    , last_(lastDate) {
    setObjectName(QStringLiteral("dateRangePicker"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 18, 20, 14);
    column->setSpacing(12);

    auto* title = new QLabel(QStringLiteral("Select Date Range"), this);
    QFont titleFont = title->font();
    titleFont.setPixelSize(16);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    column->addWidget(title);

    auto* calendars = new QGridLayout;
    calendars->setHorizontalSpacing(16);
    auto* startCaption = new QLabel(QStringLiteral("Start date"), this);
    auto* endCaption = new QLabel(QStringLiteral("End date"), this);
    startCalendar_ = makeCalendar(this, QStringLiteral("Start"), first_, last_);
    endCalendar_ = makeCalendar(this, QStringLiteral("End"), first_, last_);
    calendars->addWidget(startCaption, 0, 0);
    calendars->addWidget(endCaption, 0, 1);
    calendars->addWidget(startCalendar_, 1, 0);
    calendars->addWidget(endCalendar_, 1, 1);
    column->addLayout(calendars);

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("dateRangeSummary"));
    column->addWidget(summary_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("dateRangeCancel"));
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("dateRangeOk"));
    for (QPushButton* button : {cancel_, ok_}) {
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        QPalette pal = button->palette();
        pal.setColor(QPalette::ButtonText, palette().color(QPalette::Highlight));
        button->setPalette(pal);
        buttons->addWidget(button);
    }
    column->addLayout(buttons);

    // Each end is clamped on its own, which cannot reverse their order. A range wholly outside the
    // bounds shrinks to one day: 10 to 20 February with bounds 1 to 31 March becomes 1 March
    // twice, and can be confirmed as it is.
    if (initialRange) {
        start_ = clampDate(initialRange->start, first_, last_);
        end_ = clampDate(initialRange->end, first_, last_);
    }
    // Today is only a highlight to start from. It is not stored as a choice, so OK stays disabled
    // until the user picks both days.
    const QDate shownStart = start_.value_or(clampDate(today, first_, last_));
    const QDate shownEnd = end_.value_or(clampDate(today, first_, last_));
    // Selecting a date from code emits neither clicked nor activated, so these highlights do not
    // reach the choose slots.
    startCalendar_->setSelectedDate(shownStart);
    endCalendar_->setSelectedDate(shownEnd);

    // A click or Enter on a day chooses it; the arrows only move the highlight.
    connect(startCalendar_, &QCalendarWidget::clicked, this, &DateRangePickerDialog::chooseStart);
    // One action may emit both signals, such as a double click. Choosing the same day again just
    // stores the same value, so that does no harm.
    connect(startCalendar_, &QCalendarWidget::activated, this, &DateRangePickerDialog::chooseStart);
    connect(endCalendar_, &QCalendarWidget::clicked, this, &DateRangePickerDialog::chooseEnd);
    connect(endCalendar_, &QCalendarWidget::activated, this, &DateRangePickerDialog::chooseEnd);
    connect(cancel_, &QPushButton::clicked, this, [this] { OverlayHost::closeEnclosing(this); });
    connect(ok_, &QPushButton::clicked, this, [this] {
        // Both optionals are dereferenced next, so the check is made here too and does not rest on
        // the button's enabled state.
        if (canConfirm())
            OverlayHost::closeEnclosing(this, QVariant::fromValue(DateRange{*start_, *end_}));
    });
    refresh();
}

bool DateRangePickerDialog::canConfirm() const {
    // Equal days pass, which allows a range of a single day.
    return start_ && end_ && *end_ >= *start_;
}

void DateRangePickerDialog::chooseStart(QDate day) {
    // These slots are public, so a day can arrive without the calendar's own limits. A rejected
    // day leaves the earlier choice in place. The order of start and end is not checked here: a
    // reversed pair is stored, and refresh() reports it and disables OK.
    if (!day.isValid() || day < first_ || day > last_)
        return;
    start_ = day;
    refresh();
}

void DateRangePickerDialog::chooseEnd(QDate day) {
    if (!day.isValid() || day < first_ || day > last_)
        return;
    end_ = day;
    refresh();
}

void DateRangePickerDialog::refresh() {
    // With only the start chosen this reads "05-03-2024  to  -".
    QString text = QStringLiteral("%1  to  %2").arg(dayText(start_), dayText(end_));
    if (start_ && end_ && *end_ < *start_)
        text += QStringLiteral("  (the end is before the start)");
    summary_->setText(text);
    ok_->setEnabled(canConfirm());
}

void DateRangePickerDialog::keyPressEvent(QKeyEvent* event) {
    // The key is consumed here, so it does not travel on to the parent widgets. The layer deletes
    // itself later from the event loop, so this dialog still exists when the handler returns.
    if (event->key() == Qt::Key_Escape) {
        OverlayHost::closeEnclosing(this);
        return;
    }
    QWidget::keyPressEvent(event);
}

QCoro::Task<std::optional<DateRange>> showDateRangePicker(QWidget* context, QDate firstDate,
                                                          QDate lastDate,
                                                          std::optional<DateRange> initialRange) {
    OverlayHost* host = OverlayHost::of(context);
    // Checked before the dialog is created, so no widget is left without an owner.
    if (host == nullptr)
        co_return std::nullopt;
    const QDate today = async::Clock::instance().now().date();
    // The layer's layout takes the dialog as a child, so it is deleted with the layer. The shared
    // pending result outlives both. The context widget is not used after this point and may go
    // away during the wait.
    auto pending =
        host->showDialog(new DateRangePickerDialog(firstDate, lastDate, initialRange, today));
    const QVariant value = co_await async::PendingResult::wait(pending);
    if (!value.isValid() || !value.canConvert<DateRange>())
        co_return std::nullopt;
    co_return value.value<DateRange>();
}

} // namespace platform::ui
