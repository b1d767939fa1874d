// The answer of "product_category_list": the shop's product categories (under "product_type").
#pragma once

#include "corvane/models/entity/shop_product_category_list_product_type.h"
#include "platform/json/model.h"

namespace corvane {

struct ShopProductCategoryListEntity final {
    std::optional<qint64> status{};
    std::optional<QList<ShopProductCategoryListProductType>> productType{};

    VELKORA_MODEL(ShopProductCategoryListEntity);
};

} // namespace corvane
