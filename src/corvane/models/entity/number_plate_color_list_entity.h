// The "number_plate_color_list" answer: the number plate colours offered in the vehicle pickers.
#pragma once

#include "corvane/models/entity/number_plate_color_list_number_plate_color.h"
#include "platform/json/model.h"

namespace corvane {

struct NumberPlateColorListEntity final {
    std::optional<qint64> status{};
    std::optional<QList<NumberPlateColorListNumberPlateColor>> numberPlateColor{};

    VELKORA_MODEL(NumberPlateColorListEntity);
};

} // namespace corvane
