/*
 * Instantiates the shared reminder table for the distance rows, so a key or rule changed there
 * changes here too.
 */
#include "corvane/models/entity/reminder_km_list_reminder_km.h"

#include "corvane/models/entity/reminder_row_spec.h"

namespace corvane {

using platform::json::ModelSpec;

const ModelSpec& ReminderKmListReminderKm::modelSpec() {
    static const ModelSpec spec =
        reminderRowSpec<ReminderKmListReminderKm>("ReminderKmListReminderKm");
    return spec;
}
VELKORA_MODEL_DEFINE(ReminderKmListReminderKm)

} // namespace corvane
