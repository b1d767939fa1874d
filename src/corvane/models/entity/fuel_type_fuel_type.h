// One fuel type.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct FuelTypeFuelType final {
    std::optional<qint64> id{};
    std::optional<QString> name{};

    VELKORA_MODEL(FuelTypeFuelType);
};

} // namespace corvane
