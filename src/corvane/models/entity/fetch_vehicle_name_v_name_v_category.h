// The vehicle category of a suggested vehicle name (under "v_category").
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct FetchVehicleNameVNameVCategory final {
    std::optional<qint64> id{};
    std::optional<QString> name{};

    VELKORA_MODEL(FetchVehicleNameVNameVCategory);
};

} // namespace corvane
