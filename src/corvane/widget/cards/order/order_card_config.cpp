#include "corvane/widget/cards/order/order_card_config.h"

#include "platform/state/rx.h"

namespace corvane {

platform::state::Rx<bool>* orderCardMeterHidden() {
    // Read by the card when it is built; nothing ever sets it.
    static platform::state::Rx<bool> hidden(true);
    return &hidden;
}

} // namespace corvane
