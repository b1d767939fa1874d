// The "reminder_km_list" answer: the distance choices of the next-service reminder.
#pragma once

#include "corvane/models/entity/reminder_km_list_reminder_km.h"
#include "platform/json/model.h"

namespace corvane {

struct ReminderKmListEntity final {
    std::optional<QList<ReminderKmListReminderKm>> reminderKm{};
    std::optional<qint64> status{};

    VELKORA_MODEL(ReminderKmListEntity);
};

} // namespace corvane
