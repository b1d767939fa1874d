// The answer of "step2_resendotp", a new e-mail code. Its text form hides the token and codes.
#pragma once

#include "corvane/models/entity/email_resend_otp_user.h"
#include "platform/json/model.h"

namespace corvane {

struct EmailResendOtpEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<EmailResendOtpUser> user{};

    VELKORA_MODEL(EmailResendOtpEntity);
};

} // namespace corvane
