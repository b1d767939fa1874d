#include "corvane/models/entity/dashboard_shop_product_list_items_shop_details_partners.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& DashboardShopProductListItemsShopDetailsPartners::modelSpec() {
    using M = DashboardShopProductListItemsShopDetailsPartners;
    static const ModelSpec spec =
        ModelBuilder<M>("DashboardShopProductListItemsShopDetailsPartners")
            .field(&M::id, "id", rules::lenientInteger)
            .field(&M::username, "username", rules::anyAsText)
            .field(&M::countryCode, "countryCode", rules::anyAsText)
            .field(&M::phoneno, "phoneno", rules::anyAsText)
            .noToString()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(DashboardShopProductListItemsShopDetailsPartners)

} // namespace corvane
