#include "corvane/models/entity/garage_vehicle_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& GarageVehicleListEntity::modelSpec() {
    using M = GarageVehicleListEntity;
    static const ModelSpec spec = ModelBuilder<M>("GarageVehicleListEntity")
                                      .field(&M::status, "status", rules::numberAsInteger)
                                      .field(&M::message, "message", rules::anyAsText)
                                      .records(&M::data, "data", rules::recordListOrNull)
                                      .field(&M::totalPage, "total_page", rules::numberAsInteger)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GarageVehicleListEntity)

} // namespace corvane
