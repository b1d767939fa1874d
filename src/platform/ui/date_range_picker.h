// The toolkit's date range picker: a dialog with a start and an end month calendar, both
// limited to the bounds, "Cancel" and "OK" (active while both days are chosen and the end is
// not before the start). It opens on a window's overlay host directly, without the app's
// dialog lock: the filter sheets that offer "Custom Range" hold that lock themselves.
#pragma once

#include <QDate>
#include <QMetaType>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QCalendarWidget;
class QLabel;
class QPushButton;

namespace platform::ui {

struct DateRange {
    QDate start;
    QDate end;
    friend bool operator==(const DateRange&, const DateRange&) = default;
};

class DateRangePickerDialog final : public QWidget {
    Q_OBJECT
public:
    // `initialRange` presets both calendars (moved into the bounds); without it nothing is
    // chosen and both calendars show the month of `today`, moved into the bounds.
    DateRangePickerDialog(QDate firstDate, QDate lastDate, std::optional<DateRange> initialRange,
                          QDate today, QWidget* parent = nullptr);

    [[nodiscard]] std::optional<QDate> start() const { return start_; }
    [[nodiscard]] std::optional<QDate> end() const { return end_; }
    // Both days chosen and the end not before the start.
    [[nodiscard]] bool canConfirm() const;
    [[nodiscard]] QCalendarWidget* startCalendar() const { return startCalendar_; }
    [[nodiscard]] QCalendarWidget* endCalendar() const { return endCalendar_; }
    [[nodiscard]] QPushButton* okButton() const { return ok_; }
    [[nodiscard]] QPushButton* cancelButton() const { return cancel_; }
    [[nodiscard]] QLabel* summary() const { return summary_; }

    void chooseStart(QDate day);
    void chooseEnd(QDate day);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refresh();

    QDate first_;
    QDate last_;
    std::optional<QDate> start_;
    std::optional<QDate> end_;
    QCalendarWidget* startCalendar_ = nullptr;
    QCalendarWidget* endCalendar_ = nullptr;
    QLabel* summary_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// Opens the picker over `context`'s window; gives the confirmed range, or nothing when it was
// cancelled, dismissed or could not open (no overlay host).
QCoro::Task<std::optional<DateRange>> showDateRangePicker(QWidget* context, QDate firstDate,
                                                          QDate lastDate,
                                                          std::optional<DateRange> initialRange);

} // namespace platform::ui

Q_DECLARE_METATYPE(platform::ui::DateRange)
