#include "corvane/models/entity/shop_product_category_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& ShopProductCategoryListEntity::modelSpec() {
    using M = ShopProductCategoryListEntity;
    static const ModelSpec spec =
        ModelBuilder<M>("ShopProductCategoryListEntity")
            .field(&M::status, "status", rules::numberAsInteger)
            .records(&M::productType, "product_type", rules::recordListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(ShopProductCategoryListEntity)

} // namespace corvane
