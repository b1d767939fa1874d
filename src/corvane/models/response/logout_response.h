// The answer of "logout_device". Strict: `status` must be an integer (0 when missing) and `message`
// a text (empty when missing). No text form.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct LogoutResponse final {
    std::optional<qint64> status{};
    std::optional<QString> message{};

    VELKORA_MODEL(LogoutResponse);
};

} // namespace corvane
