// The answer of "verifyemail": the checked e-mail code, the registration step, the role and the
// user record. Its text form hides the token and codes.
#pragma once

#include "corvane/models/entity/email_verified_user.h"
#include "platform/json/model.h"

namespace corvane {

struct EmailVerifiedEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<qint64> registerStep{};
    std::optional<QString> loginType{};
    std::optional<EmailVerifiedUser> user{};

    VELKORA_MODEL(EmailVerifiedEntity);
};

} // namespace corvane
