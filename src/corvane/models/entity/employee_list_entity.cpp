#include "corvane/models/entity/employee_list_entity.h"

#include "platform/json/grant_flag.h"
#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& EmployeeListDataPermissionPermissionType::modelSpec() {
    using M = EmployeeListDataPermissionPermissionType;
    static const ModelSpec spec =
        ModelBuilder<M>("EmployeeListDataPermissionPermissionType")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::name, "name", rules::anyAsText)
            .field(&M::checkSubPermission, "check_sub_permission", rules::grantFlag)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(EmployeeListDataPermissionPermissionType)

const ModelSpec& EmployeeListDataPermission::modelSpec() {
    using M = EmployeeListDataPermission;
    static const ModelSpec spec =
        ModelBuilder<M>("EmployeeListDataPermission")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::name, "name", rules::anyAsText)
            .field(&M::checkMainPermission, "check_main_permission", rules::grantFlag)
            .records(&M::permissionType, "permission_type", rules::recordListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(EmployeeListDataPermission)

const ModelSpec& EmployeeListDataProfileDataUserImages::modelSpec() {
    using M = EmployeeListDataProfileDataUserImages;
    static const ModelSpec spec = ModelBuilder<M>("EmployeeListDataProfileDataUserImages")
                                      .field(&M::id, "id", rules::numberAsInteger)
                                      .field(&M::imageUrl, "image_url", rules::anyAsText)
                                      .field(&M::status, "status", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(EmployeeListDataProfileDataUserImages)

const ModelSpec& EmployeeListDataProfileData::modelSpec() {
    using M = EmployeeListDataProfileData;
    static const ModelSpec spec =
        ModelBuilder<M>("EmployeeListDataProfileData")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::categoryId, "category_id", rules::numberAsInteger)
            .field(&M::categoryName, "category_name", rules::anyAsText)
            .field(&M::jobTitleId, "job_title_id", rules::numberAsInteger)
            .field(&M::jobTitleName, "job_title_name", rules::anyAsText)
            .field(&M::address, "address", rules::anyAsText)
            .field(&M::location, "location", rules::rawValue)
            .field(&M::city, "city", rules::anyAsText)
            .field(&M::state, "state", rules::anyAsText)
            .field(&M::country, "country", rules::anyAsText)
            .field(&M::latitude, "latitude", rules::anyAsText)
            .field(&M::longitude, "longitude", rules::anyAsText)
            .field(&M::aadharNumber, "aadhar_number", rules::rawValue)
            .field(&M::panNumber, "pan_number", rules::rawValue)
            .field(&M::lightBillNumber, "light_bill_number", rules::rawValue)
            .field(&M::drivingLicenceNumber, "driving_licence_number", rules::rawValue)
            .field(&M::joiningDate, "joining_date", rules::rawValue)
            .field(&M::salary, "salary", rules::rawValue)
            .field(&M::commission, "commission", rules::rawValue)
            .field(&M::workExperience, "work_experience", rules::rawValue)
            .field(&M::commissionYesNo, "commission_yes_no", rules::rawValue)
            .field(&M::anniversaryDate, "anniversary_date", rules::rawValue)
            .field(&M::birthdayDate, "birthday_date", rules::rawValue)
            .field(&M::pinCode, {"pin_code", "pincode"}, rules::rawValue)
            .records(&M::userImages, "user_images", rules::recordListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(EmployeeListDataProfileData)

const ModelSpec& EmployeeListData::modelSpec() {
    using M = EmployeeListData;
    static const ModelSpec spec =
        ModelBuilder<M>("EmployeeListData")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::username, "username", rules::anyAsText)
            .field(&M::countryCode, "countryCode", rules::anyAsText)
            .field(&M::phoneno, "phoneno", rules::anyAsText)
            .field(&M::email, "email", rules::anyAsText)
            .field(&M::permissionId, "permission_id", rules::anyAsText)
            .records(&M::permission, "permission", rules::recordListOrNull)
            .field(&M::status, "status", rules::anyAsText)
            .field(&M::timeAgo, "time_ago", rules::anyAsText)
            .record(&M::profileData, "profile_data", rules::recordOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(EmployeeListData)

const ModelSpec& EmployeeListEntity::modelSpec() {
    using M = EmployeeListEntity;
    static const ModelSpec spec = ModelBuilder<M>("EmployeeListEntity")
                                      .field(&M::status, "status", rules::numberAsInteger)
                                      .field(&M::message, "message", rules::anyAsText)
                                      .records(&M::data, "data", rules::recordListOrNull)
                                      .field(&M::totalPage, "total_page", rules::numberAsInteger)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(EmployeeListEntity)

} // namespace corvane
