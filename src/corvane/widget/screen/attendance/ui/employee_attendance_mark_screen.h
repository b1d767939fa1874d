// The signed-in employee's own day: the profile card with "ON DUTY" or "OFF DUTY", the live
// work time and the break time, the "Check In" / "Check Out" button (with the device position)
// and the day's sessions within the chosen range. The refresh button and F5 reload the
// employee list (the own row) only.
#pragma once

#include "corvane/models/response/attendence_emlpoyee_list_response.h"
#include "platform/state/subscription.h"

#include <QList>
#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class QStackedWidget;

namespace corvane {

class AttendanceController;
class NormalButton;
class PagedListView;

class EmployeeAttendanceMarkScreen final : public QWidget {
    Q_OBJECT
public:
    explicit EmployeeAttendanceMarkScreen(QWidget* parent = nullptr);
    ~EmployeeAttendanceMarkScreen() override;

    [[nodiscard]] AttendanceController* controller() const { return controller_.get(); }
    // The sessions shown now, in the order of the day's history.
    [[nodiscard]] const QList<AttendenceEmlpoyeeListDataCheckInHistory>& shownSessions() const {
        return sessions_;
    }
    [[nodiscard]] PagedListView* list() const { return list_; }
    // The text shown instead of the sessions; empty when sessions show.
    [[nodiscard]] QString emptyText() const;
    [[nodiscard]] bool showsSpinner() const;
    // Runs a choice of the range control ("Today", ..., "Custom Range").
    void choosePreset(const QString& label);
    void refresh();
    void scrollToTop();

private:
    QWidget* buildHeader();
    QWidget* buildProfile();
    QWidget* buildPresetControl();
    void updateOwnRow();
    void updateSessions();
    void updateBody();

    std::shared_ptr<AttendanceController> controller_;
    QStackedWidget* stack_ = nullptr;
    PagedListView* list_ = nullptr;
    NormalButton* checkButton_ = nullptr;
    QLabel* workValue_ = nullptr;
    QLabel* breakValue_ = nullptr;
    QList<AttendenceEmlpoyeeListDataCheckInHistory> sessions_;
    QString emptyText_;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
