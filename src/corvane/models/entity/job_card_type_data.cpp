/*
 * Ties one job card type to its JSON keys, with a strict integer id and the other values taken in
 * any kind as text.
 */
#include "corvane/models/entity/job_card_type_data.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& JobCardTypeData::modelSpec() {
    using M = JobCardTypeData;
    // The sequence is text, so sorting needs a conversion first: as text, "10" comes before "2".
    static const ModelSpec spec = ModelBuilder<M>("JobCardTypeData")
                                      .field(&M::id, "id", rules::integerOrNull)
                                      .field(&M::name, "name", rules::anyAsText)
                                      .field(&M::status, "status", rules::anyAsText)
                                      .field(&M::sequence, "sequence", rules::anyAsText)
                                      .noToString()
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(JobCardTypeData)

} // namespace corvane
