#include "corvane/models/entity/email_verified_entity.h"

#include "corvane/models/text_without_secrets.h"
#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& EmailVerifiedEntity::modelSpec() {
    using M = EmailVerifiedEntity;
    static const ModelSpec spec =
        ModelBuilder<M>("EmailVerifiedEntity")
            .field(&M::status, "status", rules::numberAsInteger)
            .field(&M::message, "message", rules::anyAsText)
            .field(&M::registerStep, "register_step", rules::numberAsInteger)
            .field(&M::loginType, "login_type", rules::anyAsText)
            .record(&M::user, "user", rules::recordOrNull)
            .build();
    return spec;
}

EmailVerifiedEntity EmailVerifiedEntity::fromJson(const ::platform::json::JsonObject& json) {
    EmailVerifiedEntity model;
    ::platform::json::readNewModel(modelSpec(), json, &model);
    return model;
}

::platform::json::JsonObject EmailVerifiedEntity::toJson() const {
    return ::platform::json::writeModel(modelSpec(), this);
}

// The text form hides tokens and one-time codes: it ends up in log lines.
QString EmailVerifiedEntity::toString() const {
    return textWithoutSecrets(toJson());
}

} // namespace corvane
