// The push-notification preferences: four kinds each with an on/off and a mute value (1 or 0), and
// one value that mutes all. Numbers that are no whole numbers read as null. Read only.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct NotificationSettingData final {
    std::optional<qint64> id{};
    std::optional<qint64> userId{};
    std::optional<qint64> jobCard{};
    std::optional<qint64> customerReview{};
    std::optional<qint64> employeeNotification{};
    std::optional<qint64> businessProfileLike{};
    std::optional<qint64> allMute{};
    std::optional<qint64> jobCardMute{};
    std::optional<qint64> customerReviewMute{};
    std::optional<qint64> employeeNotificationMute{};
    std::optional<qint64> businessProfileLikeMute{};
    std::optional<QString> createdAt{};

    VELKORA_MODEL_READ_ONLY(NotificationSettingData);
};

} // namespace corvane
