// A spare part used on a job card. The name may come as "product_name" and is written as
// "name"; the quantity is held as sent (number or text); the price keeps its paise.
#pragma once

#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_jobsheet_product_employee_commission.h"
#include "platform/json/model.h"

namespace corvane {

struct GarageShopCustomerEmployeeReminderJobCardListDataJobsheetProduct final {
    std::optional<qint64> productId{};
    std::optional<QString> name{};
    std::optional<double> price{};
    std::optional<platform::json::Json> quantity{};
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
        QList<GarageShopCustomerEmployeeReminderJobCardListDataJobsheetProductEmployeeCommission>>
        employeeCommission{};

    VELKORA_MODEL(GarageShopCustomerEmployeeReminderJobCardListDataJobsheetProduct);
};

} // namespace corvane
