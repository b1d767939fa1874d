// A garment of a laundry job card. Its name is read from "garment_name", else "name", and
// written as "name".
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct GarageShopCustomerEmployeeReminderJobCardListDataJobsheetGarment final {
    std::optional<qint64> garmentId{};
    std::optional<QString> name{};
    std::optional<qint64> serviceTypeId{};
    std::optional<QString> serviceTypeName{};
    std::optional<qint64> fabricTypeId{};
    std::optional<QString> fabricTypeName{};
    std::optional<qint64> colorId{};
    std::optional<QString> colorName{};
    std::optional<qint64> quantity{};
    std::optional<double> price{};
    std::optional<double> totalAmount{};
    std::optional<double> taxableAmount{};
    std::optional<double> gstTax{};
    std::optional<double> sgstPercentage{};
    std::optional<double> cgstPercentage{};
    std::optional<double> igstPercentage{};
    std::optional<double> cgstAmount{};
    std::optional<double> sgstAmount{};
    std::optional<double> igstAmount{};
    std::optional<qint64> isGst{};

    VELKORA_MODEL(GarageShopCustomerEmployeeReminderJobCardListDataJobsheetGarment);
};

} // namespace corvane
