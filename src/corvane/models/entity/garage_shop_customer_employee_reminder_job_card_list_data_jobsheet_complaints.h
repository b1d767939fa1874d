// A complaint of the customer on a job card (an element of "jobsheet_complaint").
// "is_disabled" must be a boolean or null, else the whole answer fails.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct GarageShopCustomerEmployeeReminderJobCardListDataJobsheetComplaints final {
    std::optional<qint64> id{};
    std::optional<qint64> complaintId{};
    std::optional<QString> complaintName{};
    std::optional<bool> isDisabled{};
    std::optional<qint64> isCheck{};

    VELKORA_MODEL(GarageShopCustomerEmployeeReminderJobCardListDataJobsheetComplaints);
};

} // namespace corvane
