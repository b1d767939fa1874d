/*
 * Creates the seeded employees on demand and decides whose data a session works on. addTo wraps
 * the step1 handler, so a sign-in with a seeded number first passes through ensureSeededEmployee,
 * which writes the user row, then the employee row through addEmployee, then the permissions;
 * after that the wrapped handler runs. businessOf later leads from such a user to its owner by
 * matching country code and phone in the employees table. The class holds nothing but the server
 * reference, so all lasting state is in the store.
 */
#include "standin/staff_endpoints.h"

#include "standin/attendance_endpoints.h"
#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/permission_endpoints.h"
#include "standin/request_refused.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include <QSet>

namespace standin {

using platform::json::JsonObject;

namespace {

// The match is exact and must cover each loginType in kSeededEmployees: for a type not listed here
// businessOf returns the employee's own id instead of the owner's.
bool isEmployeeLogin(const QString& type) {
    return type == QLatin1String("garage_employee") || type == QLatin1String("shop_employee");
}

// Drops spaces only, so "90000 00002" matches a seeded number while one with dashes or a leading
// "+91" does not.
QString phoneOnly(QString phone) {
    phone.remove(QLatin1Char(' '));
    return phone;
}

} // namespace

void StaffEndpoints::addTo(EndpointTable& table) {
    const EndpointTable::Endpoint* step1 = table.find(QStringLiteral("step1"));
    if (!step1)
        return;
    // A copy of the handler, since the add below registers the same name and the lambda needs the
    // earlier handler after addTo has returned. `this` is captured too, so this object must
    // outlive the table's use of the lambda.
    const EndpointTable::Handler sendCode = step1->handler;
    table.add(
        QStringLiteral("step1"),
        [this, sendCode](EndpointCall& call) {
            const QString phone = phoneOnly(call.fields.text("phoneno"));
            for (const SeededEmployee& employee : kSeededEmployees) {
                if (phone != QLatin1String(employee.phone))
                    continue;
                // 0 means there is no garage or shop to work for. Throwing here keeps sendCode
                // from running for a number that has no user yet.
                if (ensureSeededEmployee(employee) == 0)
                    throw RequestRefused(
                        QStringLiteral("%1 works for the first %2, and there is none yet: sign up"
                                       " a %2 first, then sign in as its employee")
                            .arg(QLatin1String(employee.name),
                                 QLatin1String(employee.businessLoginType)));
            }
            // Reached for seeded and other numbers alike, with the call as it came in: the
            // space-free phone serves the comparison only.
            return sendCode(call);
        },
        EndpointTable::Access::Public);
}

// Granted once, when ensureSeededEmployee makes the user. A changed list does not reach an
// employee already in the store, because that method returns before the grant.
QStringList StaffEndpoints::seededPermissions() {
    return {QStringLiteral("ADD CUSTOMER"),
            QStringLiteral("ADD VEHICLES"),
            QStringLiteral("EDIT VEHICLE"),
            QStringLiteral("ADD JOB CARD"),
            QStringLiteral("EDIT JOB CARD"),
            QStringLiteral("CHANGE STATUS"),
            QStringLiteral("CALL TO CUSTOMER"),
            QStringLiteral("WHATSAPP TO CUSTOMER"),
            QStringLiteral("SHARE PDF TO CUSTOMER"),
            QStringLiteral("EMAIL"),
            QStringLiteral("VIEW HISTORY"),
            QStringLiteral("ACTIVITY"),
            QStringLiteral("PDF VIEW"),
            QStringLiteral("JOB CARD PDF VIEW"),
            QStringLiteral("ADD PRODUCT SERVICE")};
}

qint64 StaffEndpoints::ensureSeededEmployee(const SeededEmployee& employee) {
    StandinStore& store = m_server.store();
    const QString country = QString::fromLatin1(kSeededEmployeeCountryCode);
    const QString phone = QString::fromLatin1(employee.phone);
    // Country code and phone identify the user, so a repeated sign-in finds the row of the first
    // one and adds no second user, employee row or grant.
    const qint64 existing =
        store.number(QStringLiteral("SELECT id FROM users WHERE country_code = ? AND phone = ?"),
                     {country, phone});
    if (existing != 0)
        return existing;
    // The lowest id counts as the first business of its kind.
    const auto business =
        store.row(QStringLiteral("SELECT id, category_id, sub_category_id, business_name FROM users"
                                 " WHERE login_type = ? ORDER BY id LIMIT 1"),
                  {QString::fromLatin1(employee.businessLoginType)});
    if (!business)
        return 0;
    const QString name = QString::fromLatin1(employee.name);
    const qint64 user = store.insert(
        QStringLiteral("INSERT INTO users (phone, country_code, username, email, verify_sms,"
                       " verify_email, category_id, sub_category_id, login_type, business_name,"
                       " created_at) VALUES (?, ?, ?, ?, 1, 1, ?, ?, ?, ?, ?)"),
        {phone, country, name,
         name.section(QLatin1Char(' '), 0, 0).toLower() + QStringLiteral("@example.com"),
         business->value(QStringLiteral("category_id")),
         business->value(QStringLiteral("sub_category_id")),
         QString::fromLatin1(employee.loginType), business->value(QStringLiteral("business_name")),
         m_server.nowText()});
    // Needs the new user's id, so it follows the insert. The list's order is the column order
    // addEmployee expects.
    addEmployee(business->value(QStringLiteral("id")).toLongLong(), user,
                {name, country, phone, QString::fromLatin1(employee.jobTitle)});
    m_server.permissions().grant(user, seededPermissions());
    return user;
}

qint64 StaffEndpoints::addEmployee(qint64 business, qint64 user,
                                   const QVariantList& nameCountryPhoneTitle) {
    StandinStore& store = m_server.store();
    const bool taken =
        store.number(QStringLiteral("SELECT count(*) FROM employees WHERE id = ?"), {user}) > 0;
    // A null QVariant binds NULL, which leaves the choice of id to the database. The four values
    // appended next must be name, country code, phone and job title, in that order, to fill the
    // remaining placeholders.
    QVariantList values{taken ? QVariant() : QVariant(user), business};
    values += nameCountryPhoneTitle;
    return store.insert(QStringLiteral("INSERT INTO employees (id, owner_id, name, country_code,"
                                       " phone, job_title, status) VALUES (?, ?, ?, ?, ?, ?,"
                                       " 'Active')"),
                        values);
}

// Matches by country code and phone rather than by id, because addEmployee may have given the row
// an id other than the user's. The join skips rows whose owner is no longer a user, and of several
// matches the lowest row id wins. An employee without a match works on its own id, as does an
// unknown user.
qint64 StaffEndpoints::businessOf(qint64 userId) {
    StandinStore& store = m_server.store();
    const auto user = store.row(
        QStringLiteral("SELECT login_type, country_code, phone FROM users WHERE id = ?"), {userId});
    if (!user || !isEmployeeLogin(user->value(QStringLiteral("login_type")).toString()))
        return userId;
    const qint64 owner = store.number(
        QStringLiteral("SELECT e.owner_id FROM employees e JOIN users u ON u.id = e.owner_id"
                       " WHERE e.country_code = ? AND e.phone = ? ORDER BY e.id LIMIT 1"),
        {user->value(QStringLiteral("country_code")), user->value(QStringLiteral("phone"))});
    return owner != 0 ? owner : userId;
}

bool StaffEndpoints::isOwnAccountEndpoint(const QString& endpoint) {
    static const QSet<QString> own{
        QStringLiteral("step1"),
        QStringLiteral("step1_resendotp"),
        QStringLiteral("verifyphone"),
        QStringLiteral("step2"),
        QStringLiteral("step2_resendotp"),
        QStringLiteral("verifyemail"),
        QStringLiteral("step3"),
        QStringLiteral("user_registration_step"),
        QStringLiteral("user_login_type"),
        QStringLiteral("getprofile"),
        QStringLiteral("update_user_profile"),
        QStringLiteral("user_image_delete"),
        QStringLiteral("logout"),
        QStringLiteral("login_multiple_device_list"),
        QStringLiteral("logout_device"),
        QStringLiteral("check_permission"),
        QStringLiteral("user_notification_list"),
        QStringLiteral("admin_notification_list"),
        QStringLiteral("mark_notification_read"),
        QStringLiteral("mark_all_notifications_read"),
        QStringLiteral("switch_to_customer"),
    };
    // Attendance endpoints decide for themselves which of them are personal, so those are not
    // repeated in the set.
    return own.contains(endpoint) || AttendanceEndpoints::isPersonal(endpoint);
}

QString StaffEndpoints::consoleLine() {
    QStringList parts;
    for (const SeededEmployee& employee : kSeededEmployees)
        parts << QStringLiteral("%1 %2 (%3 of the first %4)")
                     .arg(QLatin1String(kSeededEmployeeCountryCode), QLatin1String(employee.phone),
                          QLatin1String(employee.loginType),
                          QLatin1String(employee.businessLoginType));
    return QStringLiteral("Seeded employees sign in with ") + parts.join(QStringLiteral(", "));
}

} // namespace standin
