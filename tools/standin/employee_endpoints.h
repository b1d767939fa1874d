// The employee records a business keeps: the job titles it offers ("employee_job_title_list"),
// one employee with its profile, documents and granted permissions (the one-employee form of
// "garage_shop_employee_list", asked with an "employee_id"), and the save of an employee
// ("employee_add_update", multipart, for a new employee and an update alike).
//
// A new employee is a user whose mobile number and e-mail are verified: "employee_id" is that
// user's id, and "phoneno" and "countryCode" name the same user. An update names a row of the
// business's employee list by its id, with that employee's number. The saved employee becomes
// an employee login of the business, and "check_permission" answers the permission types
// ticked in "permission_id" for it.
#pragma once

#include "platform/json/json.h"

#include <QString>
#include <QVariantMap>

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class EmployeeEndpoints final {
public:
    struct JobTitle {
        qint64 id;
        const char* name;
    };
    static constexpr JobTitle kJobTitles[] = {
        {1, "Mechanic"}, {2, "Technician"}, {3, "Helper"}, {4, "Supervisor"}, {5, "Accountant"},
    };

    explicit EmployeeEndpoints(StandinServer& server)
        : m_server(server) {}

    // After the catalogue endpoints, whose employee list it extends.
    void addTo(EndpointTable& table);

private:
    void ensureTables();
    platform::json::JsonObject jobTitles(EndpointCall& call);
    platform::json::JsonObject oneEmployee(EndpointCall& call, qint64 employeeId);
    platform::json::JsonObject save(EndpointCall& call);
    // The employee list page by page ("page", 10 a page) with "search" on the name or the
    // phone, each row with its e-mail, age, status and job title.
    platform::json::JsonObject listPage(EndpointCall& call);
    // Keeps the status of one of the caller's employees; refuses an unknown employee or a
    // status other than "Active" and "Inactive" (any letter case) with status 0.
    platform::json::JsonObject statusUpdate(EndpointCall& call);
    // The user who signs in as the employee row `employee`; 0 when none.
    qint64 userOf(const QVariantMap& employee);

    StandinServer& m_server;
};

} // namespace standin
