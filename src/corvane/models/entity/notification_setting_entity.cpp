#include "corvane/models/entity/notification_setting_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& NotificationSettingEntity::modelSpec() {
    using M = NotificationSettingEntity;
    static const ModelSpec spec = ModelBuilder<M>("NotificationSettingEntity")
                                      .field(&M::status, "status", rules::textToInteger)
                                      .field(&M::message, "message", rules::textOrNull)
                                      .record(&M::notification, "notification", rules::recordOrNull)
                                      .noToJson()
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE_READ_ONLY(NotificationSettingEntity)

} // namespace corvane
