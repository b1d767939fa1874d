#include "corvane/models/response/logout_response.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& LogoutResponse::modelSpec() {
    using M = LogoutResponse;
    static const ModelSpec spec = ModelBuilder<M>("LogoutResponse")
                                      .field(&M::status, "status", rules::integerOrNull)
                                      .orDefault(0)
                                      .field(&M::message, "message", rules::textOrNull)
                                      .orDefault("")
                                      .noToString()
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(LogoutResponse)

} // namespace corvane
