#include "corvane/models/entity/shop_product_type_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& ShopProductTypeListEntity::modelSpec() {
    using M = ShopProductTypeListEntity;
    static const ModelSpec spec =
        ModelBuilder<M>("ShopProductTypeListEntity")
            .field(&M::status, "status", rules::numberAsInteger)
            .records(&M::productType, "product_type", rules::recordListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(ShopProductTypeListEntity)

} // namespace corvane
