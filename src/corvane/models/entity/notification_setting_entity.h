// The answer of "notification_setting_list": the user's push-notification preferences. Read only:
// it has no JSON form.
#pragma once

#include "corvane/models/entity/notification_setting_data.h"
#include "platform/json/model.h"

namespace corvane {

struct NotificationSettingEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<NotificationSettingData> notification{};

    VELKORA_MODEL_READ_ONLY(NotificationSettingEntity);
};

} // namespace corvane
