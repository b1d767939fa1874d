/*
 * Maps one day of the activity log, a date label and its list of actions, between JSON and the
 * struct.
 */
#include "corvane/models/entity/activity_card_list_data.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& ActivityCardListData::modelSpec() {
    using M = ActivityCardListData;
    // The label is kept as text and not parsed as a date. The actions are nested records with a
    // field table of their own.
    static const ModelSpec spec =
        ModelBuilder<M>("ActivityCardListData")
            .field(&M::dateLabel, "date_label", rules::anyAsText)
            .records(&M::activities, "activities", rules::recordListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(ActivityCardListData)

} // namespace corvane
