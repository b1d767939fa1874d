/*
 * Ties one HSN or SAC code to its JSON keys, mixing strict rules with lenient ones for the values
 * whose kind may vary.
 */
#include "corvane/models/entity/hsn_code_data.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& HsnCodeData::modelSpec() {
    using M = HsnCodeData;
    // The code and the rate take a value of any kind as text: 998314 and "998314" both end as
    // "998314", and a text "0101" keeps its leading zero. The id and the other texts use stricter
    // rules. "is_updated" has a flag rule of its own, which accepts 1 as well as true.
    static const ModelSpec spec = ModelBuilder<M>("HsnCodeData")
                                      .field(&M::id, "id", rules::integerOrNull)
                                      .field(&M::hsnCode, "hsn_code", rules::anyAsText)
                                      .field(&M::type, "type", rules::textOrNull)
                                      .field(&M::gst, "gst", rules::anyAsText)
                                      .field(&M::description, "description", rules::textOrNull)
                                      .field(&M::createdAt, "created_at", rules::textOrNull)
                                      .field(&M::updatedAt, "updated_at", rules::textOrNull)
                                      .field(&M::deletedAt, "deleted_at", rules::textOrNull)
                                      .field(&M::isUpdated, "is_updated", rules::flagTrueOrOne)
                                      .noToString()
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(HsnCodeData)

} // namespace corvane
