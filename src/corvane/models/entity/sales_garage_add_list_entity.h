// The business lists of salesmen and customers ("garage_shop_add_list", "garage_shop_nearby_list",
// "garage_shop_with_out_otp_list", "garage_shop_follow_up_list", "user_garage_list",
// "customer_favourite_garage_list"): a page of business records.
#pragma once

#include "corvane/models/entity/sales_garage_add_list_garage.h"
#include "platform/json/model.h"

namespace corvane {

struct SalesGarageAddListEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<qint64> totalPage{};
    std::optional<QList<SalesGarageAddListGarage>> garage{};

    VELKORA_MODEL(SalesGarageAddListEntity);
};

} // namespace corvane
