/*
 * Maps the revenue answer as an envelope around one nested object. The report is bound with
 * record(), the form for a single model, where the list answers use records(); its content is read
 * by the spec of AmcRevenueReportReport.
 */
#include "corvane/widget/screen/amc/models/amc_revenue_report_response.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& AmcRevenueReportResponse::modelSpec() {
    using M = AmcRevenueReportResponse;
    static const ModelSpec spec = ModelBuilder<M>("AmcRevenueReportResponse")
                                      .field(&M::status, "status", rules::integerOrNull)
                                      .field(&M::message, "message", rules::textOrNull)
                                      .record(&M::report, "report", rules::recordOrNull)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(AmcRevenueReportResponse)

} // namespace corvane
