/*
 * Maps one logged action between JSON and its struct. The action's own id, the user id and the job
 * sheet id become integers, four further references keep their JSON value, and the acting user is
 * a nested record with its own table.
 */
#include "corvane/models/entity/activity_card_list_data_activities.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& ActivityCardListDataActivities::modelSpec() {
    using M = ActivityCardListDataActivities;
    // The table is built on the first call and then shared. A field using `rawValue` must be
    // declared as Json in the struct, as `leadId` is, so changing the rule of a field means
    // changing its type too.
    static const ModelSpec spec =
        ModelBuilder<M>("ActivityCardListDataActivities")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::userId, "user_id", rules::numberAsInteger)
            .field(&M::jobsheetId, "jobsheet_id", rules::numberAsInteger)
            .field(&M::leadId, "lead_id", rules::rawValue)
            .field(&M::salesmenAccessId, "salesmen_access_id", rules::rawValue)
            .field(&M::orderId, "order_id", rules::rawValue)
            .field(&M::profileId, "profile_id", rules::rawValue)
            .field(&M::loginType, "login_type", rules::anyAsText)
            .field(&M::action, "action", rules::anyAsText)
            .field(&M::actionModal, "action_modal", rules::anyAsText)
            .field(&M::description, "description", rules::anyAsText)
            .field(&M::ipAddress, "ip_address", rules::anyAsText)
            .field(&M::createdAt, "created_at", rules::anyAsText)
            .record(&M::userInfo, "user_info", rules::recordOrNull)
            .field(&M::createdDate, "created_date", rules::anyAsText)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(ActivityCardListDataActivities)

} // namespace corvane
