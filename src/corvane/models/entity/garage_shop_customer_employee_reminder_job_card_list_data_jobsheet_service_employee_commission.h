// One employee's commission on a service of a job card. The commission is an
// amount in rupees and keeps its paise.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct GarageShopCustomerEmployeeReminderJobCardListDataJobsheetServiceEmployeeCommission final {
    std::optional<qint64> employeeId{};
    std::optional<QString> employeeName{};
    std::optional<qint64> serviceId{};
    std::optional<double> commission{};
    std::optional<qint64> isCheck{};
    std::optional<bool> isCheckDisabled{};

    VELKORA_MODEL(
        GarageShopCustomerEmployeeReminderJobCardListDataJobsheetServiceEmployeeCommission);
};

} // namespace corvane
