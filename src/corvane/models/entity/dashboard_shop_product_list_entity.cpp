#include "corvane/models/entity/dashboard_shop_product_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& DashboardShopProductListEntity::modelSpec() {
    using M = DashboardShopProductListEntity;
    static const ModelSpec spec =
        ModelBuilder<M>("DashboardShopProductListEntity")
            .field(&M::status, "status", rules::lenientInteger)
            .field(&M::message, "message", rules::anyAsText)
            .field(&M::totalPages, {"totalPages", "total_page"}, rules::lenientInteger)
            .records(&M::items, {"items", "products"}, rules::recordListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(DashboardShopProductListEntity)

} // namespace corvane
