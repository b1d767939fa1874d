// The "gear_typelist" answer: the gear types offered in the vehicle pickers.
#pragma once

#include "corvane/models/entity/gear_type_gear_type.h"
#include "platform/json/model.h"

namespace corvane {

struct GearTypeEntity final {
    std::optional<qint64> status{};
    std::optional<QList<GearTypeGearType>> gearType{};

    VELKORA_MODEL(GearTypeEntity);
};

} // namespace corvane
