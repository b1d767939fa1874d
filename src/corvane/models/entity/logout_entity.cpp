#include "corvane/models/entity/logout_entity.h"

#include "corvane/models/text_without_secrets.h"
#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& LogoutEntity::modelSpec() {
    using M = LogoutEntity;
    static const ModelSpec spec = ModelBuilder<M>("LogoutEntity")
                                      .field(&M::status, "status", rules::numberAsInteger)
                                      .field(&M::message, "message", rules::anyAsText)
                                      .record(&M::user, "user", rules::recordOrNull)
                                      .build();
    return spec;
}

LogoutEntity LogoutEntity::fromJson(const ::platform::json::JsonObject& json) {
    LogoutEntity model;
    ::platform::json::readNewModel(modelSpec(), json, &model);
    return model;
}

::platform::json::JsonObject LogoutEntity::toJson() const {
    return ::platform::json::writeModel(modelSpec(), this);
}

// The text form hides tokens and one-time codes: it ends up in log lines.
QString LogoutEntity::toString() const {
    return textWithoutSecrets(toJson());
}

} // namespace corvane
