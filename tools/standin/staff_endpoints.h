// The seeded employees a user can sign in as, and what an employee's session works on.
//
// Each seeded employee has a fixed mobile number (below) and works for the first business of
// its kind: the garage employee for the first garage, the shop employee for the first shop. It
// signs in like everyone else, with the one-time code printed on the console: the first sign-in
// step with its number makes the employee (a user with the employee's login type, a row of the
// business's employee list and the permissions below) when the business exists. Seeding job
// cards makes it at once for the seeded garage.
//
// A signed-in employee works on its business's data: every endpoint but those of its own
// account (sign-in steps, profile, login type, devices, notifications, permissions) runs as
// the business owner would.
#pragma once

#include "platform/json/json.h"

#include <QString>
#include <QStringList>

#include <array>

namespace standin {

class EndpointTable;
class StandinServer;

// The seeded garage employee's number: sign in with +91 and this number.
inline constexpr const char* kSeededGarageEmployeePhone = "9000000002";
// The seeded shop employee's number: sign in with +91 and this number (9000000003 is the
// demo salesman's).
inline constexpr const char* kSeededShopEmployeePhone = "9000000004";
inline constexpr const char* kSeededEmployeeCountryCode = "+91";

class StaffEndpoints final {
public:
    struct SeededEmployee {
        const char* phone;
        const char* name;
        const char* jobTitle;
        // The employee's login type and that of the business it works for.
        const char* loginType;
        const char* businessLoginType;
    };
    static constexpr std::array<SeededEmployee, 2> kSeededEmployees{{
        {kSeededGarageEmployeePhone, "Ramesh Kumar", "Mechanic", "garage_employee", "garage"},
        {kSeededShopEmployeePhone, "Sunita Rao", "Technician", "shop_employee", "shop"},
    }};

    explicit StaffEndpoints(StandinServer& server)
        : m_server(server) {}

    // After the sign-in endpoints, whose first step it extends.
    void addTo(EndpointTable& table);

    // The permissions a seeded employee is granted: all but changing the assigned employee,
    // editing the catalogue and the payment report, so that both a granted and a refused
    // action can be tried.
    [[nodiscard]] static QStringList seededPermissions();

    // Makes the seeded employee `employee` of the first business of its kind; its user id, 0
    // when there is no such business. Does nothing more when it exists already.
    qint64 ensureSeededEmployee(const SeededEmployee& employee);
    // Adds `user` to `business`'s employees; the row's id. An employee is named by its user's
    // id in every answer (the employee list, job cards, attendance, reports), so the row takes
    // that id; a row an older file gave that id already leaves it a new one.
    qint64 addEmployee(qint64 business, qint64 user, const QVariantList& nameCountryPhoneTitle);
    // The user whose data `userId`'s session works on: the business of an employee, the user
    // itself for everyone else.
    [[nodiscard]] qint64 businessOf(qint64 userId);
    // Whether `endpoint` works on the signed-in user's own account, also for an employee.
    [[nodiscard]] static bool isOwnAccountEndpoint(const QString& endpoint);
    // The console line that names the seeded employees' numbers.
    [[nodiscard]] static QString consoleLine();

private:
    StandinServer& m_server;
};

} // namespace standin
