/*
 * Fills the shared reminder table with the month row's members; the template's `&Row::` pointers
 * fail to compile if one is missing.
 */
#include "corvane/models/entity/remindermonth_list_reminder_month.h"

#include "corvane/models/entity/reminder_row_spec.h"

namespace corvane {

using platform::json::ModelSpec;

const ModelSpec& RemindermonthListReminderMonth::modelSpec() {
    static const ModelSpec spec =
        reminderRowSpec<RemindermonthListReminderMonth>("RemindermonthListReminderMonth");
    return spec;
}
VELKORA_MODEL_DEFINE(RemindermonthListReminderMonth)

} // namespace corvane
