// How every commission screen finds or registers its controllers, so that the per-employee and
// the general commission share one selection controller for the account:
//
//     const auto controller = CommissionRegistration::employeeController();
//     const auto general = CommissionRegistration::generalController();
//
// The first registration of each wins; logout removes all three.
#pragma once

#include <memory>

namespace corvane {

class GeneralManageCommissionController;
class GenericManageCommissionController;
class ServiceSelectionControllerInterface;

class CommissionRegistration final {
public:
    CommissionRegistration() = delete;

    // The shared selection controller, registered permanently under
    // ServiceSelectionControllerInterface when none is.
    static std::shared_ptr<ServiceSelectionControllerInterface> selection();
    // The per-employee commission controller, registered permanently when none is. Its employee
    // reload and list read the registered shared list controller at each call.
    static std::shared_ptr<GenericManageCommissionController> employeeController();
    // The general commission controller, registered permanently when none is.
    static std::shared_ptr<GeneralManageCommissionController> generalController();
};

} // namespace corvane
