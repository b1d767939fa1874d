#include "corvane/models/entity/sales_garage_add_list_garage_business_image.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& SalesGarageAddListGarageBusinessImage::modelSpec() {
    using M = SalesGarageAddListGarageBusinessImage;
    static const ModelSpec spec = ModelBuilder<M>("SalesGarageAddListGarageBusinessImage")
                                      .field(&M::id, "id", rules::numberAsInteger)
                                      .field(&M::imageUrl, "image_url", rules::anyAsText)
                                      .field(&M::status, "status", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(SalesGarageAddListGarageBusinessImage)

} // namespace corvane
