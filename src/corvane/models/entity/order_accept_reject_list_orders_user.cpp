#include "corvane/models/entity/order_accept_reject_list_orders_user.h"

#include "corvane/models/text_without_secrets.h"
#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& OrderAcceptRejectListOrdersUser::modelSpec() {
    using M = OrderAcceptRejectListOrdersUser;
    static const ModelSpec spec =
        ModelBuilder<M>("OrderAcceptRejectListOrdersUser")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::bussinessProfileId, "bussiness_profile_id", rules::numberAsInteger)
            .field(&M::mainBranch, "main_branch", rules::numberAsInteger)
            .field(&M::fcmToken, "fcm_token", rules::anyAsText)
            .field(&M::username, "username", rules::anyAsText)
            .field(&M::countryCode, "countryCode", rules::anyAsText)
            .field(&M::phoneno, "phoneno", rules::anyAsText)
            .field(&M::smsCodeDateTime, "smsCodeDateTime", rules::anyAsText)
            .field(&M::email, "email", rules::anyAsText)
            .field(&M::emailCodeDateTime, "emailCodeDateTime", rules::anyAsText)
            .field(&M::verifySms, "verify_sms", rules::numberAsInteger)
            .field(&M::verifyEmail, "verify_email", rules::numberAsInteger)
            .field(&M::verifyEmailAt, "verify_email_at", rules::anyAsText)
            .field(&M::signupDate, "signup_date", rules::anyAsText)
            .field(&M::isBlock, "is_block", rules::numberAsInteger)
            .field(&M::blockDate, "blockDate", rules::rawValue)
            .field(&M::registerStatus, "register_status", rules::numberAsInteger)
            .field(&M::phoneNoVerifyBy, "phone_no_verify_by", rules::rawValue)
            .field(&M::verifyEmailBy, "verify_email_by", rules::rawValue)
            .field(&M::categoryVerifiedBy, "category_verified_by", rules::rawValue)
            .field(&M::categoryVerifiedAt, "category_verified_at", rules::anyAsText)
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
            .build();
    return spec;
}

OrderAcceptRejectListOrdersUser
OrderAcceptRejectListOrdersUser::fromJson(const ::platform::json::JsonObject& json) {
    OrderAcceptRejectListOrdersUser model;
    ::platform::json::readNewModel(modelSpec(), json, &model);
    return model;
}

::platform::json::JsonObject OrderAcceptRejectListOrdersUser::toJson() const {
    return ::platform::json::writeModel(modelSpec(), this);
}

// The text form hides tokens and one-time codes: it ends up in log lines.
QString OrderAcceptRejectListOrdersUser::toString() const {
    return textWithoutSecrets(toJson());
}

} // namespace corvane
