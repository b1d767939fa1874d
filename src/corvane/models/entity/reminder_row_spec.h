// The field table shared by the kilometre and month choices of the next-service reminder.
// Included by the two model sources only.
#pragma once

#include "platform/json/model_builder.h"

namespace corvane {

template <class Row>
platform::json::ModelSpec reminderRowSpec(const char* className) {
    namespace rules = platform::json::rules;
    return platform::json::ModelBuilder<Row>(className)
        .field(&Row::id, "id", rules::numberAsInteger)
        .field(&Row::name, "name", rules::anyAsText)
        .field(&Row::status, "status", rules::anyAsText)
        .field(&Row::createdBy, "created_by", rules::numberAsInteger)
        .field(&Row::createdDevice, "created_device", rules::anyAsText)
        .field(&Row::createdPlatform, "created_platform", rules::anyAsText)
        .field(&Row::updatedBy, "updated_by", rules::rawValue)
        .field(&Row::updatedDevice, "updated_device", rules::rawValue)
        .field(&Row::updatedPlatform, "updated_platform", rules::rawValue)
        .field(&Row::createdAt, "created_at", rules::anyAsText)
        .field(&Row::updatedAt, "updated_at", rules::anyAsText)
        .field(&Row::deletedAt, "deleted_at", rules::rawValue)
        .build();
}

} // namespace corvane
