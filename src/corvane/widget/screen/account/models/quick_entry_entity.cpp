/*
 * Converts one page of quick entries to and from JSON, with a single field table describing the
 * keys for both directions. The log text starts from the same written JSON, so a change to the
 * table affects reading, sending and logging together.
 */
#include "corvane/widget/screen/account/models/quick_entry_entity.h"

#include "corvane/api/api_log_text.h"
#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::Json;
using platform::json::JsonObject;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& QuickEntryEntity::modelSpec() {
    using M = QuickEntryEntity;
    // The table is made on the first call and reused after that. The list is an optional of its
    // own, so "no list" and "an empty list" are different states, and a caller must test for the
    // list before walking it.
    static const ModelSpec spec = ModelBuilder<M>("QuickEntryEntity")
                                      .field(&M::status, "status", rules::intText)
                                      .field(&M::message, "message", rules::anyAsText)
                                      .field(&M::totalPage, "total_page", rules::intText)
                                      .field(&M::currentPage, "current_page", rules::intText)
                                      .field(&M::totalCount, "total_count", rules::intText)
                                      .field(&M::totalAmount, "total_amount", rules::anyAsText)
                                      .records(&M::data, "data", rules::recordListOrNull)
                                      .build();
    return spec;
}

QuickEntryEntity QuickEntryEntity::fromJson(const JsonObject& json) {
    QuickEntryEntity model;
    platform::json::readNewModel(modelSpec(), json, &model);
    return model;
}

JsonObject QuickEntryEntity::toJson() const {
    return platform::json::writeModel(modelSpec(), this);
}

// The logged text form: the parties' KYC and account numbers are masked.
QString QuickEntryEntity::toString() const {
    return ApiLogText::jsonText(Json(toJson()), false);
}

} // namespace corvane
