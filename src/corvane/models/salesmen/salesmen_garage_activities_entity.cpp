/*
 * Describes how a JSON answer with recorded visits and calls maps onto two structs, a row and a
 * root holding the rows. Each modelSpec() ties members to JSON keys and reading rules, and the
 * macro after it completes the same type.
 */
#include "corvane/models/salesmen/salesmen_garage_activities_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& SalesmenGarageActivitiesSalesmanActivities::modelSpec() {
    using M = SalesmenGarageActivitiesSalesmanActivities;
    // Built on the first call and then shared. Initialising a local static is thread-safe, and the
    // returned reference stays valid while the program runs.
    static const ModelSpec spec =
        ModelBuilder<M>("SalesmenGarageActivitiesSalesmanActivities")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::remark, "remark", rules::rawValue)
            .field(&M::salesManName, "sales_man_name", rules::anyAsText)
            .field(&M::nextFollowUpDate, "next_follow_up_date", rules::rawValue)
            .field(&M::callstatus, "callstatus", rules::anyAsText)
            .field(&M::timeAgo, "time_ago", rules::anyAsText)
            .field(&M::visitedDate, "visited_date", rules::anyAsText)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(SalesmenGarageActivitiesSalesmanActivities)

const ModelSpec& SalesmenGarageActivitiesEntity::modelSpec() {
    using M = SalesmenGarageActivitiesEntity;
    // The list goes through records() because its elements are models with a spec of their own.
    static const ModelSpec spec =
        ModelBuilder<M>("SalesmenGarageActivitiesEntity")
            .records(&M::salesmanActivities, "salesman_activities", rules::recordListOrNull)
            .field(&M::totalPage, "total_page", rules::numberAsInteger)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(SalesmenGarageActivitiesEntity)

} // namespace corvane
