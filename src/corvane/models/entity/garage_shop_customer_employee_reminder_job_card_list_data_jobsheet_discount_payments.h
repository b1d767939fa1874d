// A discount given on a job card; the payment row without an account. The amount
// keeps its paise.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct GarageShopCustomerEmployeeReminderJobCardListDataJobsheetDiscountPayments final {
    std::optional<qint64> id{};
    std::optional<QString> paymentType{};
    std::optional<QString> paymentBy{};
    std::optional<double> paymentAmount{};
    std::optional<platform::json::Json> paymentNote{};
    std::optional<QString> paymentDate{};

    VELKORA_MODEL(GarageShopCustomerEmployeeReminderJobCardListDataJobsheetDiscountPayments);
};

} // namespace corvane
