// One variant suggestion with the id of the vehicle name it belongs to.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct VehicleVariantVVariant final {
    std::optional<QString> name{};
    std::optional<qint64> vNameId{};

    VELKORA_MODEL(VehicleVariantVVariant);
};

} // namespace corvane
