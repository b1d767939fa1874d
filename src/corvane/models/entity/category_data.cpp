/*
 * Maps a category record to its JSON keys in one shared table. The same record serves business
 * categories and customer grades, since CategoryEntity uses it for both answers, so a change to a
 * key or rule affects both.
 */
#include "corvane/models/entity/category_data.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& CategoryData::modelSpec() {
    using M = CategoryData;
    // The key prefixes are uneven: "updated_by" and "updated_at", but "update_device" and
    // "update_platform". Sequence is kept as text, so sorting by it directly puts "10" before "2";
    // convert it to a number first.
    static const ModelSpec spec =
        ModelBuilder<M>("CategoryData")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::name, "name", rules::anyAsText)
            .field(&M::sequence, "sequence", rules::anyAsText)
            .field(&M::idCode, "id_code", rules::anyAsText)
            .field(&M::status, "status", rules::anyAsText)
            .field(&M::createdBy, "created_by", rules::numberAsInteger)
            .field(&M::updatedBy, "updated_by", rules::numberAsInteger)
            .field(&M::createdDevice, "created_device", rules::anyAsText)
            .field(&M::createdPlatform, "created_platform", rules::anyAsText)
            .field(&M::updateDevice, "update_device", rules::anyAsText)
            .field(&M::updatePlatform, "update_platform", rules::anyAsText)
            .field(&M::createdAt, "created_at", rules::anyAsText)
            .field(&M::updatedAt, "updated_at", rules::anyAsText)
            .field(&M::color, "color", rules::anyAsText)
            .field(&M::deletedAt, "deleted_at", rules::rawValue)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(CategoryData)

} // namespace corvane
