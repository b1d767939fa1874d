#include "corvane/models/entity/sales_garage_add_list_garage_last_followup.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& SalesGarageAddListGarageLastFollowup::modelSpec() {
    using M = SalesGarageAddListGarageLastFollowup;
    static const ModelSpec spec =
        ModelBuilder<M>("SalesGarageAddListGarageLastFollowup")
            .field(&M::assignedEmployee, "assigned_employee", rules::anyAsText)
            .field(&M::lastVisitDate, "last_visit_date", rules::rawValue)
            .field(&M::followUpDate, "follow_up_date", rules::rawValue)
            .field(&M::remark, "remark", rules::anyAsText)
            .field(&M::callStatus, "call_status", rules::anyAsText)
            .field(&M::daysSinceLastVisit, "days_since_last_visit", rules::rawValue)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(SalesGarageAddListGarageLastFollowup)

} // namespace corvane
