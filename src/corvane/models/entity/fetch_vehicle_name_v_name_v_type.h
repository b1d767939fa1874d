// The vehicle type of a suggested vehicle name (under "v_type").
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct FetchVehicleNameVNameVType final {
    std::optional<qint64> id{};
    std::optional<QString> name{};

    VELKORA_MODEL(FetchVehicleNameVNameVType);
};

} // namespace corvane
