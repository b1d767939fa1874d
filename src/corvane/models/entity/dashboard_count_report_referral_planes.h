// Referral registrations of one plan with the total amount in rupees (paise kept).
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct DashboardCountReportReferralPlanes final {
    std::optional<QString> name{};
    std::optional<qint64> count{};
    std::optional<double> amountTotal{};

    VELKORA_MODEL(DashboardCountReportReferralPlanes);
};

} // namespace corvane
