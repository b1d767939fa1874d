#include "corvane/models/entity/notification_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& NotificationListEntity::modelSpec() {
    using M = NotificationListEntity;
    static const ModelSpec spec =
        ModelBuilder<M>("NotificationListEntity")
            .field(&M::status, "status", rules::numberAsInteger)
            .field(&M::message, "message", rules::anyAsText)
            .records(&M::notification, "notification", rules::recordListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(NotificationListEntity)

} // namespace corvane
