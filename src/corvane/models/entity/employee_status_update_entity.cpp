#include "corvane/models/entity/employee_status_update_entity.h"

#include "platform/json/model_builder.h"
#include "platform/json/text_forms.h"

#include <array>
#include <string_view>

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::Json;
using platform::json::JsonObject;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

namespace {

// Keys whose values are secrets of the account: never printed in a text form.
bool isSecretKey(std::string_view key) {
    static constexpr std::array<std::string_view, 4> secrets{"userToken", "sms_code", "email_code",
                                                             "remember_token"};
    for (std::string_view secret : secrets) {
        if (key == secret)
            return true;
    }
    return false;
}

// Replaces, at any depth, the value under a secret key by a mask.
void maskSecrets(Json& value) {
    if (value.is_object()) {
        for (auto& member : value.get_object()) {
            if (isSecretKey(std::string_view(member.key().data(), member.key().size())))
                member.value() = "***";
            else
                maskSecrets(member.value());
        }
    } else if (value.is_array()) {
        for (Json& element : value.get_array())
            maskSecrets(element);
    }
}

QString maskedText(JsonObject written) {
    Json value(std::move(written));
    maskSecrets(value);
    return platform::json::compactJson(value);
}

} // namespace

const ModelSpec& EmployeeStatusUpdateEmployee::modelSpec() {
    using M = EmployeeStatusUpdateEmployee;
    static const ModelSpec spec =
        ModelBuilder<M>("EmployeeStatusUpdateEmployee")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::garageUserId, "garage_user_id", rules::numberAsInteger)
            .field(&M::username, "username", rules::anyAsText)
            .field(&M::email, "email", rules::anyAsText)
            .field(&M::emailVerifiedAt, "email_verified_at", rules::rawValue)
            .field(&M::phoneno, "phoneno", rules::anyAsText)
            .field(&M::countryCode, "countryCode", rules::anyAsText)
            .field(&M::smsCodeDateTime, "smsCodeDateTime", rules::anyAsText)
            .field(&M::registerStatus, "register_status", rules::numberAsInteger)
            .field(&M::platform, "platform", rules::rawValue)
            .field(&M::device, "device", rules::anyAsText)
            .field(&M::androidVersion, "android_version", rules::anyAsText)
            .field(&M::deviceName, "device_name", rules::anyAsText)
            .field(&M::appVersion, "app_version", rules::anyAsText)
            .field(&M::verifySms, "verify_sms", rules::numberAsInteger)
            .field(&M::verifyEmail, "verify_email", rules::numberAsInteger)
            .field(&M::verifyEmailAt, "verify_email_at", rules::anyAsText)
            .field(&M::emailCodeDateTime, "emailCodeDateTime", rules::anyAsText)
            .field(&M::signupDate, "signup_date", rules::anyAsText)
            .field(&M::categoryId, "category_id", rules::rawValue)
            .field(&M::subCategoryId, "sub_category_id", rules::rawValue)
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
            .field(&M::jobTitleId, "job_title_id", rules::numberAsInteger)
            .field(&M::createdAt, "created_at", rules::anyAsText)
            .field(&M::updatedAt, "updated_at", rules::anyAsText)
            .field(&M::deletedAt, "deleted_at", rules::rawValue)
            .build();
    return spec;
}

EmployeeStatusUpdateEmployee EmployeeStatusUpdateEmployee::fromJson(const JsonObject& json) {
    EmployeeStatusUpdateEmployee model;
    platform::json::readNewModel(modelSpec(), json, &model);
    return model;
}

JsonObject EmployeeStatusUpdateEmployee::toJson() const {
    return platform::json::writeModel(modelSpec(), this);
}

QString EmployeeStatusUpdateEmployee::toString() const {
    return maskedText(toJson());
}

const ModelSpec& EmployeeStatusUpdateEntity::modelSpec() {
    using M = EmployeeStatusUpdateEntity;
    static const ModelSpec spec = ModelBuilder<M>("EmployeeStatusUpdateEntity")
                                      .field(&M::message, "message", rules::anyAsText)
                                      .field(&M::status, "status", rules::numberAsInteger)
                                      .record(&M::employee, "employee", rules::recordOrNull)
                                      .build();
    return spec;
}

EmployeeStatusUpdateEntity EmployeeStatusUpdateEntity::fromJson(const JsonObject& json) {
    EmployeeStatusUpdateEntity model;
    platform::json::readNewModel(modelSpec(), json, &model);
    return model;
}

JsonObject EmployeeStatusUpdateEntity::toJson() const {
    return platform::json::writeModel(modelSpec(), this);
}

QString EmployeeStatusUpdateEntity::toString() const {
    return maskedText(toJson());
}

} // namespace corvane
