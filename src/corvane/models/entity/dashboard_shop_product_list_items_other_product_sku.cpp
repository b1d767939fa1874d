#include "corvane/models/entity/dashboard_shop_product_list_items_other_product_sku.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& DashboardShopProductListItemsOtherProductSku::modelSpec() {
    using M = DashboardShopProductListItemsOtherProductSku;
    static const ModelSpec spec = ModelBuilder<M>("DashboardShopProductListItemsOtherProductSku")
                                      .field(&M::productName, "product_name", rules::anyAsText)
                                      .field(&M::productSku, "product_sku", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(DashboardShopProductListItemsOtherProductSku)

} // namespace corvane
