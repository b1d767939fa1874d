// A service done on a job card, with its price, GST breakdown and the employees earning a
// commission on it. The price keeps its paise.
#pragma once

#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_jobsheet_service_employee_commission.h"
#include "platform/json/model.h"

namespace corvane {

struct GarageShopCustomerEmployeeReminderJobCardListDataJobsheetService final {
    std::optional<qint64> serviceId{};
    std::optional<QString> serviceName{};
    std::optional<double> price{};
    std::optional<double> taxableAmount{};
    std::optional<double> gstTax{};
    std::optional<double> sgstPercentage{};
    std::optional<double> cgstPercentage{};
    std::optional<double> igstPercentage{};
    std::optional<double> cgstAmount{};
    std::optional<double> sgstAmount{};
    std::optional<double> igstAmount{};
    std::optional<double> totalAmount{};
    std::optional<qint64> isGst{};
    std::optional<
        QList<GarageShopCustomerEmployeeReminderJobCardListDataJobsheetServiceEmployeeCommission>>
        employeeCommission{};

    VELKORA_MODEL(GarageShopCustomerEmployeeReminderJobCardListDataJobsheetService);
};

} // namespace corvane
