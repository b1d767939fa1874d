// The answer of "employee_status_update": the employee's user account after the owner changed
// its status. The account's one-time codes and session token in the answer ("sms_code",
// "email_code", "userToken") are not kept, and the text forms of these records hide any such
// key found inside a value kept as sent, so that logging a record never prints a secret.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct EmployeeStatusUpdateEmployee final {
    std::optional<qint64> id{};
    std::optional<qint64> garageUserId{};
    std::optional<QString> username{};
    std::optional<QString> email{};
    std::optional<::platform::json::Json> emailVerifiedAt{};
    std::optional<QString> phoneno{};
    std::optional<QString> countryCode{};
    std::optional<QString> smsCodeDateTime{};
    std::optional<qint64> registerStatus{};
    std::optional<::platform::json::Json> platform{};
    std::optional<QString> device{};
    std::optional<QString> androidVersion{};
    std::optional<QString> deviceName{};
    std::optional<QString> appVersion{};
    std::optional<qint64> verifySms{};
    std::optional<qint64> verifyEmail{};
    std::optional<QString> verifyEmailAt{};
    std::optional<QString> emailCodeDateTime{};
    std::optional<QString> signupDate{};
    std::optional<::platform::json::Json> categoryId{};
    std::optional<::platform::json::Json> subCategoryId{};
    std::optional<qint64> isBlock{};
    std::optional<::platform::json::Json> blockDate{};
    std::optional<::platform::json::Json> deletedBy{};
    std::optional<::platform::json::Json> deletedById{};
    std::optional<::platform::json::Json> deletedDevice{};
    std::optional<::platform::json::Json> deletedDate{};
    std::optional<::platform::json::Json> createdBy{};
    std::optional<::platform::json::Json> registerBy{};
    std::optional<::platform::json::Json> phoneNoVerifyBy{};
    std::optional<::platform::json::Json> verifyEmailBy{};
    std::optional<::platform::json::Json> categoryVerifiedBy{};
    std::optional<QString> employeeStatus{};
    std::optional<qint64> jobTitleId{};
    std::optional<QString> createdAt{};
    std::optional<QString> updatedAt{};
    std::optional<::platform::json::Json> deletedAt{};

    VELKORA_MODEL(EmployeeStatusUpdateEmployee);
};

struct EmployeeStatusUpdateEntity final {
    std::optional<QString> message{};
    std::optional<qint64> status{};
    std::optional<EmployeeStatusUpdateEmployee> employee{};

    VELKORA_MODEL(EmployeeStatusUpdateEntity);
};

} // namespace corvane
