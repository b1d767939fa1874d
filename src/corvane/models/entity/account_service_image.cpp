/*
 * Maps one picture of a catalogue item between JSON and its struct through a single field table.
 */
#include "corvane/models/entity/account_service_image.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& AccountServiceImage::modelSpec() {
    using M = AccountServiceImage;
    // Created once, on the first call. The picture's address is accepted under "image_url" or
    // "image", and `imageUrl` stays optional.
    static const ModelSpec spec = ModelBuilder<M>("AccountServiceImage")
                                      .field(&M::id, "id", rules::tolerantInteger)
                                      .field(&M::imageUrl, {"image_url", "image"}, rules::anyAsText)
                                      .noToString()
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(AccountServiceImage)

} // namespace corvane
