/*
 * Maps the plan list answer in two layers: status and message are plain fields, and plans is bound
 * with records(), so its elements are read by the spec of AmcListPlans. The spec is built once, on
 * the first call.
 */
#include "corvane/widget/screen/amc/models/amc_list_response.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& AmcListResponse::modelSpec() {
    using M = AmcListResponse;
    static const ModelSpec spec = ModelBuilder<M>("AmcListResponse")
                                      .field(&M::status, "status", rules::integerOrNull)
                                      .field(&M::message, "message", rules::textOrNull)
                                      .records(&M::plans, "plans", rules::recordListOrNull)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(AmcListResponse)

} // namespace corvane
