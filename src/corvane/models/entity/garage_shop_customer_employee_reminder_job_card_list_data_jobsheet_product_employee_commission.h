// One employee's commission on a spare part of a job card; "service_id" names the
// spare part. The commission is an amount in rupees and keeps its paise.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct GarageShopCustomerEmployeeReminderJobCardListDataJobsheetProductEmployeeCommission final {
    std::optional<qint64> employeeId{};
    std::optional<QString> employeeName{};
    std::optional<qint64> serviceId{};
    std::optional<double> commission{};
    std::optional<qint64> isCheck{};
    std::optional<bool> isCheckDisabled{};

    VELKORA_MODEL(
        GarageShopCustomerEmployeeReminderJobCardListDataJobsheetProductEmployeeCommission);
};

} // namespace corvane
