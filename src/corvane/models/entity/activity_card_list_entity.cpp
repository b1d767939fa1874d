/*
 * Maps the root of the activity log between JSON and the struct: the status and message, the
 * paging numbers and the list of days.
 */
#include "corvane/models/entity/activity_card_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& ActivityCardListEntity::modelSpec() {
    using M = ActivityCardListEntity;
    // Each row of "data" is a day record that in turn holds its actions, so a change to the fields
    // of an action belongs in that type's table and not here.
    static const ModelSpec spec =
        ModelBuilder<M>("ActivityCardListEntity")
            .field(&M::status, "status", rules::numberAsInteger)
            .field(&M::message, "message", rules::anyAsText)
            .field(&M::totalPage, "total_page", rules::numberAsInteger)
            .field(&M::currentPage, "current_page", rules::numberAsInteger)
            .records(&M::data, "data", rules::recordListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(ActivityCardListEntity)

} // namespace corvane
