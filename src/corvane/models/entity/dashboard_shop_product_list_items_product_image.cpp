#include "corvane/models/entity/dashboard_shop_product_list_items_product_image.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& DashboardShopProductListItemsProductImage::modelSpec() {
    using M = DashboardShopProductListItemsProductImage;
    static const ModelSpec spec = ModelBuilder<M>("DashboardShopProductListItemsProductImage")
                                      .field(&M::id, "id", rules::lenientInteger)
                                      .field(&M::imageUrl, "image_url", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(DashboardShopProductListItemsProductImage)

} // namespace corvane
