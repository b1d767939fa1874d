// The answer of "step2", the e-mail step of sign-up. Its text form hides the token and codes.
#pragma once

#include "corvane/models/entity/email_send_otp_user.h"
#include "platform/json/model.h"

namespace corvane {

struct EmailSendOtpEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<EmailSendOtpUser> user{};

    VELKORA_MODEL(EmailSendOtpEntity);
};

} // namespace corvane
