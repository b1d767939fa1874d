// One number plate colour.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct NumberPlateColorListNumberPlateColor final {
    std::optional<qint64> id{};
    std::optional<QString> name{};

    VELKORA_MODEL(NumberPlateColorListNumberPlateColor);
};

} // namespace corvane
