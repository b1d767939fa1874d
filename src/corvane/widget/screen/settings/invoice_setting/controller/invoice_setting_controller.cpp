#include "corvane/widget/screen/settings/invoice_setting/controller/invoice_setting_controller.h"

namespace corvane {

InvoiceSettingController::InvoiceSettingController(QObject* parent)
    : Controller(parent) {}

} // namespace corvane
