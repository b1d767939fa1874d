/*
 * Describes the answer that wraps the month choices; the rows have their own table in
 * RemindermonthListReminderMonth.
 */
#include "corvane/models/entity/remindermonth_list_entity.h"

#include "corvane/models/entity/reminder_row_spec.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& RemindermonthListEntity::modelSpec() {
    using M = RemindermonthListEntity;
    // One instance, built on the first call, serves the whole program, and callers receive a
    // reference to it.
    static const ModelSpec spec =
        ModelBuilder<M>("RemindermonthListEntity")
            .records(&M::reminderMonth, "reminder_month", rules::recordListOrNull)
            .field(&M::status, "status", rules::numberAsInteger)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(RemindermonthListEntity)

} // namespace corvane
