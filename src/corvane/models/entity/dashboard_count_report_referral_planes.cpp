#include "corvane/models/entity/dashboard_count_report_referral_planes.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& DashboardCountReportReferralPlanes::modelSpec() {
    using M = DashboardCountReportReferralPlanes;
    static const ModelSpec spec =
        ModelBuilder<M>("DashboardCountReportReferralPlanes")
            .field(&M::name, "name", rules::anyAsText)
            .field(&M::count, "count", rules::numberAsInteger)
            .field(&M::amountTotal, "amount_total", rules::numberAsDecimal)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(DashboardCountReportReferralPlanes)

} // namespace corvane
