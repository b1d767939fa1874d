// The answer of "step1", the phone number step of sign-in.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct LoginEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<qint64> userId{};

    VELKORA_MODEL(LoginEntity);
};

} // namespace corvane
