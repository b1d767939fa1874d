#include "corvane/models/entity/vehicle_category_vehicle_category.h"

#include "corvane/models/entity/vehicle_master_spec.h"

namespace corvane {

using platform::json::ModelSpec;

const ModelSpec& VehicleCategoryVehicleCategory::modelSpec() {
    static const ModelSpec spec =
        idNameRowSpec<VehicleCategoryVehicleCategory>("VehicleCategoryVehicleCategory");
    return spec;
}
VELKORA_MODEL_DEFINE(VehicleCategoryVehicleCategory)

} // namespace corvane
