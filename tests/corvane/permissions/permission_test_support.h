// Fixtures of the permission tests: the loopback API double and a window whose toasts can be
// read, the signed-in login type, and the names of the permission flags.
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/core/constants.h"
#include "corvane/widget/controllers/employee_permission_controller.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace permtest {

using Controller = corvane::EmployeePermissionController;
using Permission = corvane::EmployeePermissionController::Permission;

struct Fixture {
    hometest::ApiEnvironment env;
    hometest::AppWindow window;

    // An empty type stores none.
    void signInAs(const QString& loginType) {
        if (!loginType.isEmpty())
            env.fakes.preferences->setString(QString(corvane::Constants::kSelectedLoginType),
                                             loginType);
    }
    [[nodiscard]] int permissionRequests() const {
        return int(env.requestsTo(QStringLiteral("check_permission")).size());
    }
};

// Every public flag by its member name, read from the members themselves (not the table).
using FlagMember = platform::state::Rx<bool> Controller::*;
inline const QList<QPair<QString, FlagMember>>& flagMembers() {
    static const QList<QPair<QString, FlagMember>> members{
        {"addCustomerPermission", &Controller::addCustomerPermission},
        {"addVehiclePermission", &Controller::addVehiclePermission},
        {"addJobCardPermission", &Controller::addJobCardPermission},
        {"editJobCardPermission", &Controller::editJobCardPermission},
        {"editVehiclePermission", &Controller::editVehiclePermission},
        {"callToCustomerPermission", &Controller::callToCustomerPermission},
        {"whatsAppToCustomerPermission", &Controller::whatsAppToCustomerPermission},
        {"sharePdfToCustomerPermission", &Controller::sharePdfToCustomerPermission},
        {"changeAssignEmployeePermission", &Controller::changeAssignEmployeePermission},
        {"viewHistoryPermission", &Controller::viewHistoryPermission},
        {"pdfViewPermission", &Controller::pdfViewPermission},
        {"jobCardPdfViewPermission", &Controller::jobCardPdfViewPermission},
        {"activityPermission", &Controller::activityPermission},
        {"emailPermission", &Controller::emailPermission},
        {"changeStatusPermission", &Controller::changeStatusPermission},
        {"addProductServicePermission", &Controller::addProductServicePermission},
        {"editProductServicePermission", &Controller::editProductServicePermission},
        {"paymentReportPermission", &Controller::paymentReportPermission}};
    return members;
}

// The names of the flags that are set now, in member order.
inline QStringList grantedFlags(Controller& controller) {
    QStringList out;
    for (const auto& [name, member] : flagMembers())
        if ((controller.*member).get())
            out.append(name);
    return out;
}

inline QStringList allFlags() {
    QStringList out;
    for (const auto& entry : flagMembers())
        out.append(entry.first);
    return out;
}

} // namespace permtest
