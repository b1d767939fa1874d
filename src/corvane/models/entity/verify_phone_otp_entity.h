// The answer of "verifyphone": the checked sign-in code, the registration step, the role and the
// user record with the access token. Its text form hides the token and codes.
#pragma once

#include "corvane/models/entity/verify_phone_otp_user_data.h"
#include "platform/json/model.h"

namespace corvane {

struct VerifyPhoneOtpEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<qint64> emailVerifyed{};
    std::optional<qint64> registerStep{};
    std::optional<QString> loginType{};
    std::optional<VerifyPhoneOtpUserData> userData{};

    VELKORA_MODEL(VerifyPhoneOtpEntity);
};

} // namespace corvane
