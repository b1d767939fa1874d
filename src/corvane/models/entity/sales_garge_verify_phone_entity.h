// The answer that confirms a business owner's mobile number with an OTP ("verify_phone",
// "verify_mobile_otp").
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct SalesGargeVerifyPhoneEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<::platform::json::Json> emailVerifyed{};
    std::optional<qint64> registerStep{};
    std::optional<qint64> userId{};

    VELKORA_MODEL(SalesGargeVerifyPhoneEntity);
};

} // namespace corvane
