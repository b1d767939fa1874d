// The user record of the e-mail step. Its text form hides the token and codes.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct EmailSendOtpUser final {
    std::optional<qint64> id{};
    std::optional<QString> username{};
    std::optional<QString> email{};
    std::optional<::platform::json::Json> emailVerifiedAt{};
    std::optional<QString> phoneno{};
    std::optional<QString> countryCode{};
    std::optional<QString> smsCode{};
    std::optional<QString> smsCodeDateTime{};
    std::optional<qint64> registerStatus{};
    std::optional<::platform::json::Json> platform{};
    std::optional<QString> device{};
    std::optional<QString> androidVersion{};
    std::optional<QString> deviceName{};
    std::optional<QString> appVersion{};
    std::optional<qint64> verifySms{};
    std::optional<QString> userToken{};
    std::optional<qint64> verifyEmail{};
    std::optional<::platform::json::Json> verifyEmailAt{};
    std::optional<qint64> emailCode{};
    std::optional<QString> emailCodeDateTime{};
    std::optional<QString> signupDate{};
    std::optional<qint64> isBlock{};
    std::optional<::platform::json::Json> blockDate{};
    std::optional<::platform::json::Json> deletedBy{};
    std::optional<::platform::json::Json> deletedById{};
    std::optional<::platform::json::Json> deletedDevice{};
    std::optional<::platform::json::Json> deletedDate{};
    std::optional<QString> createdAt{};
    std::optional<QString> updatedAt{};
    std::optional<::platform::json::Json> deletedAt{};

    VELKORA_MODEL(EmailSendOtpUser);
};

} // namespace corvane
