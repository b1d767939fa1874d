/*
 * Maps one complaint record's JSON keys to the fields of ComplainListComplaints through a table
 * that modelSpec() builds on its first call and then reuses.
 */
#include "corvane/models/entity/complain_list_complaints.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& ComplainListComplaints::modelSpec() {
    using M = ComplainListComplaints;
    // "is_favourite" is kept as text, whatever kind of value arrives, so code using it has to
    // compare text and can't test it like a bool.
    static const ModelSpec spec = ModelBuilder<M>("ComplainListComplaints")
                                      .field(&M::id, "id", rules::numberAsInteger)
                                      .field(&M::name, "name", rules::anyAsText)
                                      .field(&M::sequence, "sequence", rules::numberAsInteger)
                                      .field(&M::isFavourite, "is_favourite", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(ComplainListComplaints)

} // namespace corvane
