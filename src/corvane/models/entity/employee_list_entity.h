// One page of the business's employees ("garage_shop_employee_list"): contact data, status,
// granted permission groups and the profile (job title, address, identity numbers, salary and
// commission terms, photos).
#pragma once

#include "platform/json/model.h"

namespace corvane {

// One permission inside a granted group.
struct EmployeeListDataPermissionPermissionType final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<bool> checkSubPermission{};

    VELKORA_MODEL(EmployeeListDataPermissionPermissionType);
};

// A permission group granted to the employee; ids match the permission catalogue.
struct EmployeeListDataPermission final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<bool> checkMainPermission{};
    std::optional<QList<EmployeeListDataPermissionPermissionType>> permissionType{};

    VELKORA_MODEL(EmployeeListDataPermission);
};

// A photo or document image of the employee; `status` names its kind.
struct EmployeeListDataProfileDataUserImages final {
    std::optional<qint64> id{};
    std::optional<QString> imageUrl{};
    std::optional<QString> status{};

    VELKORA_MODEL(EmployeeListDataProfileDataUserImages);
};

// The employee's profile. Identity numbers, dates and pay terms are kept in the kind the
// server sends (text or number).
struct EmployeeListDataProfileData final {
    std::optional<qint64> id{};
    std::optional<qint64> categoryId{};
    std::optional<QString> categoryName{};
    std::optional<qint64> jobTitleId{};
    std::optional<QString> jobTitleName{};
    std::optional<QString> address{};
    std::optional<platform::json::Json> location{};
    std::optional<QString> city{};
    std::optional<QString> state{};
    std::optional<QString> country{};
    std::optional<QString> latitude{};
    std::optional<QString> longitude{};
    std::optional<platform::json::Json> aadharNumber{};
    std::optional<platform::json::Json> panNumber{};
    std::optional<platform::json::Json> lightBillNumber{};
    std::optional<platform::json::Json> drivingLicenceNumber{};
    std::optional<platform::json::Json> joiningDate{};
    std::optional<platform::json::Json> salary{};
    std::optional<platform::json::Json> commission{};
    std::optional<platform::json::Json> workExperience{};
    std::optional<platform::json::Json> commissionYesNo{};
    std::optional<platform::json::Json> anniversaryDate{};
    std::optional<platform::json::Json> birthdayDate{};
    // "pin_code", else "pincode"; always written as "pin_code".
    std::optional<platform::json::Json> pinCode{};
    std::optional<QList<EmployeeListDataProfileDataUserImages>> userImages{};

    VELKORA_MODEL(EmployeeListDataProfileData);
};

// One employee. Screens also build these with only a few members set (an assigned employee
// the loaded list lacks, the signed-in employee on a new job sheet).
struct EmployeeListData final {
    std::optional<qint64> id{};
    std::optional<QString> username{};
    std::optional<QString> countryCode{};
    std::optional<QString> phoneno{};
    std::optional<QString> email{};
    std::optional<QString> permissionId{};
    std::optional<QList<EmployeeListDataPermission>> permission{};
    std::optional<QString> status{};
    std::optional<QString> timeAgo{};
    std::optional<EmployeeListDataProfileData> profileData{};

    VELKORA_MODEL(EmployeeListData);
};

struct EmployeeListEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<QList<EmployeeListData>> data{};
    std::optional<qint64> totalPage{};

    VELKORA_MODEL(EmployeeListEntity);
};

} // namespace corvane
