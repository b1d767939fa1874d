#include "corvane/models/entity/dashboard_count_report_category.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& DashboardCountReportCategory::modelSpec() {
    using M = DashboardCountReportCategory;
    static const ModelSpec spec = ModelBuilder<M>("DashboardCountReportCategory")
                                      .field(&M::name, "name", rules::anyAsText)
                                      .field(&M::count, "count", rules::numberAsInteger)
                                      .field(&M::comPrice, "com_price", rules::numberAsDecimal)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(DashboardCountReportCategory)

} // namespace corvane
