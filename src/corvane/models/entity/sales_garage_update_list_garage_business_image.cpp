#include "corvane/models/entity/sales_garage_update_list_garage_business_image.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& SalesGarageUpdateListGarageBusinessImage::modelSpec() {
    using M = SalesGarageUpdateListGarageBusinessImage;
    static const ModelSpec spec = ModelBuilder<M>("SalesGarageUpdateListGarageBusinessImage")
                                      .field(&M::id, "id", rules::numberAsInteger)
                                      .field(&M::imageUrl, "image_url", rules::anyAsText)
                                      .field(&M::status, "status", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(SalesGarageUpdateListGarageBusinessImage)

} // namespace corvane
