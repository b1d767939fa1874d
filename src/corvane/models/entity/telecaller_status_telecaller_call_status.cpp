#include "corvane/models/entity/telecaller_status_telecaller_call_status.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& TelecallerStatusTelecallerCallStatus::modelSpec() {
    using M = TelecallerStatusTelecallerCallStatus;
    static const ModelSpec spec = ModelBuilder<M>("TelecallerStatusTelecallerCallStatus")
                                      .field(&M::id, "id", rules::numberAsInteger)
                                      .field(&M::name, "name", rules::anyAsText)
                                      .field(&M::position, "position", rules::rawValue)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(TelecallerStatusTelecallerCallStatus)

} // namespace corvane
