// The answer of "garage_shop_add_update_business_profile" and
// "garage_shop_add_update_with_out_otp": the saved business in the shape of a business list.
#pragma once

#include "corvane/models/entity/sales_garage_update_list_garage.h"
#include "platform/json/model.h"

namespace corvane {

struct SalesGarageUpdateListEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<qint64> totalPage{};
    std::optional<QList<SalesGarageUpdateListGarage>> garage{};

    VELKORA_MODEL(SalesGarageUpdateListEntity);
};

} // namespace corvane
