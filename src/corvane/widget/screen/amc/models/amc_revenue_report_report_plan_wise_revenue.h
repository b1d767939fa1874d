// One plan's share of the AMC revenue, an element of the report's "plan_wise_revenue".
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct AmcRevenueReportReportPlanWiseRevenue final {
    std::optional<QString> planName{};
    // Whole rupees.
    std::optional<qint64> revenue{};
    // How many times the plan was sold.
    std::optional<qint64> count{};

    VELKORA_MODEL(AmcRevenueReportReportPlanWiseRevenue);
};

} // namespace corvane
