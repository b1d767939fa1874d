#include "corvane/models/entity/number_plate_color_list_entity.h"

#include "corvane/models/entity/vehicle_master_spec.h"

namespace corvane {

using platform::json::ModelSpec;

const ModelSpec& NumberPlateColorListEntity::modelSpec() {
    static const ModelSpec spec =
        masterRootSpec("NumberPlateColorListEntity", &NumberPlateColorListEntity::numberPlateColor,
                       "number_plate_color");
    return spec;
}
VELKORA_MODEL_DEFINE(NumberPlateColorListEntity)

} // namespace corvane
