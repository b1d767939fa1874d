// The seeded employees: each signs in with its fixed number once its business exists, reads
// its own role and granted permissions, and works on its business's customers and job cards.
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "standin/staff_endpoints.h"
#include "standin/standin_store.h"

#include <QTest>

using platform::json::Json;
using platform::json::JsonObject;
using standintest::intAt;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

// "NAME=0/1" of every permission type of a "check_permission" answer.
QStringList grantsOf(const JsonObject& answer) {
    // The text is the type's name and its check_sub_permission flag in one string, so a single
    // contains() checks both: a type named ADD VEHICLES whose flag is true becomes "ADD
    // VEHICLES=1".
    QStringList out;
    const Json* groups = answer.if_contains("permission");
    // A missing or non-array "permission" gives an empty list, so a failed answer shows up in the
    // caller's contains() check. Inside a group the keys are read with at() and have to be
    // present.
    if (groups == nullptr || !groups->is_array())
        return out;
    for (const Json& group : groups->get_array()) {
        for (const Json& type : group.as_object().at("permission_type").as_array()) {
            const JsonObject& t = type.as_object();
            out << textAt(t, "name") + QLatin1Char('=') +
                       (t.at("check_sub_permission").as_bool() ? QLatin1Char('1')
                                                               : QLatin1Char('0'));
        }
    }
    return out;
}

// Rows keep the order of the answer and none is dropped, so comparing with a one-name list also
// proves that no other customer is visible.
QStringList customerNames(const JsonObject& answer) {
    QStringList out;
    for (const Json& row : answer.at("data").as_array())
        out << textAt(row.as_object(), "username");
    return out;
}

} // namespace

