// The "vehicle_variant_suggestion" answer: vehicle variants suggested while a variant is typed.
#pragma once

#include "corvane/models/entity/vehicle_variant_v_variant.h"
#include "platform/json/model.h"

namespace corvane {

// Root of the answer. The list comes from "v_variant", or from "v_model" when "v_variant" is
// absent or null, and is written under "v_variant".
struct VehicleVariantEntity final {
    std::optional<qint64> status{};
    std::optional<QList<VehicleVariantVVariant>> vVariant{};

    VELKORA_MODEL(VehicleVariantEntity);
};

} // namespace corvane
