// The "amc_revenue_report" answer: the envelope and the business's AMC revenue figures.
#pragma once

#include "corvane/widget/screen/amc/models/amc_revenue_report_report.h"
#include "platform/json/model.h"

namespace corvane {

struct AmcRevenueReportResponse final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    // Null when "report" is missing or null.
    std::optional<AmcRevenueReportReport> report{};

    VELKORA_MODEL(AmcRevenueReportResponse);
};

} // namespace corvane
