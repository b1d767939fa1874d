/*
 * Maps the root of the appointment list answer: a status, a message and the bookings. The bookings
 * are nested records with a table of their own, so this one stops at the "appointment_lists" key.
 */
#include "corvane/models/entity/book_appointment_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& BookAppointmentListEntity::modelSpec() {
    using M = BookAppointmentListEntity;
    static const ModelSpec spec =
        ModelBuilder<M>("BookAppointmentListEntity")
            .field(&M::status, "status", rules::numberAsInteger)
            .field(&M::message, "message", rules::anyAsText)
            .records(&M::appointmentLists, "appointment_lists", rules::recordListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(BookAppointmentListEntity)

} // namespace corvane
