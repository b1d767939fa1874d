#include "corvane/widget/date_calendar_dialog.h"

#include "corvane/utils/app_text_style.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/normal_text_button.h"
#include "platform/ui/overlay_host.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QTextCharFormat>
#include <QVBoxLayout>

namespace corvane {

namespace {

void nameCalendarParts(QCalendarWidget* calendar) {
    const QList<std::pair<const char*, QString>> parts{
        {"qt_calendar_prevmonth", QStringLiteral("Previous month")},
        {"qt_calendar_nextmonth", QStringLiteral("Next month")},
        {"qt_calendar_monthbutton", QStringLiteral("Month")},
        {"qt_calendar_yearbutton", QStringLiteral("Year")},
        {"qt_calendar_yearedit", QStringLiteral("Year")},
        {"qt_calendar_calendarview", QStringLiteral("Calendar days")},
    };
    for (const auto& [name, text] : parts) {
        if (auto* part = calendar->findChild<QWidget*>(QLatin1String(name)))
            part->setAccessibleName(text);
    }
}

} // namespace

DateCalendarDialog::DateCalendarDialog(const QString& title, QDate initial, QDate firstDate,
                                       QDate lastDate, QWidget* parent)
    : QWidget(parent)
    , selection_(initial) {
    setObjectName(QStringLiteral("dateCalendarDialog"));
    setFixedWidth(dialogWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 18, 16, 10);
    column->setSpacing(10);

    title_ = new QLabel(title, this);
    title_->setObjectName(QStringLiteral("dateCalendarTitle"));
    getAppTextStyle(ThemeColors::headingText(), 600, 16).applyTo(title_);
    column->addWidget(title_);

    calendar_ = new QCalendarWidget(this);
    calendar_->setObjectName(QStringLiteral("dateCalendar"));
    calendar_->setLocale(QLocale::c());
    calendar_->setFirstDayOfWeek(Qt::Sunday);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar_->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    calendar_->setDateRange(firstDate, lastDate);
    calendar_->setAccessibleName(title.isEmpty() ? QStringLiteral("Calendar") : title);
    QPalette pal = calendar_->palette();
    pal.setColor(QPalette::Highlight, ThemeColors::accent());
    pal.setColor(QPalette::HighlightedText, ThemeColors::onAccent());
    calendar_->setPalette(pal);
    QTextCharFormat weekend;
    weekend.setForeground(ThemeColors::text());
    calendar_->setWeekdayTextFormat(Qt::Saturday, weekend);
    calendar_->setWeekdayTextFormat(Qt::Sunday, weekend);
    // Opens on the initial day moved into the bounds; the dialog's selection stays unmoved.
    QDate shown = initial;
    if (shown < firstDate)
        shown = firstDate;
    if (shown > lastDate)
        shown = lastDate;
    calendar_->setSelectedDate(shown);
    calendar_->setCurrentPage(shown.year(), shown.month());
    nameCalendarParts(calendar_);
    column->addWidget(calendar_);

    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    cancel_ = new NormalTextButton(QStringLiteral("Cancel"),
                                   [this] { platform::ui::OverlayHost::closeEnclosing(this); });
    cancel_->setObjectName(QStringLiteral("dateCalendarCancel"));
    cancel_->setLabelStyle(ThemeColors::secondaryText(), 500, 14);
    select_ = new NormalTextButton(QStringLiteral("Select"), [this] {
        platform::ui::OverlayHost::closeEnclosing(this, QVariant(selection_));
    });
    select_->setObjectName(QStringLiteral("dateCalendarSelect"));
    select_->setLabelStyle(ThemeColors::accent(), 600, 14);
    bar->addWidget(cancel_);
    bar->addWidget(select_);
    column->addLayout(bar);

    connect(calendar_, &QCalendarWidget::clicked, this, &DateCalendarDialog::dayChosen);
    connect(calendar_, &QCalendarWidget::activated, this, &DateCalendarDialog::dayChosen);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(calendar_);
}

void DateCalendarDialog::dayChosen(QDate day) {
    if (!day.isValid() || day < calendar_->minimumDate() || day > calendar_->maximumDate())
        return;
    const bool sameYear = day.year() == selection_.year();
    selection_ = day;
    if (sameYear)
        platform::ui::OverlayHost::closeEnclosing(this, QVariant(selection_));
}

void DateCalendarDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        platform::ui::OverlayHost::closeEnclosing(this);
        return;
    }
    // Enter presses the focused "Cancel" or "Select" (a day takes Enter itself).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QAbstractButton*>(focusWidget());
            button != nullptr && isAncestorOf(button)) {
            button->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

} // namespace corvane
