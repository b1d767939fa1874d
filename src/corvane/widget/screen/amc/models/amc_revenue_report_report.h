// The business's AMC revenue figures, the "report" of the "amc_revenue_report" answer. Amounts
// are whole rupees.
#pragma once

#include "corvane/widget/screen/amc/models/amc_revenue_report_report_plan_wise_revenue.h"
#include "platform/json/model.h"

namespace corvane {

struct AmcRevenueReportReport final {
    std::optional<qint64> totalRevenue{};
    std::optional<qint64> totalSubscriptions{};
    std::optional<qint64> activeSubscriptions{};
    std::optional<qint64> expiredSubscriptions{};
    std::optional<QList<AmcRevenueReportReportPlanWiseRevenue>> planWiseRevenue{};

    VELKORA_MODEL(AmcRevenueReportReport);
};

} // namespace corvane
