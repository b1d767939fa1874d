// The answer of "shop_product_type_list": the shop's product types.
#pragma once

#include "corvane/models/entity/shop_product_type_list_product_type.h"
#include "platform/json/model.h"

namespace corvane {

struct ShopProductTypeListEntity final {
    std::optional<qint64> status{};
    std::optional<QList<ShopProductTypeListProductType>> productType{};

    VELKORA_MODEL(ShopProductTypeListEntity);
};

} // namespace corvane
