#include "corvane/models/login_device_list_response.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& LoginDeviceListResponse::modelSpec() {
    using M = LoginDeviceListResponse;
    static const ModelSpec spec = ModelBuilder<M>("LoginDeviceListResponse")
                                      .field(&M::status, "status", rules::integerOrNull)
                                      .orDefault(0)
                                      .field(&M::message, "message", rules::textOrNull)
                                      .orDefault("")
                                      .records(&M::data, "data", rules::recordListOrEmpty)
                                      .noToString()
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(LoginDeviceListResponse)

} // namespace corvane
