#include "corvane/models/response/color_list_response.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& ColorListResponse::modelSpec() {
    using M = ColorListResponse;
    static const ModelSpec spec =
        ModelBuilder<M>("ColorListResponse")
            .field(&M::status, "status", rules::integerOrNull)
            .records(&M::data, "data", rules::recordListOrEmpty)
            .afterWrite([](const M& m, platform::json::JsonObject& out) {
                // The colour list is always written as a list, also for a response built in
                // code without one.
                if (!m.data)
                    out.insert_or_assign("data", platform::json::JsonArray());
            })
            .noToString()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(ColorListResponse)

} // namespace corvane
