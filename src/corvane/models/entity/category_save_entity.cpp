/*
 * Maps the answer of the business type step and converts it to and from JSON and to text. The
 * methods are written out instead of using VELKORA_MODEL_DEFINE because toString needs a body that
 * filters the JSON form first.
 */
#include "corvane/models/entity/category_save_entity.h"

#include "corvane/models/text_without_secrets.h"
#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& CategorySaveEntity::modelSpec() {
    using M = CategorySaveEntity;
    static const ModelSpec spec =
        ModelBuilder<M>("CategorySaveEntity")
            .field(&M::status, "status", rules::numberAsInteger)
            .field(&M::message, "message", rules::anyAsText)
            .field(&M::registerStep, "register_step", rules::numberAsInteger)
            .field(&M::loginType, "login_type", rules::anyAsText)
            .record(&M::user, "user", rules::recordOrNull)
            .build();
    return spec;
}

CategorySaveEntity CategorySaveEntity::fromJson(const ::platform::json::JsonObject& json) {
    CategorySaveEntity model;
    ::platform::json::readNewModel(modelSpec(), json, &model);
    return model;
}

::platform::json::JsonObject CategorySaveEntity::toJson() const {
    return ::platform::json::writeModel(modelSpec(), this);
}

// The text form hides tokens and one-time codes: it ends up in log lines.
QString CategorySaveEntity::toString() const {
    // The nested user goes through the filter as part of this JSON; its own toString is not called
    // here. toJson itself does no hiding, so log this text and not the JSON.
    return textWithoutSecrets(toJson());
}

} // namespace corvane
