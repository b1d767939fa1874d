#include "corvane/models/entity/dashboard_shop_product_list_items_shop_details_images.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& DashboardShopProductListItemsShopDetailsImages::modelSpec() {
    using M = DashboardShopProductListItemsShopDetailsImages;
    static const ModelSpec spec = ModelBuilder<M>("DashboardShopProductListItemsShopDetailsImages")
                                      .field(&M::id, "id", rules::lenientInteger)
                                      .field(&M::imageUrl, "image_url", rules::anyAsText)
                                      .field(&M::status, "status", rules::anyAsText)
                                      .noToString()
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(DashboardShopProductListItemsShopDetailsImages)

} // namespace corvane
