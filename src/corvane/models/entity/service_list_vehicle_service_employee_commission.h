// One employee's commission on a service (elements of "employee_commission").
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct ServiceListVehicleServiceEmployeeCommission final {
    std::optional<qint64> id{};
    std::optional<qint64> employeeId{};
    std::optional<QString> employeeName{};
    std::optional<QString> commission{};

    VELKORA_MODEL(ServiceListVehicleServiceEmployeeCommission);
};

} // namespace corvane
