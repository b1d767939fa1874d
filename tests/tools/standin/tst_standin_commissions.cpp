// The commission endpoints of the stand-in: an employee's commissions saved and listed with
// the catalogue's names and prices, paged and searched; the general table; and the saves it
// refuses without changing anything.
#include "support/test_registry.h"

#include "answer_helpers.h"
#include "commission_saves.h"
#include "signed_in_standin.h"

#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/json.h"
#include "platform/json/text_forms.h"

#include <QTest>

using platform::json::JsonArray;
using platform::json::JsonObject;
using standintest::first;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

// Gives each test a signed-in garage with twelve employees and the ids it needs to build a save:
// one service, one spare part and the employee whose commissions are checked. The constructor must
// finish its steps in order, because the ids are read from rows that the earlier steps create.
struct CommissionsFixture : SignedInStandin {
    qint64 service = 0;
    qint64 part = 0;
    qint64 ravi = 0;

    CommissionsFixture() {
        signInDemoGarage(QStringLiteral("9123456785"));
        // The catalogue is seeded on its first list.
        client->post(QStringLiteral("service_list"), {});
        client->post(QStringLiteral("product_list"), {});
        auto& store = server.store();
        // Takes the lowest id among rows of owner 0 and rows of this garage, so no test relies on
        // a fixed catalogue id. This has to follow the two list calls, since before them there is
        // nothing to pick.
        service = store.number(
            QStringLiteral(
                "SELECT min(id) FROM catalogue WHERE kind = 'service' AND owner_id IN (0, ?)"),
            {me});
        part = store.number(
            QStringLiteral(
                "SELECT min(id) FROM catalogue WHERE kind = 'product' AND owner_id IN (0, ?)"),
            {me});
        // Twelve employees at ten to a page leave two for page 2. Only the fifth gets a name of
        // its own and the others are "Staff 1", "Staff 2" and so on, so a search for that name
        // finds exactly one. All share one phone number, which therefore cannot tell them apart.
        for (int i = 1; i <= 12; ++i)
            store.insert(
                QStringLiteral("INSERT INTO employees (owner_id, name, country_code, phone,"
                               " status) VALUES (?, ?, '+91', '98765', 'Active')"),
                {me, i == 5 ? QStringLiteral("Ravi Kumar") : QStringLiteral("Staff %1").arg(i)});
        // Read back by name rather than assumed to be 5, so the name must stay unique among the
        // employees.
        ravi = store.number(QStringLiteral("SELECT id FROM employees WHERE name = 'Ravi Kumar'"));
    }

    // Takes the body as JSON text, so a test can write it as a literal or pass on what the save
    // builders return.
    JsonObject post(const QString& endpoint, const QString& body) {
        return client->post(endpoint, platform::json::parseJsonObject(body.toStdString()));
    }
    JsonObject list(const QString& body) {
        return post(QStringLiteral("garage_shop_employee_commission_list"), body);
    }
    // Counts the whole table with no filter on owner or employee, so a row added or dropped
    // anywhere shows up.
    [[nodiscard]] qint64 savedRows() {
        return server.store().number(QStringLiteral("SELECT count(*) FROM commissions"));
    }
};

} // namespace

class StandinCommissionsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs one employee through save, list by id, list by page, search and clearing. The steps
    // share one fixture and build on each other, so the clearing save has to come last.
    void anEmployeesCommissionIsSavedAndListed() {
        CommissionsFixture f;
        const JsonObject saved =
            f.post(QStringLiteral("garage_shop_employee_commission_add_update"),
                   standintest::employeeCommissionSave(f.ravi, f.service, "150.0", f.part, "20.555",
                                                       "2.0"));
        QCOMPARE(textAt(saved, "status"), QStringLiteral("1"));

        const JsonObject one = f.list(QStringLiteral("{\"employee_id\":\"%1\"}").arg(f.ravi));
        // Asking for one employee still answers with a list, here of a single row.
        QCOMPARE(one.at("data").as_array().size(), std::size_t(1));
        const JsonObject& row = first(one, "data");
        QCOMPARE(textAt(row, "username"), QStringLiteral("Ravi Kumar"));
        const JsonObject& serviceEntry = first(row, "service_commission");
        // The amount was sent as "150.0" and comes back without its trailing zero.
        QCOMPARE(textAt(serviceEntry, "commission"), QStringLiteral("150"));
        QVERIFY(!textAt(serviceEntry, "service_name").isEmpty());
        QVERIFY(!textAt(serviceEntry, "service_price").isEmpty());
        const JsonObject& partEntry = first(row, "product_commission");
        // Kept in paise: 20.555 is 20.56.
        QCOMPARE(textAt(partEntry, "commission"), QStringLiteral("20.56"));
        // Unlike the amounts, the quantity comes back exactly as it was sent, "2.0" and not "2".
        QCOMPARE(textAt(partEntry, "quantity"), QStringLiteral("2.0"));

        // Paged by ten and searched by name.
        const JsonObject page2 = f.list(QStringLiteral("{\"page\":\"2\"}"));
        QCOMPARE(textAt(page2, "total_page"), QStringLiteral("2"));
        // Employees without a commission are listed too: just one of the twelve has any, yet page
        // 2 still holds the last two.
        QCOMPARE(page2.at("data").as_array().size(), std::size_t(2));
        // The search word is in lower case while the stored name is capitalised, so the match has
        // to ignore case.
        const JsonObject found = f.list(QStringLiteral("{\"page\":\"1\",\"search\":\"ravi\"}"));
        QCOMPARE(found.at("data").as_array().size(), std::size_t(1));
        QCOMPARE(textAt(first(found, "data"), "id"), QString::number(f.ravi));

        // A save without a kind clears that kind.
        f.post(QStringLiteral("garage_shop_employee_commission_add_update"),
               QStringLiteral("{\"employee_id\":\"%1\"}").arg(f.ravi));
        const JsonObject cleared = f.list(QStringLiteral("{\"employee_id\":\"%1\"}").arg(f.ravi));
        // The employee's row stays in the list; what becomes empty is the service list inside it.
        QVERIFY(first(cleared, "data").at("service_commission").as_array().empty());
    }

    // Each row names the one thing that is wrong with the save, and the answer's message must
    // match word for word. The "text" and "employee" cases exist for the employee form alone, as
    // that is the body they alter.
    void refusedSavesChangeNothing_data() {
        QTest::addColumn<bool>("general");
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown service") << false << "service"
                                         << "Unknown service";
        QTest::newRow("unknown part") << false << "part"
                                      << "Unknown spare part";
        QTest::newRow("negative") << false << "negative"
                                  << "Commission cannot be negative";
        QTest::newRow("not an array") << false << "text"
                                      << "Invalid commission data";
        QTest::newRow("unknown employee") << false << "employee"
                                          << "Employee not found";
        QTest::newRow("general negative") << true << "negative"
                                          << "Commission cannot be negative";
        QTest::newRow("general unknown part") << true << "part"
                                              << "Unknown spare part";
    }
    void refusedSavesChangeNothing() {
        QFETCH(bool, general);
        QFETCH(QString, which);
        QFETCH(QString, message);
        CommissionsFixture f;
        // Both tables are filled with valid saves first. A refused save that had already removed
        // the old rows would then lower the count, which an empty table could not show.
        f.post(QStringLiteral("general_commission_add_update"),
               standintest::generalCommissionSave(f.service, "10", f.part, "5", "1.00"));
        f.post(QStringLiteral("garage_shop_employee_commission_add_update"),
               standintest::employeeCommissionSave(f.ravi, f.service, "10", f.part, "5", "1.0"));
        const qint64 before = f.savedRows();
        // Just the value named by the case is replaced and the rest stays valid, so the message
        // can have one cause. For "service" the body carries id 999999 but a real part, a real
        // employee and the amount 5.0.
        const qint64 service = which == QLatin1String("service") ? 999999 : f.service;
        const qint64 part = which == QLatin1String("part") ? 999998 : f.part;
        const char* amount = which == QLatin1String("negative") ? "-5.0" : "5.0";
        // The amount under test goes to the service; the part's commission stays at 1, so in the
        // "negative" case a single bad amount has to refuse the whole save.
        QString body = general
                           ? standintest::generalCommissionSave(service, amount, part, "1", "1.00")
                           : standintest::employeeCommissionSave(
                                 which == QLatin1String("employee") ? 999997 : f.ravi, service,
                                 amount, part, "1", "1.0");
        // Replaces the built body altogether: the employee is real, but plain text stands where
        // the service data belongs.
        if (which == QLatin1String("text"))
            body = QStringLiteral("{\"employee_id\":\"%1\",\"service_id\":\"oops\"}").arg(f.ravi);
        const JsonObject answer =
            f.post(general ? QStringLiteral("general_commission_add_update")
                           : QStringLiteral("garage_shop_employee_commission_add_update"),
                   body);
        QCOMPARE(textAt(answer, "status"), QStringLiteral("0"));
        QCOMPARE(textAt(answer, "message"), message);
        QCOMPARE(f.savedRows(), before);
    }

    // Saves and lists the table that belongs to no employee, checks that it stays apart from an
    // employee's own, then empties it.
    void theGeneralTableIsSavedAndListed() {
        CommissionsFixture f;
        f.post(QStringLiteral("general_commission_add_update"),
               standintest::generalCommissionSave(f.service, "150.5", f.part, "20", "2.50"));
        const JsonObject table =
            f.post(QStringLiteral("general_commission_list"), QStringLiteral("{\"page\":\"1\"}"));
        QCOMPARE(textAt(table, "status"), QStringLiteral("1"));
        QCOMPARE(textAt(first(table, "service_commission"), "commission"), QStringLiteral("150.5"));
        QCOMPARE(textAt(first(table, "service_commission"), "service_id"),
                 QString::number(f.service));
        QCOMPARE(textAt(first(table, "product_commission"), "quantity"), QStringLiteral("2.50"));
        // The general table is not an employee's.
        const JsonObject ravi = f.list(QStringLiteral("{\"employee_id\":\"%1\"}").arg(f.ravi));
        // This employee has no commissions of their own here, so the list must stay empty rather
        // than fall back on the general amounts.
        QVERIFY(first(ravi, "data").at("service_commission").as_array().empty());
        // Nothing picked empties it.
        f.post(QStringLiteral("general_commission_add_update"), QStringLiteral("{}"));
        const JsonObject empty =
            f.post(QStringLiteral("general_commission_list"), QStringLiteral("{\"page\":\"1\"}"));
        QVERIFY(empty.at("service_commission").as_array().empty());
    }
};

VELKORA_TEST(StandinCommissionsTest)
#include "tst_standin_commissions.moc"
