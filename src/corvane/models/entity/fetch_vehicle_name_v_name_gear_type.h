// The gear type of a suggested vehicle name (under "gear_type").
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct FetchVehicleNameVNameGearType final {
    std::optional<qint64> id{};
    std::optional<QString> name{};

    VELKORA_MODEL(FetchVehicleNameVNameGearType);
};

} // namespace corvane
