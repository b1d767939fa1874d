// The arithmetic of a voucher: its totals and lines.
#include "corvane/widget/screen/account/controllers/vouchers/generic_entry_controller.h"

namespace corvane {

void GenericEntryController::calculateTotals() {
    if (isCalculating)
        return;
}

void GenericEntryController::calculateJournalTotals() {
    calculateTotals();
}

void GenericEntryController::_syncJournalItemsFromSelection() {}

} // namespace corvane
