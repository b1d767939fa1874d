/*
 * Maps the AMC type answer, whose list can arrive under either of two keys, and writes it back
 * under both. Reading tries the keys in the order given in the spec; writing runs the spec's
 * fields first and then the writeBothKeys hook.
 */
#include "corvane/widget/screen/amc/models/amc_type_list_response.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::JsonObject;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

namespace {

// The list goes out under both keys, so either kind of reader finds it.
void writeBothKeys(const AmcTypeListResponse&, JsonObject& out) {
    // Copies the finished list, so package_types must already be in the object; that is why this
    // runs as an afterWrite hook.
    out["amc_types"] = out.at("package_types");
}

} // namespace

const ModelSpec& AmcTypeListResponse::modelSpec() {
    using M = AmcTypeListResponse;
    static const ModelSpec spec =
        ModelBuilder<M>("AmcTypeListResponse")
            .field(&M::status, "status", rules::integerOrNull)
            .field(&M::message, "message", rules::textOrNull)
            .records(&M::types, {"package_types", "amc_types"}, rules::recordListOrNull)
            .afterWrite(writeBothKeys)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(AmcTypeListResponse)

} // namespace corvane
