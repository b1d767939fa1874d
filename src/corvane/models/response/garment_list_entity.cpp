#include "corvane/models/response/garment_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& GarmentListEntity::modelSpec() {
    using M = GarmentListEntity;
    static const ModelSpec spec =
        ModelBuilder<M>("GarmentListEntity")
            .field(&M::id, "id", rules::integerOrNull)
            .field(&M::name, "name", rules::textOrNull)
            .field(&M::profileId, "profile_id", rules::integerOrNull)
            .field(&M::status, "status", rules::textOrNull)
            .field(&M::image, "image", rules::textOrNull)
            .field(&M::ownerTag, "owner_tag", rules::textOrNull)
            .field(&M::price, "price", rules::anyAsText)
            .field(&M::quantity, "quantity", rules::anyAsText)
            .field(&M::imageUrl, "image_url", rules::textOrNull)
            .field(&M::fabricTypeId, "fabric_type_id", rules::integerOrNull)
            .field(&M::fabricTypeName, "fabric_type_name", rules::textOrNull)
            .field(&M::serviceTypeId, "service_type_id", rules::integerOrNull)
            .field(&M::serviceTypeName, "service_type_name", rules::textOrNull)
            .field(&M::colorId, "color_id", rules::integerOrNull)
            .field(&M::colorName, "color_name", rules::textOrNull)
            .field(&M::hasPrice, "has_price", rules::integerOrNull)
            .noToString()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GarmentListEntity)

} // namespace corvane
