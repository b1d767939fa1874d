/*
 * Maps one appointment between JSON and its struct. The ids become integers and the status and
 * times text, while the customer, the garage and the draft job sheet are nested records, each
 * described by its own type.
 */
#include "corvane/models/entity/book_appointment_list_appointment_lists.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& BookAppointmentListAppointmentLists::modelSpec() {
    using M = BookAppointmentListAppointmentLists;
    // JSON keys are case-sensitive, so the mixed case of "draft_Job_Sheet" has to stay as it is.
    // The draft appears twice: as an id under "draft_jobsheet_id" and as a whole record under this
    // key.
    static const ModelSpec spec =
        ModelBuilder<M>("BookAppointmentListAppointmentLists")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::customerId, "customer_id", rules::numberAsInteger)
            .field(&M::draftJobsheetId, "draft_jobsheet_id", rules::numberAsInteger)
            .field(&M::garageId, "garage_id", rules::numberAsInteger)
            .field(&M::status, "status", rules::anyAsText)
            .field(&M::timeAgo, "time_ago", rules::anyAsText)
            .field(&M::createdAt, "created_at", rules::anyAsText)
            .field(&M::remark, "remark", rules::anyAsText)
            .record(&M::customerInfo, "customer_info", rules::recordOrNull)
            .record(&M::garageInfo, "garage_info", rules::recordOrNull)
            .record(&M::draftJobSheet, "draft_Job_Sheet", rules::recordOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(BookAppointmentListAppointmentLists)

} // namespace corvane
