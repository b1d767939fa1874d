// One employee of the owner's staff report: avatar, name and role, the status pill, the
// "Status" / "Work Time" / "Check In" columns and the button that checks the employee in or
// out. The button follows the controller's marking flags: it spins while this employee is
// being marked and is disabled while the owner's own check-in runs. A click on the card
// outside the button asks the owner to open the employee's activity log.
#pragma once

#include "corvane/models/response/attendence_emlpoyee_list_response.h"
#include "platform/state/rx.h"
#include "platform/state/subscription.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace corvane {

class AttendanceController;
class NormalButton;

class StaffAttendanceRowCard final : public QWidget {
    Q_OBJECT
public:
    using Row = AttendenceEmlpoyeeListData;

    StaffAttendanceRowCard(AttendanceController* controller, Row row,
                           std::function<void(const Row&)> onOpen, QWidget* parent = nullptr);
    ~StaffAttendanceRowCard() override;

    // Present: a status that is not empty, not "-" and not "absent" in any letter case.
    [[nodiscard]] static bool isPresent(const std::optional<QString>& status);
    // The status as shown: the row's own when present, else "Absent".
    [[nodiscard]] static QString statusText(const Row& row);
    // The first session's check-in as "09:05 AM"; "-" without one.
    [[nodiscard]] static QString firstCheckIn(const Row& row);
    // The user id as text; empty when the row has none.
    [[nodiscard]] static QString idText(const Row& row);

    [[nodiscard]] NormalButton* markButton() const { return mark_; }
    [[nodiscard]] const Row& row() const { return row_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void updateMarkButton();

    AttendanceController* controller_;
    Row row_;
    std::function<void(const Row&)> onOpen_;
    NormalButton* mark_ = nullptr;
    platform::state::Rx<bool> busy_{false};
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
