#include "corvane/widget/screen/attendance/ui/attendance_screen.h"

#include "corvane/utils/helper/login_type_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/screen/attendance/controllers/attendance_controller.h"
#include "corvane/widget/screen/attendance/ui/employee_attendance_mark_screen.h"
#include "platform/state/registry.h"

#include <QLabel>
#include <QVBoxLayout>

namespace corvane {

namespace {

// The staff report's place until its screen is part of the app.
QWidget* staffReportPending() {
    auto* page = new QWidget();
    page->setObjectName(QStringLiteral("staffAttendancePending"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(customAppBar(QStringLiteral("Staff Attendance")));
    auto* text = new QLabel(QStringLiteral("Staff Attendance is not available yet"));
    text->setAlignment(Qt::AlignCenter);
    text->setStyleSheet(themed(QStringLiteral("font-size: 15px; color: @mutedText;")));
    column->addWidget(text, 1);
    return page;
}

} // namespace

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
    role_ = (stored && !stored->isEmpty() ? *stored : userType).toLower();
    view_ = showsStaffReport() ? staffReportPending() : new EmployeeAttendanceMarkScreen();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(view_);
}

AttendanceScreen::~AttendanceScreen() {
    // The view reads the controller: it goes first.
    delete view_;
}

bool AttendanceScreen::showsStaffReport() const {
    return isOwnerRole(role_);
}

} // namespace corvane
