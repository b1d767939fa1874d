// One employee's commission on a spare part.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct VehicleProductListVehicleProductsEmployeeCommission final {
    std::optional<qint64> id{};
    std::optional<qint64> employeeId{};
    std::optional<QString> employeeName{};
    std::optional<QString> commission{};

    VELKORA_MODEL(VehicleProductListVehicleProductsEmployeeCommission);
};

} // namespace corvane
