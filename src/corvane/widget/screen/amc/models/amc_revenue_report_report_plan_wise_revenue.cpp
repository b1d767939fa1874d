/*
 * Binds one plan's revenue line, the element type of the plan_wise_revenue list in
 * AmcRevenueReportReport.
 */
#include "corvane/widget/screen/amc/models/amc_revenue_report_report_plan_wise_revenue.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& AmcRevenueReportReportPlanWiseRevenue::modelSpec() {
    using M = AmcRevenueReportReportPlanWiseRevenue;
    // A function-local static, so it is built when first asked for and does not depend on the
    // initialization order of other source files.
    static const ModelSpec spec = ModelBuilder<M>("AmcRevenueReportReportPlanWiseRevenue")
                                      .field(&M::planName, "plan_name", rules::textOrNull)
                                      .field(&M::revenue, "revenue", rules::integerOrNull)
                                      .field(&M::count, "count", rules::integerOrNull)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(AmcRevenueReportReportPlanWiseRevenue)

} // namespace corvane
