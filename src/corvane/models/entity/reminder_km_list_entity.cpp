/*
 * Describes the answer that wraps the distance choices; the rows have their own table in
 * ReminderKmListReminderKm.
 */
#include "corvane/models/entity/reminder_km_list_entity.h"

#include "corvane/models/entity/reminder_row_spec.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& ReminderKmListEntity::modelSpec() {
    using M = ReminderKmListEntity;
    // ModelBuilder reaches this source through reminder_row_spec.h, which includes
    // model_builder.h.
    static const ModelSpec spec =
        ModelBuilder<M>("ReminderKmListEntity")
            .records(&M::reminderKm, "reminder_km", rules::recordListOrNull)
            .field(&M::status, "status", rules::numberAsInteger)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(ReminderKmListEntity)

} // namespace corvane
