#include "corvane/models/entity/customer_vehicle_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& CustomerVehicleListEntity::modelSpec() {
    using M = CustomerVehicleListEntity;
    static const ModelSpec spec = ModelBuilder<M>("CustomerVehicleListEntity")
                                      .field(&M::status, "status", rules::numberAsInteger)
                                      .field(&M::message, "message", rules::anyAsText)
                                      .records(&M::vehicle, "vehicle", rules::recordListOrNull)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(CustomerVehicleListEntity)

} // namespace corvane
