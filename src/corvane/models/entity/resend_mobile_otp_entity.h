// The answer of "step1_resendotp", a new sign-in code by SMS.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct ResendMobileOtpEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<qint64> userId{};

    VELKORA_MODEL(ResendMobileOtpEntity);
};

} // namespace corvane
