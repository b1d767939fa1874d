/*
 * Keeps one process-wide flag, created true on first use, behind a pointer.
 */
#include "corvane/widget/cards/partner/partner_card.h"

#include "platform/state/rx.h"

namespace corvane {

platform::state::Rx<bool>* partnerCardHiddenFlag() {
    static platform::state::Rx<bool> hidden(true);
    return &hidden;
}

} // namespace corvane
