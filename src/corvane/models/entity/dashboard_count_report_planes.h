// Registrations of one plan with the plan's total amount in rupees (paise kept).
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct DashboardCountReportPlanes final {
    std::optional<QString> name{};
    std::optional<qint64> count{};
    std::optional<double> amountTotal{};

    VELKORA_MODEL(DashboardCountReportPlanes);
};

} // namespace corvane
