/*
 * Ties the HSN search answer to JSON, handing the elements of "data" to the table of HsnCodeData.
 */
#include "corvane/models/entity/hsn_code_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& HsnCodeEntity::modelSpec() {
    using M = HsnCodeEntity;
    // Only "data" is covered by omitWhenNull; "totalPages" is bound after it and is not affected.
    // That key is in camel case and must be spelled exactly so, unlike the "total_page" of other
    // list answers.
    static const ModelSpec spec = ModelBuilder<M>("HsnCodeEntity")
                                      .field(&M::status, "status", rules::integerOrNull)
                                      .field(&M::message, "message", rules::textOrNull)
                                      .records(&M::data, "data", rules::recordListOrNull)
                                      .omitWhenNull()
                                      .field(&M::totalPages, "totalPages", rules::integerOrNull)
                                      .noToString()
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(HsnCodeEntity)

} // namespace corvane
