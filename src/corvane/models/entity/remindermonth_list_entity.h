// The "reminder_month_list" answer: the month choices of the next-service reminder.
#pragma once

#include "corvane/models/entity/remindermonth_list_reminder_month.h"
#include "platform/json/model.h"

namespace corvane {

struct RemindermonthListEntity final {
    std::optional<QList<RemindermonthListReminderMonth>> reminderMonth{};
    std::optional<qint64> status{};

    VELKORA_MODEL(RemindermonthListEntity);
};

} // namespace corvane
