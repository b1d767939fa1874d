/*
 * Ties the job card type answer to JSON, with each element of "data" read by the table of
 * JobCardTypeData.
 */
#include "corvane/models/entity/job_card_type_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& JobCardTypeListEntity::modelSpec() {
    using M = JobCardTypeListEntity;
    // No message is bound, so the model can't carry one. omitWhenNull belongs to "data" and must
    // follow it directly; "status" is not affected.
    static const ModelSpec spec = ModelBuilder<M>("JobCardTypeListEntity")
                                      .field(&M::status, "status", rules::integerOrNull)
                                      .records(&M::data, "data", rules::recordListOrNull)
                                      .omitWhenNull()
                                      .noToString()
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(JobCardTypeListEntity)

} // namespace corvane
