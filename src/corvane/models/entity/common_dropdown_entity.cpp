/*
 * Maps a dropdown entry for reading only and checks one more key, "image", that has no member to
 * go to.
 */
#include "corvane/models/entity/common_dropdown_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

namespace {

// "image" is checked by the strict text rule and then dropped.
void checkImage(CommonDropdownEntity&, const platform::json::JsonObject& json) {
    // A missing key gives a null pointer and is accepted.
    const platform::json::Json* value = platform::json::find(json, "image");
    if (!value)
        return;
    // The call matters only for its exception; the text is thrown away. A number such as 5 fails,
    // null passes.
    try {
        (void)rules::textOrNull(*value);
    } catch (platform::json::ModelTypeError& error) {
        // Adds the key so that the error tells where the bad value was; the bare throw then passes
        // on this same object.
        error.prependKey("image");
        throw;
    }
}

} // namespace

const ModelSpec& CommonDropdownEntity::modelSpec() {
    using M = CommonDropdownEntity;
    // The custom entry has an empty key and a null last argument, as no member stands behind it.
    static const ModelSpec spec = ModelBuilder<M>("CommonDropdownEntity")
                                      .field(&M::id, "id", rules::integerOrNull)
                                      .field(&M::name, "name", rules::textOrNull)
                                      .field(&M::status, "status", rules::textOrNull)
                                      .custom("", &checkImage, nullptr)
                                      .field(&M::imageUrl, "image_url", rules::textOrNull)
                                      .noToJson()
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE_READ_ONLY(CommonDropdownEntity)

} // namespace corvane
