#include "corvane/models/response/garment_list_response.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& GarmentListEntity::modelSpec()
{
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

const ModelSpec& GarmentListResponse::modelSpec()
{
    using M = GarmentListResponse;
    static const ModelSpec spec =
        ModelBuilder<M>("GarmentListResponse")
            .field(&M::status, "status", rules::integerOrNull)
            .field(&M::message, "message", rules::textOrNull)
            .field(&M::totalPages, "totalPages", rules::integerOrNull)
            .records(&M::garments, "garments", rules::recordListOrEmpty)
            .afterWrite([](const M& m, platform::json::JsonObject& out) {
                // The garment list is always written as a list, also for a response built
                // in code without one.
                if (!m.garments)
                    out.insert_or_assign("garments", platform::json::JsonArray());
            })
            .noToString()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GarmentListResponse)

} // namespace corvane
