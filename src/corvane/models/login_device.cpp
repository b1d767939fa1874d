#include "corvane/models/login_device.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& LoginDevice::modelSpec() {
    using M = LoginDevice;
    static const ModelSpec spec = ModelBuilder<M>("LoginDevice")
                                      .field(&M::id, "id", rules::integerOrNull)
                                      .orDefault(0)
                                      .field(&M::userId, "user_id", rules::integerOrNull)
                                      .orDefault(0)
                                      .field(&M::deviceName, "device_name", rules::textOrNull)
                                      .orDefault("")
                                      .field(&M::lastActive, "last_active", rules::textOrNull)
                                      .orDefault("")
                                      .noToString()
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(LoginDevice)

} // namespace corvane
