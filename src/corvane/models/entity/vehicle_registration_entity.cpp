#include "corvane/models/entity/vehicle_registration_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& VehicleRegistrationEntity::modelSpec() {
    using M = VehicleRegistrationEntity;
    static const ModelSpec spec = ModelBuilder<M>("VehicleRegistrationEntity")
                                      .field(&M::message, "message", rules::anyAsText)
                                      .field(&M::status, "status", rules::numberAsInteger)
                                      .record(&M::vehicle, "vehicle", rules::recordOrNull)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(VehicleRegistrationEntity)

} // namespace corvane
