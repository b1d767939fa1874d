#include "corvane/models/entity/verify_phone_otp_entity.h"

#include "corvane/models/text_without_secrets.h"
#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& VerifyPhoneOtpEntity::modelSpec() {
    using M = VerifyPhoneOtpEntity;
    static const ModelSpec spec =
        ModelBuilder<M>("VerifyPhoneOtpEntity")
            .field(&M::status, "status", rules::numberAsInteger)
            .field(&M::message, "message", rules::anyAsText)
            .field(&M::emailVerifyed, "email_verifyed", rules::numberAsInteger)
            .field(&M::registerStep, "register_step", rules::numberAsInteger)
            .field(&M::loginType, "login_type", rules::anyAsText)
            .record(&M::userData, "user_data", rules::recordOrNull)
            .build();
    return spec;
}

VerifyPhoneOtpEntity VerifyPhoneOtpEntity::fromJson(const ::platform::json::JsonObject& json) {
    VerifyPhoneOtpEntity model;
    ::platform::json::readNewModel(modelSpec(), json, &model);
    return model;
}

::platform::json::JsonObject VerifyPhoneOtpEntity::toJson() const {
    return ::platform::json::writeModel(modelSpec(), this);
}

// The text form hides tokens and one-time codes: it ends up in log lines.
QString VerifyPhoneOtpEntity::toString() const {
    return textWithoutSecrets(toJson());
}

} // namespace corvane
