#include "corvane/models/entity/dashboard_shop_product_list_items_product_specification.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& DashboardShopProductListItemsProductSpecification::modelSpec() {
    using M = DashboardShopProductListItemsProductSpecification;
    static const ModelSpec spec =
        ModelBuilder<M>("DashboardShopProductListItemsProductSpecification")
            .field(&M::id, "id", rules::lenientInteger)
            .field(&M::key, "key", rules::anyAsText)
            .field(&M::value, {"value", "specifications"}, rules::anyAsText)
            .field(&M::specifications, "specifications", rules::anyAsText)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(DashboardShopProductListItemsProductSpecification)

} // namespace corvane
