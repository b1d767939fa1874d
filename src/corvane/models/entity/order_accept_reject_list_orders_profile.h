// The business profile of the shop that sells an order's product.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct OrderAcceptRejectListOrdersProfile final {
    std::optional<qint64> id{};
    std::optional<::platform::json::Json> mainBranchId{};
    std::optional<qint64> categoryId{};
    std::optional<qint64> subCategoryId{};
    std::optional<::platform::json::Json> jobTitleId{};
    std::optional<QString> businessName{};
    std::optional<QString> slug{};
    std::optional<::platform::json::Json> gstNumber{};
    std::optional<::platform::json::Json> panNumber{};
    std::optional<::platform::json::Json> lightBillNumber{};
    std::optional<::platform::json::Json> businessAddress{};
    std::optional<QString> businessLocation{};
    std::optional<QString> businessCity{};
    std::optional<QString> businessState{};
    std::optional<QString> businessCountry{};
    std::optional<QString> businessLatitude{};
    std::optional<QString> businessLongitude{};
    std::optional<QString> businessCountrycode{};
    std::optional<::platform::json::Json> businessPhoneno{};
    std::optional<QString> businessCountrycode2{};
    std::optional<::platform::json::Json> businessPhoneno2{};
    std::optional<QString> businessCountrycode3{};
    std::optional<::platform::json::Json> businessPhoneno3{};
    std::optional<::platform::json::Json> businessEmail{};
    std::optional<::platform::json::Json> website{};
    std::optional<::platform::json::Json> aboutBusiness{};
    std::optional<::platform::json::Json> gstVerificationStatus{};
    std::optional<::platform::json::Json> salesmanId{};
    std::optional<qint64> approve{};
    std::optional<qint64> withOutOtpAdd{};
    std::optional<QString> appVersion{};
    std::optional<QString> device{};
    std::optional<QString> deviceName{};
    std::optional<QString> androidVersion{};
    std::optional<::platform::json::Json> createdBy{};
    std::optional<::platform::json::Json> updatedBy{};
    std::optional<QString> createdAt{};
    std::optional<QString> updatedAt{};
    std::optional<::platform::json::Json> deletedAt{};

    VELKORA_MODEL(OrderAcceptRejectListOrdersProfile);
};

} // namespace corvane
