#include "corvane/models/entity/privacy_policy_data.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& PrivacyPolicyData::modelSpec() {
    using M = PrivacyPolicyData;
    static const ModelSpec spec =
        ModelBuilder<M>("PrivacyPolicyData")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::pageTitle, "page_title", rules::anyAsText)
            .field(&M::longDescription, "long_description", rules::anyAsText)
            .field(&M::metaTitle, "meta_title", rules::anyAsText)
            .field(&M::metaDescription, "meta_description", rules::anyAsText)
            .field(&M::image, "image", rules::rawValue)
            .field(&M::createdAt, "created_at", rules::anyAsText)
            .field(&M::updatedAt, "updated_at", rules::anyAsText)
            .field(&M::deletedAt, "deleted_at", rules::rawValue)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(PrivacyPolicyData)

} // namespace corvane
