#include "corvane/models/response/garment_list_response.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& GarmentListResponse::modelSpec() {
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
