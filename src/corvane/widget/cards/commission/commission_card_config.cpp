#include "corvane/widget/cards/commission/commission_card_config.h"

#include "platform/state/rx.h"

namespace corvane {

platform::state::Rx<bool>* commissionCardFlagDefault() {
    // Watched or read by the cards built without a flag of their own; nothing ever sets it.
    static platform::state::Rx<bool> hidden(true);
    return &hidden;
}

QString commissionCardStatus(const std::optional<QString>& status) {
    return status ? *status : QStringLiteral("Unknown");
}

} // namespace corvane
