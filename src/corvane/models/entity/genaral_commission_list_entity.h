// The general commission that applies to all employees ("general_commission_list"): one
// setting per service and per product. Commissions keep their paise.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// A general service commission; "product_id" is kept as sent.
struct GenaralCommissionListServiceCommission final {
    std::optional<qint64> id{};
    std::optional<qint64> profileId{};
    std::optional<qint64> serviceId{};
    std::optional<platform::json::Json> productId{};
    std::optional<double> commission{};
    std::optional<QString> serviceName{};

    VELKORA_MODEL(GenaralCommissionListServiceCommission);
};

// A general product commission; "service_id" is kept as sent.
struct GenaralCommissionListProductCommission final {
    std::optional<qint64> id{};
    std::optional<qint64> profileId{};
    std::optional<platform::json::Json> serviceId{};
    std::optional<qint64> productId{};
    std::optional<double> commission{};
    std::optional<QString> name{};
    std::optional<QString> quantity{};

    VELKORA_MODEL(GenaralCommissionListProductCommission);
};

struct GenaralCommissionListEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<QList<GenaralCommissionListServiceCommission>> serviceCommission{};
    std::optional<QList<GenaralCommissionListProductCommission>> productCommission{};

    VELKORA_MODEL(GenaralCommissionListEntity);
};

} // namespace corvane
