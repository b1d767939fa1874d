/*
 * Ties the job sheet history answer to JSON, reading each past sheet through the table of
 * JobCardHistoryListRepairHistory.
 */
#include "corvane/models/entity/job_card_history_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& JobCardHistoryListEntity::modelSpec() {
    using M = JobCardHistoryListEntity;
    // With no "status" bound, a caller has only the list, the page count and the message to judge
    // the answer by.
    static const ModelSpec spec =
        ModelBuilder<M>("JobCardHistoryListEntity")
            .field(&M::totalPage, "total_page", rules::numberAsInteger)
            .records(&M::repairHistory, "repair_history", rules::recordListOrNull)
            .field(&M::message, "message", rules::anyAsText)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(JobCardHistoryListEntity)

} // namespace corvane
