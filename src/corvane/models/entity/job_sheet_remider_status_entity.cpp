/*
 * Ties the answer to a reminder status change to JSON, with the returned row read by the table of
 * JobSheetRemiderStatusGarageJobsheet.
 */
#include "corvane/models/entity/job_sheet_remider_status_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& JobSheetRemiderStatusEntity::modelSpec() {
    using M = JobSheetRemiderStatusEntity;
    // This "status" is that of the answer, an integer; the row has a "status" of its own, held as
    // text.
    static const ModelSpec spec =
        ModelBuilder<M>("JobSheetRemiderStatusEntity")
            .field(&M::message, "message", rules::anyAsText)
            .field(&M::status, "status", rules::numberAsInteger)
            .record(&M::garageJobsheet, "garage_jobsheet", rules::recordOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(JobSheetRemiderStatusEntity)

} // namespace corvane
