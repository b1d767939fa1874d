#include "corvane/models/entity/shop_product_type_list_product_type.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& ShopProductTypeListProductType::modelSpec() {
    using M = ShopProductTypeListProductType;
    static const ModelSpec spec =
        ModelBuilder<M>("ShopProductTypeListProductType")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::name, "name", rules::anyAsText)
            .field(&M::sequence, "sequence", rules::anyAsText)
            .field(&M::status, "status", rules::anyAsText)
            .field(&M::subCategoryId, "sub_category_id", rules::numberAsInteger)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(ShopProductTypeListProductType)

} // namespace corvane
