#include "corvane/models/entity/dashboard_count_report_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& DashboardCountReportEntity::modelSpec() {
    using M = DashboardCountReportEntity;
    static const ModelSpec spec =
        ModelBuilder<M>("DashboardCountReportEntity")
            .field(&M::status, "status", rules::numberAsInteger)
            .field(&M::message, "message", rules::anyAsText)
            .records(&M::category, "category", rules::recordListOrNull)
            .records(&M::callStatus, "call_status", rules::recordListOrNull)
            .records(&M::referralCategory, "referral_category", rules::recordListOrNull)
            .records(&M::planes, "planes", rules::recordListOrNull)
            .records(&M::referralPlanes, "referral_planes", rules::recordListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(DashboardCountReportEntity)

} // namespace corvane
