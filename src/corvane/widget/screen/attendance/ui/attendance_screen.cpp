/*
 * Picks the attendance page for a role and hosts it as the only child in its layout. The
 * constructor registers or joins the shared controller first, settles the role, then builds the
 * matching view; that choice stays fixed for the life of the widget. Scroll requests from a shell
 * reach the employee page alone.
 */
#include "corvane/widget/screen/attendance/ui/attendance_screen.h"

#include "corvane/widget/controllers/login_type_helper.h"
#include "corvane/widget/screen/attendance/controllers/attendance_controller.h"
#include "corvane/widget/screen/attendance/ui/employee_attendance_mark_screen.h"
#include "corvane/widget/screen/attendance/ui/staff_attendance_list_screen.h"
#include "platform/state/registry.h"

#include <QVBoxLayout>

namespace corvane {

// Compares exact lower-case text, so "Shop" gives false; the constructor lower-cases the role
// before asking.
bool AttendanceScreen::isOwnerRole(const QString& role) {
    return role == u"garage" || role == u"shop";
}

AttendanceScreen::AttendanceScreen(QString userType, QWidget* parent)
    : QWidget(parent)
    , controller_(platform::state::Registry::instance().put<AttendanceController>(
          [] { return std::make_shared<AttendanceController>(); })) {
    setObjectName(QStringLiteral("attendanceScreen"));
    // Read once; a failing read counts as none, so the route's user type decides.
    const std::optional<QString> stored = LoginTypeHelper::getLoginType();
    // A stored "Garage" becomes "garage" and wins over `userType`; an empty stored value falls
    // through to it.
    role_ = (stored && !stored->isEmpty() ? *stored : userType).toLower();
    if (showsStaffReport())
        view_ = new StaffAttendanceListScreen();
    else
        view_ = new EmployeeAttendanceMarkScreen();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(view_);
}

AttendanceScreen::~AttendanceScreen() {
    // The listener uses view_, so it is dropped before the view is deleted.
    scrollRequests_ = {};
    // The view reads the controller: it goes first.
    delete view_;
}

void AttendanceScreen::followScrollRequests(platform::state::Rx<int>& requests,
                                            std::function<bool()> shown) {
    scrollRequests_ = requests.listen([this, shown = std::move(shown)](int) {
        auto* own = qobject_cast<EmployeeAttendanceMarkScreen*>(view_);
        if (own && shown && shown())
            own->scrollToTop();
    });
}

bool AttendanceScreen::showsStaffReport() const {
    return isOwnerRole(role_);
}

} // namespace corvane
