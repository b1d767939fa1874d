#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"

namespace corvane {

GenericCustomerController::GenericCustomerController(QObject* parent)
    : Controller(parent) {}

} // namespace corvane
