// The "gear_typelist" answer: the gear types offered in the vehicle pickers.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// One gear type.
struct GearTypeGearType final {
    std::optional<qint64> id;
    std::optional<QString> name;

    VELKORA_MODEL(GearTypeGearType);
};

struct GearTypeEntity final {
    std::optional<qint64> status;
    std::optional<QList<GearTypeGearType>> gearType;

    VELKORA_MODEL(GearTypeEntity);
};

} // namespace corvane
