// One gear type.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct GearTypeGearType final {
    std::optional<qint64> id{};
    std::optional<QString> name{};

    VELKORA_MODEL(GearTypeGearType);
};

} // namespace corvane
