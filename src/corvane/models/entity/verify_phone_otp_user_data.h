// The user record of the phone code check; the access token is read from "userToken", else
// "user_token", and written under "userToken" only. Its text form hides the token and codes.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct VerifyPhoneOtpUserData final {
    std::optional<qint64> id{};
    std::optional<::platform::json::Json> garageUserId{};
    std::optional<QString> username{};
    std::optional<QString> email{};
    std::optional<::platform::json::Json> emailVerifiedAt{};
    std::optional<QString> phoneno{};
    std::optional<QString> countryCode{};
    std::optional<QString> smsCode{};
    std::optional<QString> smsCodeDateTime{};
    std::optional<qint64> registerStatus{};
    std::optional<QString> platform{};
    std::optional<QString> device{};
    std::optional<QString> androidVersion{};
    std::optional<QString> deviceName{};
    std::optional<QString> appVersion{};
    std::optional<qint64> verifySms{};
    std::optional<QString> userToken{};
    std::optional<qint64> verifyEmail{};
    std::optional<QString> verifyEmailAt{};
    std::optional<QString> emailCode{};
    std::optional<QString> emailCodeDateTime{};
    std::optional<QString> signupDate{};
    std::optional<qint64> categoryId{};
    std::optional<qint64> subCategoryId{};
    std::optional<qint64> isBlock{};
    std::optional<::platform::json::Json> blockDate{};
    std::optional<::platform::json::Json> deletedBy{};
    std::optional<::platform::json::Json> deletedById{};
    std::optional<::platform::json::Json> deletedDevice{};
    std::optional<::platform::json::Json> deletedDate{};
    std::optional<::platform::json::Json> createdBy{};
    std::optional<::platform::json::Json> registerBy{};
    std::optional<::platform::json::Json> phoneNoVerifyBy{};
    std::optional<::platform::json::Json> verifyEmailBy{};
    std::optional<::platform::json::Json> categoryVerifiedBy{};
    std::optional<QString> employeeStatus{};
    std::optional<::platform::json::Json> jobTitleId{};
    std::optional<QString> createdAt{};
    std::optional<QString> updatedAt{};
    std::optional<::platform::json::Json> deletedAt{};

    VELKORA_MODEL(VerifyPhoneOtpUserData);
};

} // namespace corvane
