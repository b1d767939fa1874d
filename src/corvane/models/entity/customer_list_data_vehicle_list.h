// One vehicle of a customer (elements of "vehicle_list").
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct CustomerListDataVehicleList final {
    std::optional<qint64> vehicleId{};
    std::optional<QString> vehicleNumber{};
    std::optional<QString> vehicleName{};
    std::optional<QString> companyBrand{};
    std::optional<QString> vehicleVariant{};

    VELKORA_MODEL(CustomerListDataVehicleList);
};

} // namespace corvane
