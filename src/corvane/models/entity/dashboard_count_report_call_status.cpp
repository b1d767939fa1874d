#include "corvane/models/entity/dashboard_count_report_call_status.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& DashboardCountReportCallStatus::modelSpec() {
    using M = DashboardCountReportCallStatus;
    static const ModelSpec spec = ModelBuilder<M>("DashboardCountReportCallStatus")
                                      .field(&M::name, "name", rules::anyAsText)
                                      .field(&M::count, "count", rules::numberAsInteger)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(DashboardCountReportCallStatus)

} // namespace corvane
