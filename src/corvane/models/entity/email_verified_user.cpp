#include "corvane/models/entity/email_verified_user.h"

#include "corvane/models/text_without_secrets.h"
#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& EmailVerifiedUser::modelSpec() {
    using M = EmailVerifiedUser;
    static const ModelSpec spec =
        ModelBuilder<M>("EmailVerifiedUser")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::bussinessProfileId, "bussiness_profile_id", rules::rawValue)
            .field(&M::mainBranch, "main_branch", rules::rawValue)
            .field(&M::userToken, {"userToken", "user_token"}, rules::anyAsText)
            .field(&M::fcmToken, "fcm_token", rules::anyAsText)
            .field(&M::code, "code", rules::anyAsText)
            .field(&M::referralCode, "referral_code", rules::rawValue)
            .field(&M::useReferralCode, "use_referral_code", rules::numberAsInteger)
            .field(&M::useReferralPoints, "use_referral_points", rules::numberAsInteger)
            .field(&M::username, "username", rules::anyAsText)
            .field(&M::countryCode, "countryCode", rules::anyAsText)
            .field(&M::phoneno, "phoneno", rules::anyAsText)
            .field(&M::smsCode, "sms_code", rules::anyAsText)
            .field(&M::smsCodeDateTime, "smsCodeDateTime", rules::anyAsText)
            .field(&M::email, "email", rules::anyAsText)
            .field(&M::emailCode, "email_code", rules::anyAsText)
            .field(&M::emailCodeDateTime, "emailCodeDateTime", rules::anyAsText)
            .field(&M::verifySms, "verify_sms", rules::numberAsInteger)
            .field(&M::verifyEmail, "verify_email", rules::numberAsInteger)
            .field(&M::verifyEmailAt, "verify_email_at", rules::anyAsText)
            .field(&M::signupDate, "signup_date", rules::anyAsText)
            .field(&M::isBlock, "is_block", rules::numberAsInteger)
            .field(&M::blockDate, "blockDate", rules::rawValue)
            .field(&M::rememberToken, "remember_token", rules::rawValue)
            .field(&M::registerStatus, "register_status", rules::numberAsInteger)
            .field(&M::phoneNoVerifyBy, "phone_no_verify_by", rules::rawValue)
            .field(&M::verifyEmailBy, "verify_email_by", rules::rawValue)
            .field(&M::categoryVerifiedBy, "category_verified_by", rules::rawValue)
            .field(&M::categoryVerifiedAt, "category_verified_at", rules::rawValue)
            .field(&M::addBy, "add_by", rules::rawValue)
            .field(&M::salesmanId, "salesman_id", rules::rawValue)
            .field(&M::platform, "platform", rules::anyAsText)
            .field(&M::appVersion, "app_version", rules::anyAsText)
            .field(&M::device, "device", rules::anyAsText)
            .field(&M::deviceName, "device_name", rules::anyAsText)
            .field(&M::androidVersion, "android_version", rules::anyAsText)
            .field(&M::createdBy, "created_by", rules::rawValue)
            .field(&M::updatedBy, "updated_by", rules::rawValue)
            .field(&M::deletedBy, "deleted_by", rules::rawValue)
            .field(&M::deletedById, "deleted_by_id", rules::rawValue)
            .field(&M::deletedDevice, "deleted_device", rules::rawValue)
            .field(&M::deletedDate, "deleted_date", rules::rawValue)
            .field(&M::createdAt, "created_at", rules::anyAsText)
            .field(&M::updatedAt, "updated_at", rules::anyAsText)
            .field(&M::deletedAt, "deleted_at", rules::rawValue)
            .field(&M::bussinessProfile, "bussiness_profile", rules::rawValue)
            .build();
    return spec;
}

EmailVerifiedUser EmailVerifiedUser::fromJson(const ::platform::json::JsonObject& json) {
    EmailVerifiedUser model;
    ::platform::json::readNewModel(modelSpec(), json, &model);
    return model;
}

::platform::json::JsonObject EmailVerifiedUser::toJson() const {
    return ::platform::json::writeModel(modelSpec(), this);
}

// The text form hides tokens and one-time codes: it ends up in log lines.
QString EmailVerifiedUser::toString() const {
    return textWithoutSecrets(toJson());
}

} // namespace corvane
