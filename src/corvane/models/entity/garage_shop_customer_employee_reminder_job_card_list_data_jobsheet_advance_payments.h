// An advance paid against a job card. The amount keeps its paise.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct GarageShopCustomerEmployeeReminderJobCardListDataJobsheetAdvancePayments final {
    std::optional<qint64> id{};
    std::optional<qint64> accountId{};
    std::optional<QString> paymentType{};
    std::optional<QString> paymentBy{};
    std::optional<double> paymentAmount{};
    std::optional<platform::json::Json> paymentNote{};
    std::optional<QString> paymentDate{};

    VELKORA_MODEL(GarageShopCustomerEmployeeReminderJobCardListDataJobsheetAdvancePayments);
};

} // namespace corvane
