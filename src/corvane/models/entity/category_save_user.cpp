/*
 * Holds the field table of the sign-up user and the conversions built on it. Reading and writing
 * both go through modelSpec(), so one entry here covers both directions. The text form takes the
 * written JSON and passes it through textWithoutSecrets, since the record carries a token and
 * codes.
 */
#include "corvane/models/entity/category_save_user.h"

#include "corvane/models/text_without_secrets.h"
#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& CategorySaveUser::modelSpec() {
    using M = CategorySaveUser;
    // Several names are close but separate. "email_verified_at" is kept raw in emailVerifiedAt,
    // while "verify_email_at" is read as text into verifyEmailAt, and "verify_email" is a number.
    // The spelling also changes within a pair: "sms_code" goes with "smsCodeDateTime", and
    // "email_code" with "emailCodeDateTime". Category ids are text although the user's own id is
    // an integer, so compare them in the same form.
    static const ModelSpec spec =
        ModelBuilder<M>("CategorySaveUser")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::garageUserId, "garage_user_id", rules::rawValue)
            .field(&M::username, "username", rules::anyAsText)
            .field(&M::email, "email", rules::anyAsText)
            .field(&M::emailVerifiedAt, "email_verified_at", rules::rawValue)
            .field(&M::phoneno, "phoneno", rules::anyAsText)
            .field(&M::countryCode, "countryCode", rules::anyAsText)
            .field(&M::smsCode, "sms_code", rules::anyAsText)
            .field(&M::smsCodeDateTime, "smsCodeDateTime", rules::anyAsText)
            .field(&M::registerStatus, "register_status", rules::numberAsInteger)
            .field(&M::platform, "platform", rules::anyAsText)
            .field(&M::device, "device", rules::anyAsText)
            .field(&M::androidVersion, "android_version", rules::anyAsText)
            .field(&M::deviceName, "device_name", rules::anyAsText)
            .field(&M::appVersion, "app_version", rules::anyAsText)
            .field(&M::verifySms, "verify_sms", rules::numberAsInteger)
            .field(&M::userToken, "userToken", rules::anyAsText)
            .field(&M::verifyEmail, "verify_email", rules::numberAsInteger)
            .field(&M::verifyEmailAt, "verify_email_at", rules::anyAsText)
            .field(&M::emailCode, "email_code", rules::anyAsText)
            .field(&M::emailCodeDateTime, "emailCodeDateTime", rules::anyAsText)
            .field(&M::signupDate, "signup_date", rules::anyAsText)
            .field(&M::categoryId, "category_id", rules::anyAsText)
            .field(&M::subCategoryId, "sub_category_id", rules::anyAsText)
            .field(&M::isBlock, "is_block", rules::numberAsInteger)
            .field(&M::blockDate, "blockDate", rules::rawValue)
            .field(&M::deletedBy, "deleted_by", rules::rawValue)
            .field(&M::deletedById, "deleted_by_id", rules::rawValue)
            .field(&M::deletedDevice, "deleted_device", rules::rawValue)
            .field(&M::deletedDate, "deleted_date", rules::rawValue)
            .field(&M::createdBy, "created_by", rules::rawValue)
            .field(&M::registerBy, "register_by", rules::rawValue)
            .field(&M::phoneNoVerifyBy, "phone_no_verify_by", rules::rawValue)
            .field(&M::verifyEmailBy, "verify_email_by", rules::rawValue)
            .field(&M::categoryVerifiedBy, "category_verified_by", rules::rawValue)
            .field(&M::employeeStatus, "employee_status", rules::anyAsText)
            .field(&M::jobTitleId, "job_title_id", rules::rawValue)
            .field(&M::createdAt, "created_at", rules::anyAsText)
            .field(&M::updatedAt, "updated_at", rules::anyAsText)
            .field(&M::deletedAt, "deleted_at", rules::rawValue)
            .build();
    return spec;
}

CategorySaveUser CategorySaveUser::fromJson(const ::platform::json::JsonObject& json) {
    // The record is filled as a local: if reading throws, it is discarded and the caller never
    // gets a half-filled user.
    CategorySaveUser model;
    ::platform::json::readNewModel(modelSpec(), json, &model);
    return model;
}

::platform::json::JsonObject CategorySaveUser::toJson() const {
    // The table and the pointer must belong to the same struct, because the entries are pointers
    // to members of CategorySaveUser.
    return ::platform::json::writeModel(modelSpec(), this);
}

// The text form hides tokens and one-time codes: it ends up in log lines.
QString CategorySaveUser::toString() const {
    // The filter sees the JSON keys, such as "userToken" and "sms_code", and not the C++ member
    // names. Renaming a key in the table, or adding a new secret, therefore calls for a look at
    // textWithoutSecrets too.
    return textWithoutSecrets(toJson());
}

} // namespace corvane