// Tests here count rows of the whole users table, so they depend on a new SignedInStandin starting
// without accounts left by another test.
class StandinStaffTest : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a business with the category id stored for it and the role its employee has
    // to read back: "shop" goes with 2 and "shop_employee".
    void seededEmployeeWorksForItsBusiness_data() {
        QTest::addColumn<QString>("business");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("role");
        QTest::newRow("garage employee")
            << "garage" << 1 << QString::fromLatin1(standin::kSeededGarageEmployeePhone)
            << "garage_employee";
        QTest::newRow("shop employee")
            << "shop" << 2 << QString::fromLatin1(standin::kSeededShopEmployeePhone)
            << "shop_employee";
    }
    // The order matters: the owner signs in and becomes a business first, then the employee signs
    // in. The other way round the sign-in is refused, as noBusinessYetRefusesTheSignIn shows.
    void seededEmployeeWorksForItsBusiness() {
        QFETCH(QString, business);
        QFETCH(int, category);
        QFETCH(QString, phone);
        QFETCH(QString, role);
        SignedInStandin s;
        s.signIn(QStringLiteral("9123456770"));
        // Writing to the store directly turns the new account into the finished owner of a garage
        // or shop, taken from the data row, without walking through the registration calls.
        s.server.store().exec(QStringLiteral("UPDATE users SET login_type = ?, category_id = ?,"
                                             " verify_email = 1, business_name = 'Owner Works'"
                                             " WHERE id = ?"),
                              {business, category, s.me});
        // The owner's client adds this customer. When the employee's list shows it later, the list
        // must be following the business and not the account that asks.
        JsonObject customer;
        customer["name"] = "Anil Mehta";
        customer["mobile_number"] = "9812345678";
        QCOMPARE(intAt(s.client->post(QStringLiteral("customer_add_update"), customer), "status"),
                 1);

        // The employee gets a client and token of its own, while s.client stays signed in as the
        // owner. Both are used side by side from here on.
        auto employee = s.signedInClient(phone);
        QVERIFY(!employee->token.isEmpty());
        QCOMPARE(textAt(employee->post(QStringLiteral("user_login_type")), "login_type"), role);
        QCOMPARE(
            textAt(employee->post(QStringLiteral("user_registration_step")), "registration_step"),
            QStringLiteral("3"));

        // Two granted types and one withheld type are checked, so neither "everything granted" nor
        // "nothing granted" would pass. On failure the whole list is printed.
        const QStringList grants = grantsOf(employee->post(QStringLiteral("check_permission")));
        QVERIFY2(grants.contains(QStringLiteral("ADD JOB CARD=1")),
                 qPrintable(grants.join(QLatin1Char(' '))));
        QVERIFY2(grants.contains(QStringLiteral("ADD VEHICLES=1")),
                 qPrintable(grants.join(QLatin1Char(' '))));
        QVERIFY2(grants.contains(QStringLiteral("CHANGE ASSIGN EMPLOYEE=0")),
                 qPrintable(grants.join(QLatin1Char(' '))));
        // The owner has every permission.
        QVERIFY(!grantsOf(s.client->post(QStringLiteral("check_permission")))
                     .contains(QStringLiteral("CHANGE ASSIGN EMPLOYEE=0")));

        // The business's customers, and the employee on the business's employee list.
        QCOMPARE(customerNames(employee->post(QStringLiteral("customer_list"))),
                 QStringList{QStringLiteral("Anil Mehta")});
        // This one is asked by the owner. Exactly one employee is expected, carrying the number
        // from the data row, so a second entry for the same person would fail here.
        const JsonObject staff = s.client->post(QStringLiteral("garage_shop_employee_list"));
        QCOMPARE(staff.at("data").as_array().size(), 1u);
        QCOMPARE(textAt(staff.at("data").as_array()[0].as_object(), "phoneno"), phone);

        // Signing in again finds the same employee.
        const qint64 users = s.server.store().number(QStringLiteral("SELECT count(*) FROM users"));
        // The users were counted just before this second sign-in, so an equal count afterwards
        // shows that the account was found again and not inserted twice.
        auto again = s.signedInClient(phone);
        QVERIFY(!again->token.isEmpty());
        QCOMPARE(s.server.store().number(QStringLiteral("SELECT count(*) FROM users")), users);
    }

    // Without its business the employee cannot sign in, and nothing is made.
    void noBusinessYetRefusesTheSignIn() {
        // Nobody is signed in as an owner here. In the count below, IS NOT lets a NULL login_type
        // through, so the second condition is needed to leave out the accounts without a role.
        SignedInStandin s;
        JsonObject body;
        body["phoneno"] = standin::kSeededGarageEmployeePhone;
        body["countryCode"] = "+91";
        // The first sign-in step is posted directly, so that its status and message can be looked
        // at.
        const JsonObject answer = s.client->post(QStringLiteral("step1"), body);
        QCOMPARE(intAt(answer, "status"), 0);
        QVERIFY2(textAt(answer, "message").contains(QStringLiteral("sign up a garage first")),
                 qPrintable(textAt(answer, "message")));
        // The seeded salesmen and their businesses' owners (who have no role) are the only
        // accounts.
        QCOMPARE(s.server.store().number(QStringLiteral(
                     "SELECT count(*) FROM users WHERE login_type IS NOT 'salesman' AND"
                     " login_type IS NOT NULL")),
                 0);
        // The refusal has to come before any code is handed out, which is why lastCode must still
        // be empty.
        QVERIFY(s.lastCode.isEmpty());
    }

    // Seeding job cards makes the seeded garage's employee at once and gives it work.
    void seedingMakesTheGarageEmployee() {
        // No sign-in comes before the seeding, so whatever business and employee exist afterwards
        // were made by seedJobCards itself.
        SignedInStandin s;
        QString error;
        QVERIFY2(s.server.seedJobCards(12, &error), qPrintable(error));
        // Counting before the employee signs in matters: it shows that the seeding made the
        // account and that the sign-in below merely uses it.
        QCOMPARE(s.server.store().number(
                     QStringLiteral("SELECT count(*) FROM users WHERE phone = ? AND login_type ="
                                    " 'garage_employee'"),
                     {QString::fromLatin1(standin::kSeededGarageEmployeePhone)}),
                 1);
        auto employee = s.signedInClient(QString::fromLatin1(standin::kSeededGarageEmployeePhone));
        const JsonObject cards = employee->post(QStringLiteral("garage_shop_jobcard_list"));
        QCOMPARE(intAt(cards, "status"), 1);
        // The 10 rows expected in this one answer are fewer than the 12 cards asked of the
        // seeding, so the size is not simply the seeding count repeated.
        QCOMPARE(cards.at("data").as_array().size(), 10u);
    }

    // The line comes from a static method, so no server is started for this test.
    void consoleNamesTheNumbers() {
        const QString line = standin::StaffEndpoints::consoleLine();
        // The numbers are spelled out instead of being taken from the seeded constants, so a
        // changed number has to be changed here too. The parenthesis stays open because the text
        // after the role is not checked.
        QVERIFY(line.contains(QStringLiteral("+91 9000000002 (garage_employee")));
        QVERIFY(line.contains(QStringLiteral("+91 9000000004 (shop_employee")));
    }
};

// The moc include after this line is needed because a Q_OBJECT class defined in a .cpp file has
// its meta-object code generated into a .moc file of the same name.
VELKORA_TEST(StandinStaffTest)
#include "tst_standin_staff.moc"
