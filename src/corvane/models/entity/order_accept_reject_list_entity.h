// The answer of "order_list": a page of orders that customers placed for shop products. Its text
// form hides the customers' tokens.
#pragma once

#include "corvane/models/entity/order_accept_reject_list_orders.h"
#include "platform/json/model.h"

namespace corvane {

struct OrderAcceptRejectListEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<qint64> totalPages{};
    std::optional<QList<OrderAcceptRejectListOrders>> orders{};

    VELKORA_MODEL(OrderAcceptRejectListEntity);
};

} // namespace corvane
