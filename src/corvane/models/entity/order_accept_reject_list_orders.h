// One order: ids, status word, display name, SKU and prices (from the order, else from its total or
// its first line), the customer's and the shop's contact data, the shop product, the customer's
// account and the shop's profile. The lines under "order_items" are read but not kept. Amounts keep
// their paise. Its text form hides the customer's tokens.
#pragma once

#include "corvane/models/entity/order_accept_reject_list_orders_profile.h"
#include "corvane/models/entity/order_accept_reject_list_orders_uproduct.h"
#include "corvane/models/entity/order_accept_reject_list_orders_user.h"
#include "platform/json/model.h"

namespace corvane {

struct OrderAcceptRejectListOrders final {
    std::optional<qint64> id{};
    std::optional<qint64> productId{};
    std::optional<qint64> shopId{};
    std::optional<qint64> userId{};
    std::optional<qint64> profileId{};
    std::optional<QString> status{};
    std::optional<::platform::json::Json> appVersion{};
    std::optional<::platform::json::Json> device{};
    std::optional<::platform::json::Json> deviceName{};
    std::optional<::platform::json::Json> androidVersion{};
    std::optional<QString> createdAt{};
    std::optional<QString> updatedAt{};
    std::optional<::platform::json::Json> deletedAt{};
    std::optional<QString> name{};
    std::optional<QString> skuItemCodeBarcode{};
    std::optional<double> mrp{};
    std::optional<::platform::json::Json> sellingPrice{};
    std::optional<::platform::json::Json> warranty{};
    std::optional<QString> username{};
    std::optional<QString> countryCode{};
    std::optional<::platform::json::Json> phone{};
    std::optional<QString> businessName{};
    std::optional<QString> businessCountrycode{};
    std::optional<QString> businessPhoneno{};
    std::optional<QString> timeAgo{};
    std::optional<OrderAcceptRejectListOrdersUproduct> uproduct{};
    std::optional<OrderAcceptRejectListOrdersUser> user{};
    std::optional<OrderAcceptRejectListOrdersProfile> profile{};

    VELKORA_MODEL(OrderAcceptRejectListOrders);
};

} // namespace corvane
