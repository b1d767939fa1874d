// The answer of "user_notification_list" and "admin_notification_list".
#pragma once

#include "corvane/models/entity/notification_list_notification.h"
#include "platform/json/model.h"

namespace corvane {

struct NotificationListEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<QList<NotificationListNotification>> notification{};

    VELKORA_MODEL(NotificationListEntity);
};

} // namespace corvane
