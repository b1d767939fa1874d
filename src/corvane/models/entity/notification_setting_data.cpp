#include "corvane/models/entity/notification_setting_data.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

namespace {

using platform::json::JsonObject;

// The record keeps neither time stamp, but one of another kind than text fails the read.
void requireTextOrNull(const JsonObject& json, const char* key) {
    const platform::json::Json* value = platform::json::find(json, key);
    if (!value)
        return;
    try {
        (void)rules::textOrNull(*value);
    } catch (platform::json::ModelTypeError& error) {
        error.prependKey(key);
        throw;
    }
}

void checkUpdatedAt(NotificationSettingData& /*model*/, const JsonObject& json) {
    requireTextOrNull(json, "updated_at");
}

void checkDeletedAt(NotificationSettingData& /*model*/, const JsonObject& json) {
    requireTextOrNull(json, "deleted_at");
}

} // namespace

const ModelSpec& NotificationSettingData::modelSpec() {
    using M = NotificationSettingData;
    static const ModelSpec spec =
        ModelBuilder<M>("NotificationSettingData")
            .field(&M::id, "id", rules::textToInteger)
            .field(&M::userId, "user_id", rules::textToInteger)
            .field(&M::jobCard, "job_card", rules::textToInteger)
            .field(&M::customerReview, "customer_review", rules::textToInteger)
            .field(&M::employeeNotification, "employee_notification", rules::textToInteger)
            .field(&M::businessProfileLike, "business_profile_like", rules::textToInteger)
            .field(&M::allMute, "all_mute", rules::textToInteger)
            .field(&M::jobCardMute, "job_card_mute", rules::textToInteger)
            .field(&M::customerReviewMute, "customer_review_mute", rules::textToInteger)
            .field(&M::employeeNotificationMute, "employee_notification_mute", rules::textToInteger)
            .field(&M::businessProfileLikeMute, "business_profile_like_mute", rules::textToInteger)
            .field(&M::createdAt, "created_at", rules::textOrNull)
            .custom("updated_at", checkUpdatedAt, nullptr)
            .custom("deleted_at", checkDeletedAt, nullptr)
            .noToJson()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE_READ_ONLY(NotificationSettingData)

} // namespace corvane
