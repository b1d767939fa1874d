// The user record of the e-mail code check; the access token is read from "userToken", else
// "user_token", and written under "userToken" only. Its text form hides the token and codes.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct EmailVerifiedUser final {
    std::optional<qint64> id{};
    std::optional<::platform::json::Json> bussinessProfileId{};
    std::optional<::platform::json::Json> mainBranch{};
    std::optional<QString> userToken{};
    std::optional<QString> fcmToken{};
    std::optional<QString> code{};
    std::optional<::platform::json::Json> referralCode{};
    std::optional<qint64> useReferralCode{};
    std::optional<qint64> useReferralPoints{};
    std::optional<QString> username{};
    std::optional<QString> countryCode{};
    std::optional<QString> phoneno{};
    std::optional<QString> smsCode{};
    std::optional<QString> smsCodeDateTime{};
    std::optional<QString> email{};
    std::optional<QString> emailCode{};
    std::optional<QString> emailCodeDateTime{};
    std::optional<qint64> verifySms{};
    std::optional<qint64> verifyEmail{};
    std::optional<QString> verifyEmailAt{};
    std::optional<QString> signupDate{};
    std::optional<qint64> isBlock{};
    std::optional<::platform::json::Json> blockDate{};
    std::optional<::platform::json::Json> rememberToken{};
    std::optional<qint64> registerStatus{};
    std::optional<::platform::json::Json> phoneNoVerifyBy{};
    std::optional<::platform::json::Json> verifyEmailBy{};
    std::optional<::platform::json::Json> categoryVerifiedBy{};
    std::optional<::platform::json::Json> categoryVerifiedAt{};
    std::optional<::platform::json::Json> addBy{};
    std::optional<::platform::json::Json> salesmanId{};
    std::optional<QString> platform{};
    std::optional<QString> appVersion{};
    std::optional<QString> device{};
    std::optional<QString> deviceName{};
    std::optional<QString> androidVersion{};
    std::optional<::platform::json::Json> createdBy{};
    std::optional<::platform::json::Json> updatedBy{};
    std::optional<::platform::json::Json> deletedBy{};
    std::optional<::platform::json::Json> deletedById{};
    std::optional<::platform::json::Json> deletedDevice{};
    std::optional<::platform::json::Json> deletedDate{};
    std::optional<QString> createdAt{};
    std::optional<QString> updatedAt{};
    std::optional<::platform::json::Json> deletedAt{};
    std::optional<::platform::json::Json> bussinessProfile{};

    VELKORA_MODEL(EmailVerifiedUser);
};

} // namespace corvane
