// The owner's staff attendance report: one card per employee for the report date, with the
// search, the range presets and the employee filter above the rows (scrolling with them), the
// export menu in the app bar and a click on a card that opens the employee's activity log.
// The refresh button, F5 and the pull reload everything; the report is never paged.
#pragma once

#include "corvane/models/response/attendence_emlpoyee_list_response.h"
#include "platform/state/subscription.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class QToolButton;

namespace corvane {

class AttendanceController;
class CustomSearchDropdown;
class GenericSearchFilterRow;
class PagedListView;

class StaffAttendanceListScreen final : public QWidget {
    Q_OBJECT
public:
    using Row = AttendenceEmlpoyeeListData;

    explicit StaffAttendanceListScreen(QWidget* parent = nullptr);
    ~StaffAttendanceListScreen() override;

    [[nodiscard]] AttendanceController* controller() const { return controller_.get(); }
    [[nodiscard]] PagedListView* list() const { return list_; }
    [[nodiscard]] CustomSearchDropdown* employeeFilter() const { return employees_; }
    [[nodiscard]] GenericSearchFilterRow* searchRow() const { return searchRow_; }
    [[nodiscard]] QToolButton* exportButton() const { return export_; }
    // What the body shows now.
    enum class Body { Spinner, Rows, Empty };
    [[nodiscard]] Body body() const { return body_; }
    // The empty state's text for the current filters.
    [[nodiscard]] QString emptyText() const;

    // A label of the range control ("Today", ..., "Last Month"); other labels do nothing.
    void choosePreset(const QString& label);
    // A choice of the employee filter (an invalid or empty value clears it).
    void chooseEmployee(const QVariant& value);
    // A click on a row's card: the activity log for a row with a user id other than 0.
    void openRow(const Row& row);
    void refresh();

private:
    QWidget* buildHeader();
    void refreshEmployeeChoices();
    void updateBody();

    std::shared_ptr<AttendanceController> controller_;
    PagedListView* list_ = nullptr;
    GenericSearchFilterRow* searchRow_ = nullptr;
    CustomSearchDropdown* employees_ = nullptr;
    QToolButton* export_ = nullptr;
    Body body_ = Body::Spinner;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
