// The variant of a suggested vehicle name (under "v_variant").
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct FetchVehicleNameVNameVVariant final {
    std::optional<qint64> id{};
    std::optional<QString> name{};

    VELKORA_MODEL(FetchVehicleNameVNameVVariant);
};

} // namespace corvane
