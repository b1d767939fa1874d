/*
 * Ties the answer to an employee assignment to JSON, with the returned row read by the table of
 * JobSheetAssignEmployeeGarageJobsheet.
 */
#include "corvane/models/entity/job_sheet_assign_employee_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& JobSheetAssignEmployeeEntity::modelSpec() {
    using M = JobSheetAssignEmployeeEntity;
    // The row is bound with recordOrNull, so an answer may carry just a message and a status;
    // check the row before use.
    static const ModelSpec spec =
        ModelBuilder<M>("JobSheetAssignEmployeeEntity")
            .field(&M::message, "message", rules::anyAsText)
            .field(&M::status, "status", rules::numberAsInteger)
            .record(&M::garageJobsheet, "garage_jobsheet", rules::recordOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(JobSheetAssignEmployeeEntity)

} // namespace corvane
