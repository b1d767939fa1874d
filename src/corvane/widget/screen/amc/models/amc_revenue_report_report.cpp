/*
 * Binds the revenue report, with its totals as plain integers and the per-plan shares as nested
 * records. Here total_revenue has to be an integer, whereas AmcSubscriptionListResponse binds the
 * same key as text, so the two members have different types and are not interchangeable.
 */
#include "corvane/widget/screen/amc/models/amc_revenue_report_report.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& AmcRevenueReportReport::modelSpec() {
    using M = AmcRevenueReportReport;
    static const ModelSpec spec =
        ModelBuilder<M>("AmcRevenueReportReport")
            .field(&M::totalRevenue, "total_revenue", rules::integerOrNull)
            .field(&M::totalSubscriptions, "total_subscriptions", rules::integerOrNull)
            .field(&M::activeSubscriptions, "active_subscriptions", rules::integerOrNull)
            .field(&M::expiredSubscriptions, "expired_subscriptions", rules::integerOrNull)
            .records(&M::planWiseRevenue, "plan_wise_revenue", rules::recordListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(AmcRevenueReportReport)

} // namespace corvane
