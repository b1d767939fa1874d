// One signed-in session of the user; `id` is what "logout_device" takes as "session_id". Strict:
// members are never null and a value of another kind fails the read.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct LoginDevice final {
    std::optional<qint64> id{};
    std::optional<qint64> userId{};
    std::optional<QString> deviceName{};
    std::optional<QString> lastActive{};

    VELKORA_MODEL(LoginDevice);
};

} // namespace corvane
