#include "corvane/models/entity/email_resend_otp_entity.h"

#include "corvane/models/text_without_secrets.h"
#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& EmailResendOtpEntity::modelSpec() {
    using M = EmailResendOtpEntity;
    static const ModelSpec spec = ModelBuilder<M>("EmailResendOtpEntity")
                                      .field(&M::status, "status", rules::numberAsInteger)
                                      .field(&M::message, "message", rules::anyAsText)
                                      .record(&M::user, "user", rules::recordOrNull)
                                      .build();
    return spec;
}

EmailResendOtpEntity EmailResendOtpEntity::fromJson(const ::platform::json::JsonObject& json) {
    EmailResendOtpEntity model;
    ::platform::json::readNewModel(modelSpec(), json, &model);
    return model;
}

::platform::json::JsonObject EmailResendOtpEntity::toJson() const {
    return ::platform::json::writeModel(modelSpec(), this);
}

// The text form hides tokens and one-time codes: it ends up in log lines.
QString EmailResendOtpEntity::toString() const {
    return textWithoutSecrets(toJson());
}

} // namespace corvane
