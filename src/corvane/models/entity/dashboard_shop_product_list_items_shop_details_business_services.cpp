#include "corvane/models/entity/dashboard_shop_product_list_items_shop_details_business_services.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& DashboardShopProductListItemsShopDetailsBusinessServices::modelSpec() {
    using M = DashboardShopProductListItemsShopDetailsBusinessServices;
    static const ModelSpec spec =
        ModelBuilder<M>("DashboardShopProductListItemsShopDetailsBusinessServices")
            .field(&M::id, "id", rules::lenientInteger)
            .field(&M::serviceId, "service_id", rules::anyAsText)
            .field(&M::serviceName, "service_name", rules::anyAsText)
            .noToString()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(DashboardShopProductListItemsShopDetailsBusinessServices)

} // namespace corvane
