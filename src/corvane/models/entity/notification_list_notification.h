// One notification; `isRead` is 1 once read (the notification controller sets it). Numbers that are
// no whole numbers read as null.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct NotificationListNotification final {
    std::optional<qint64> id{};
    std::optional<QString> title{};
    std::optional<QString> message{};
    std::optional<qint64> isRead{};
    std::optional<QString> loginType{};
    std::optional<QString> timeAgo{};

    VELKORA_MODEL(NotificationListNotification);
};

} // namespace corvane
