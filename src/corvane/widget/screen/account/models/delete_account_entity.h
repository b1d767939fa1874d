// The answer of the account deletion ("deletemyaccount"): `success` true means done.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct DeleteAccountEntity final {
    std::optional<bool> success{};
    std::optional<QString> message{};

    VELKORA_MODEL(DeleteAccountEntity);
};

} // namespace corvane
