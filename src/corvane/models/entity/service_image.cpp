#include "corvane/models/entity/service_image.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& ServiceImage::modelSpec() {
    using M = ServiceImage;
    static const ModelSpec spec = ModelBuilder<M>("ServiceImage")
                                      .field(&M::id, "id", rules::tolerantIntegerWithDecimalText)
                                      .field(&M::imageUrl, "image_url", rules::anyAsText)
                                      .noToString()
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(ServiceImage)

} // namespace corvane
