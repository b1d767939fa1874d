// The "number_plate_color_list" answer: the number plate colours offered in the vehicle pickers.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// One number plate colour.
struct NumberPlateColorListNumberPlateColor final {
    std::optional<qint64> id;
    std::optional<QString> name;

    VELKORA_MODEL(NumberPlateColorListNumberPlateColor);
};

struct NumberPlateColorListEntity final {
    std::optional<qint64> status;
    std::optional<QList<NumberPlateColorListNumberPlateColor>> numberPlateColor;

    VELKORA_MODEL(NumberPlateColorListEntity);
};

} // namespace corvane
