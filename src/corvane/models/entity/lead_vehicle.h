// A vehicle of a lead.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct LeadVehicle final {
    std::optional<QString> vehicleNumber{};
    std::optional<QString> vehicleName{};
    std::optional<QString> companyBrand{};
    std::optional<QString> vehicleVariant{};

    VELKORA_MODEL(LeadVehicle);
};

} // namespace corvane
