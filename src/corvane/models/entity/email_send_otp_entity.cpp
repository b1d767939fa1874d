#include "corvane/models/entity/email_send_otp_entity.h"

#include "corvane/models/text_without_secrets.h"
#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& EmailSendOtpEntity::modelSpec() {
    using M = EmailSendOtpEntity;
    static const ModelSpec spec = ModelBuilder<M>("EmailSendOtpEntity")
                                      .field(&M::status, "status", rules::numberAsInteger)
                                      .field(&M::message, "message", rules::anyAsText)
                                      .record(&M::user, "user", rules::recordOrNull)
                                      .build();
    return spec;
}

EmailSendOtpEntity EmailSendOtpEntity::fromJson(const ::platform::json::JsonObject& json) {
    EmailSendOtpEntity model;
    ::platform::json::readNewModel(modelSpec(), json, &model);
    return model;
}

::platform::json::JsonObject EmailSendOtpEntity::toJson() const {
    return ::platform::json::writeModel(modelSpec(), this);
}

// The text form hides tokens and one-time codes: it ends up in log lines.
QString EmailSendOtpEntity::toString() const {
    return textWithoutSecrets(toJson());
}

} // namespace corvane
