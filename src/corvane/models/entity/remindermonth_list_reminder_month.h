// One month choice.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// Member names must match the `&Row::` pointers in reminderRowSpec, and their types must suit the
// rules given there.
struct RemindermonthListReminderMonth final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<QString> status{};
    std::optional<qint64> createdBy{};
    std::optional<QString> createdDevice{};
    std::optional<QString> createdPlatform{};
    // This member and the next two stay raw Json, although their created_ counterparts are typed
    // as an integer and texts.
    std::optional<platform::json::Json> updatedBy{};
    std::optional<platform::json::Json> updatedDevice{};
    std::optional<platform::json::Json> updatedPlatform{};
    std::optional<QString> createdAt{};
    std::optional<QString> updatedAt{};
    std::optional<platform::json::Json> deletedAt{};

    VELKORA_MODEL(RemindermonthListReminderMonth);
};

} // namespace corvane
