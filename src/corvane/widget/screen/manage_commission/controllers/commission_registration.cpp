/*
 * Creates the commission controllers on first request and hands back the registered instance from
 * then on. Building the employee controller also registers the selection controller it depends on,
 * while the general one is built without either. The employee list is reached through callbacks,
 * so no list controller is created until one of them runs.
 */
#include "corvane/widget/screen/manage_commission/controllers/commission_registration.h"

#include "corvane/utils/logout_cleanup.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/screen/manage_commission/controllers/general_manage_commission_controller.h"
#include "corvane/widget/screen/manage_commission/controllers/generic_manage_commission_controller.h"
#include "platform/state/registry.h"

namespace corvane {

namespace {

// The interface registration holds the account's picks and amounts: it goes at logout with the
// commission controllers.
[[maybe_unused]] const bool listed = LogoutCleanup::addListing([] {
    // The selection controller is registered under the interface type, so the cleanup has to name
    // that type and not the concrete class.
    LogoutCleanup::addAccountController<ServiceSelectionControllerInterface>(
        QStringLiteral("ServiceSelectionControllerInterface"));
});

// Registered without the permanent flag that the other controllers pass, so it is looked up again
// for each use and not held.
std::shared_ptr<CustomListController> lists() {
    return platform::state::Registry::instance().put<CustomListController>(
        [] { return std::make_shared<CustomListController>(); });
}

} // namespace

std::shared_ptr<ServiceSelectionControllerInterface> CommissionRegistration::selection() {
    auto& registry = platform::state::Registry::instance();
    std::shared_ptr<GenericServiceSelectionController> made;
    // The factory runs only when nothing is registered yet, so made stays null for an existing
    // instance and its initialization is not repeated.
    auto registered = registry.put<ServiceSelectionControllerInterface>(
        [&made]() -> std::shared_ptr<ServiceSelectionControllerInterface> {
            made = std::make_shared<GenericServiceSelectionController>(
                GenericServiceSelectionController::complaintIdBody(),
                GenericServiceSelectionController::serviceIdBody(),
                GenericServiceSelectionController::productIdBody());
            return made;
        },
        QString(), true);
    // Registered under the interface, the registry does not see a controller: its init hook
    // runs here, once, for the instance made now.
    if (made && registered.get() == made.get() && !made->isInitialized())
        made->initialize();
    return registered;
}

std::shared_ptr<GenericManageCommissionController> CommissionRegistration::employeeController() {
    auto& registry = platform::state::Registry::instance();
    return registry.put<GenericManageCommissionController>(
        [] {
            auto reload = []() -> QCoro::Task<> {
                // Held in the coroutine's frame, so the list controller lives until the fetch ends
                // even if the registry drops it meanwhile.
                auto shared = lists();
                auto fetching = shared->fetchEmployeeList(
                    EmployeeListQuery{.listType = QStringLiteral("jobcard_list")});
                co_await std::move(fetching);
            };
            auto employees = []() -> platform::state::RxList<EmployeeListData>* {
                // The pointer leads into the list controller, which this call does not keep alive;
                // it holds only as long as the registry keeps that controller.
                return &lists()->employeeList;
            };
            // selection() is evaluated inside this factory, so the registry's put is entered a
            // second time before the outer call has returned.
            return std::make_shared<GenericManageCommissionController>(reload, employees,
                                                                       selection());
        },
        QString(), true);
}

std::shared_ptr<GeneralManageCommissionController> CommissionRegistration::generalController() {
    return platform::state::Registry::instance().put<GeneralManageCommissionController>(
        [] { return std::make_shared<GeneralManageCommissionController>(); }, QString(), true);
}

} // namespace corvane
