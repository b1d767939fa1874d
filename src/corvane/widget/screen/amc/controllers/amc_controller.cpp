#include "corvane/widget/screen/amc/controllers/amc_controller.h"

namespace corvane {

void AmcController::clearForm() {
    planNameController.clear();
    isNamePrefilled = false;
}

void AmcController::prefillName(const QString& name) {
    if (name.isEmpty())
        return;
    planNameController.setText(name);
    isNamePrefilled = true;
}

} // namespace corvane
