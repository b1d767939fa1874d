// The account of the customer who placed an order. The answer's access token and one-time codes are
// not kept; the text form hides the push token.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct OrderAcceptRejectListOrdersUser final {
    std::optional<qint64> id{};
    std::optional<qint64> bussinessProfileId{};
    std::optional<qint64> mainBranch{};
    std::optional<QString> fcmToken{};
    std::optional<QString> username{};
    std::optional<QString> countryCode{};
    std::optional<QString> phoneno{};
    std::optional<QString> smsCodeDateTime{};
    std::optional<QString> email{};
    std::optional<QString> emailCodeDateTime{};
    std::optional<qint64> verifySms{};
    std::optional<qint64> verifyEmail{};
    std::optional<QString> verifyEmailAt{};
    std::optional<QString> signupDate{};
    std::optional<qint64> isBlock{};
    std::optional<::platform::json::Json> blockDate{};
    std::optional<qint64> registerStatus{};
    std::optional<::platform::json::Json> phoneNoVerifyBy{};
    std::optional<::platform::json::Json> verifyEmailBy{};
    std::optional<::platform::json::Json> categoryVerifiedBy{};
    std::optional<QString> categoryVerifiedAt{};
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

    VELKORA_MODEL(OrderAcceptRejectListOrdersUser);
};

} // namespace corvane
