/*
 * Maps the answer to a job sheet being stored between JSON and the struct, with the stored row as
 * a nested record.
 */
#include "corvane/models/entity/add_job_sheet_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& AddJobSheetEntity::modelSpec() {
    using M = AddJobSheetEntity;
    // The row can be null, so code that needs the new sheet's id must test `garageJobsheet` first,
    // then the id in it.
    static const ModelSpec spec =
        ModelBuilder<M>("AddJobSheetEntity")
            .field(&M::message, "message", rules::anyAsText)
            .field(&M::status, "status", rules::numberAsInteger)
            .record(&M::garageJobsheet, "garage_jobsheet", rules::recordOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(AddJobSheetEntity)

} // namespace corvane
