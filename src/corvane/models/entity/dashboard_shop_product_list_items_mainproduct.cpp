#include "corvane/models/entity/dashboard_shop_product_list_items_mainproduct.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& DashboardShopProductListItemsMainproduct::modelSpec() {
    using M = DashboardShopProductListItemsMainproduct;
    static const ModelSpec spec =
        ModelBuilder<M>("DashboardShopProductListItemsMainproduct")
            .field(&M::id, "id", rules::lenientInteger)
            .field(&M::sequence, "sequence", rules::lenientInteger)
            .field(&M::name, "name", rules::anyAsText)
            .field(&M::subCategoryId, "sub_category_id", rules::lenientInteger)
            .field(&M::status, "status", rules::anyAsText)
            .field(&M::createdBy, "created_by", rules::anyAsText)
            .field(&M::updatedBy, "updated_by", rules::rawValue)
            .field(&M::createdDevice, "created_device", rules::anyAsText)
            .field(&M::createdPlatform, "created_platform", rules::anyAsText)
            .field(&M::updateDevice, "update_device", rules::rawValue)
            .field(&M::updatePlatform, "update_platform", rules::rawValue)
            .field(&M::createdAt, "created_at", rules::anyAsText)
            .field(&M::updatedAt, "updated_at", rules::anyAsText)
            .field(&M::deletedAt, "deleted_at", rules::rawValue)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(DashboardShopProductListItemsMainproduct)

} // namespace corvane
