// The answer of "logout". Its text form hides the token and codes.
#pragma once

#include "corvane/models/entity/logout_user.h"
#include "platform/json/model.h"

namespace corvane {

struct LogoutEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<LogoutUser> user{};

    VELKORA_MODEL(LogoutEntity);
};

} // namespace corvane
