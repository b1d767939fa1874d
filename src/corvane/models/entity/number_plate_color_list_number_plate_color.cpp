#include "corvane/models/entity/number_plate_color_list_number_plate_color.h"

#include "corvane/models/entity/vehicle_master_spec.h"

namespace corvane {

using platform::json::ModelSpec;

const ModelSpec& NumberPlateColorListNumberPlateColor::modelSpec() {
    static const ModelSpec spec =
        idNameRowSpec<NumberPlateColorListNumberPlateColor>("NumberPlateColorListNumberPlateColor");
    return spec;
}
VELKORA_MODEL_DEFINE(NumberPlateColorListNumberPlateColor)

} // namespace corvane
