// An employee assigned to a job card with the commission earned and the bill amount it
// is counted on; both amounts keep their paise.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct GarageShopCustomerEmployeeReminderJobCardListDataAssigneemployee final {
    std::optional<qint64> employeeId{};
    std::optional<QString> employeeName{};
    std::optional<double> commission{};
    std::optional<double> billAmount{};

    VELKORA_MODEL(GarageShopCustomerEmployeeReminderJobCardListDataAssigneemployee);
};

} // namespace corvane
