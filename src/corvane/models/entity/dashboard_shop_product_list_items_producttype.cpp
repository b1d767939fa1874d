#include "corvane/models/entity/dashboard_shop_product_list_items_producttype.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& DashboardShopProductListItemsProducttype::modelSpec() {
    using M = DashboardShopProductListItemsProducttype;
    static const ModelSpec spec =
        ModelBuilder<M>("DashboardShopProductListItemsProducttype")
            .field(&M::id, "id", rules::lenientInteger)
            .field(&M::sequence, "sequence", rules::anyAsText)
            .field(&M::name, "name", rules::anyAsText)
            .field(&M::subCategoryId, "sub_category_id", rules::lenientInteger)
            .field(&M::status, "status", rules::anyAsText)
            .field(&M::createdBy, "created_by", rules::lenientInteger)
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
VELKORA_MODEL_DEFINE(DashboardShopProductListItemsProducttype)

} // namespace corvane
