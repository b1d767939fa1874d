// The shop's product row that an order refers to, with the catalogue product.
#pragma once

#include "corvane/models/entity/order_accept_reject_list_orders_uproduct_product.h"
#include "platform/json/model.h"

namespace corvane {

struct OrderAcceptRejectListOrdersUproduct final {
    std::optional<qint64> id{};
    std::optional<qint64> profileId{};
    std::optional<::platform::json::Json> employeeId{};
    std::optional<::platform::json::Json> serviceId{};
    std::optional<qint64> productId{};
    std::optional<QString> mrp{};
    std::optional<QString> sellingPrice{};
    std::optional<QString> stockQuantity{};
    std::optional<QString> unitOfMeasure{};
    std::optional<::platform::json::Json> manufacturingYear{};
    std::optional<::platform::json::Json> status{};
    std::optional<QString> appVersion{};
    std::optional<QString> device{};
    std::optional<QString> deviceName{};
    std::optional<QString> androidVersion{};
    std::optional<QString> createdAt{};
    std::optional<QString> updatedAt{};
    std::optional<::platform::json::Json> deletedAt{};
    std::optional<OrderAcceptRejectListOrdersUproductProduct> product{};

    VELKORA_MODEL(OrderAcceptRejectListOrdersUproduct);
};

} // namespace corvane
