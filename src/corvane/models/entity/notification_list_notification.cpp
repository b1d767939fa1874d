#include "corvane/models/entity/notification_list_notification.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& NotificationListNotification::modelSpec() {
    using M = NotificationListNotification;
    static const ModelSpec spec = ModelBuilder<M>("NotificationListNotification")
                                      .field(&M::id, "id", rules::parsedInteger)
                                      .field(&M::title, "title", rules::anyAsText)
                                      .field(&M::message, "message", rules::anyAsText)
                                      .field(&M::isRead, "is_read", rules::parsedInteger)
                                      .field(&M::loginType, "login_type", rules::anyAsText)
                                      .field(&M::timeAgo, "time_ago", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(NotificationListNotification)

} // namespace corvane
