// The employees of a job sheet's items: the two commission lists sent with a job sheet, the
// change of one item's employees, the work ticks (shown at once, put back when refused) and
// the stored commission lookups.
#include "support/test_registry.h"

#include "corvane/jobsheet/jobsheet_fixture.h"
#include "platform/config/app_config.h"
#include "platform/json/text_forms.h"
#include "support/refused_port.h"

#include <QTest>

#include <optional>

using corvane::GenericJobsheetController;
using jobsheettest::Fixture;
using jobsheettest::kDetail;
using jobsheettest::settle;
using platform::json::JsonObject;

namespace {

// The endpoint names serve twice: they key the scripted answers and they look up the recorded
// requests, so both uses have to share the same text.
const QString kChange = QStringLiteral("garage_shop_jobsheet_service_part_assign_employee_change");
const QString kCheck = QStringLiteral("garage_shop_jobsheet_check_work");

// The id may be any number, including 0, which the commission lists are expected to skip.
corvane::EmployeeListData employee(qint64 id) {
    corvane::EmployeeListData one;
    one.id = id;
    one.username = QStringLiteral("Employee %1").arg(id);
    return one;
}

// Services and parts carry separate entry types that share the members employeeId and commission,
// hence the template. The order of the pairs is kept, and the commission stays text, so blank and
// "0" can be told apart.
template <typename Entry>
QList<Entry> entries(const QList<std::pair<qint64, QString>>& commissions) {
    QList<Entry> out;
    for (const auto& [employeeId, commission] : commissions) {
        Entry entry;
        entry.employeeId = employeeId;
        entry.commission = commission;
        out.append(entry);
    }
    return out;
}

// With no commissions given, employeeCommission is left at its default instead of being assigned
// an empty list. The same builder makes catalogue rows (serviceList) and picked rows
// (selectedServices); the shared id is what ties the two together.
corvane::ServiceListVehicleService service(qint64 id,
                                           const QList<std::pair<qint64, QString>>& commissions) {
    corvane::ServiceListVehicleService s;
    s.id = id;
    s.name = QStringLiteral("Service %1").arg(id);
    if (!commissions.isEmpty())
        s.employeeCommission =
            entries<corvane::ServiceListVehicleServiceEmployeeCommission>(commissions);
    return s;
}

// The counterpart of service() for spare parts, with the same treatment of an empty commission
// list.
corvane::VehicleProductListVehicleProducts
part(qint64 id, const QList<std::pair<qint64, QString>>& commissions) {
    corvane::VehicleProductListVehicleProducts p;
    p.id = id;
    p.name = QStringLiteral("Part %1").arg(id);
    if (!commissions.isEmpty())
        p.employeeCommission =
            entries<corvane::VehicleProductListVehicleProductsEmployeeCommission>(commissions);
    return p;
}

QString field(const JsonObject& entry, const char* key) {
    const auto* value = entry.if_contains(key);
    return value ? platform::json::anyAsText(*value) : QStringLiteral("<none>");
}

// "employee:item=commission/tick" per entry.
QStringList summary(const QList<JsonObject>& list, const char* itemKey) {
    // Employee 3 with service 10, commission 300 and no tick gives "3:10=300/0". The order of the
    // list is kept, so the comparisons check the order of the entries too.
    QStringList out;
    for (const JsonObject& entry : list)
        out << field(entry, "employee_id") + QLatin1Char(':') + field(entry, itemKey) +
                   QLatin1Char('=') + field(entry, "commission") + QLatin1Char('/') +
                   field(entry, "is_check");
    return out;
}

QStringList summary(const QString& jsonText, const char* itemKey) {
    QList<JsonObject> list;
    const boost::json::value parsed = boost::json::parse(jsonText.toStdString());
    for (const auto& value : parsed.as_array())
        list.append(value.as_object());
    return summary(list, itemKey);
}

// Sorting makes the result independent of the order in which the keys were written. Comparing the
// full set of keys also proves that optional ones were left out.
QStringList keysOf(const boost::json::value& body) {
    QStringList out;
    for (const auto& member : body.as_object())
        out << QString::fromStdString(std::string(member.key()));
    out.sort();
    return out;
}

QString textAt(const boost::json::value& body, const char* key) {
    const auto* value = body.as_object().if_contains(key);
    return value ? platform::json::anyAsText(*value) : QStringLiteral("<none>");
}

// A garage controller together with an application window, through which the tests read the
// toasts. The pointer c refers to the controller that the fixture's make() returns by reference.
struct EmployeeForm : Fixture {
    hometest::AppWindow window;
    GenericJobsheetController* c = nullptr;

    EmployeeForm() {
        c = &make(QStringLiteral("garage"));
        settle();
    }
    // Ids are added as given, with no check for duplicates or 0, so a test can hand the controller
    // a messy selection. Pending work is settled once, after the last id.
    void assign(const QList<qint64>& ids) {
        for (const qint64 id : ids)
            c->selectedEmployees.add(employee(id));
        settle();
    }
    // The initial text is recorded beside the field because the commission rule compares the two:
    // equal texts mean that the user changed nothing. The text is set explicitly, so the field
    // ends up with the typed value whatever the initial one is.
    void typeServiceCommission(qint64 id, const QString& typed, const QString& initial) {
        selection().getCommissionController(id, initial)->setText(typed);
        selection().initialServiceCommissions.insert(id, initial);
    }
};

} // namespace

class JobsheetEmployeesTest : public QObject {
    Q_OBJECT

private slots:
    // The columns follow the order of precedence: a typed value that differs from the initial one,
    // the stored map, the item's own entry, the catalogue's entry, the unchanged typed text and
    // finally 0. Each row removes the sources above the one it checks.
    void serviceCommissionRule_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<std::optional<double>>("stored");
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("expected");
        using Stored = std::optional<double>;
        QTest::newRow("typed and changed wins") << "300"
                                                << "200" << Stored(150) << "120"
                                                << "90"
                                                << "300";
        // 200 equals the initial 200, so it does not count as typed, and the stored 150 is next in
        // line, ahead of 120 and 90.
        QTest::newRow("typed as initial: the stored map") << "200"
                                                          << "200" << Stored(150) << "120"
                                                          << "90"
                                                          << "150";
        // The stored value is a double, and its fraction has to reach the text unrounded.
        QTest::newRow("stored paise kept") << ""
                                           << "" << Stored(250.5) << ""
                                           << ""
                                           << "250.5";
        QTest::newRow("no stored: the item's entry") << ""
                                                     << "" << Stored() << "120"
                                                     << "90"
                                                     << "120";
        // An item's "0" counts as no commission for a service, so the search goes on to the
        // catalogue's 90. Spare parts treat a 0 differently, see partCommissionRule().
        QTest::newRow("item 0: the catalogue") << ""
                                               << "" << Stored() << "0"
                                               << "90"
                                               << "90";
        QTest::newRow("item blank: the catalogue") << ""
                                                   << "" << Stored() << " "
                                                   << "90"
                                                   << "90";
        // The unchanged text loses to each other source but is still better than 0: with stored,
        // item and catalogue empty, 75 is sent.
        QTest::newRow("nothing but the typed initial") << "75"
                                                       << "75" << Stored() << ""
                                                       << ""
                                                       << "75";
        QTest::newRow("nothing at all") << ""
                                        << "" << Stored() << ""
                                        << ""
                                        << "0";
    }
    void serviceCommissionRule() {
        QFETCH(QString, typed);
        QFETCH(QString, initial);
        QFETCH(std::optional<double>, stored);
        QFETCH(QString, own);
        QFETCH(QString, catalogue);
        QFETCH(QString, expected);
        EmployeeForm f;
        // One employee and one service leave exactly one entry, so the comparison below also fails
        // if an extra entry appears.
        f.assign({3});
        // The catalogue row and the picked row share id 10 but carry different commissions, which
        // shows which of the two was read. An empty text in the table becomes a row without any
        // entry, not an entry with an empty commission.
        f.selection().serviceList.add(
            service(10, catalogue.isEmpty() ? QList<std::pair<qint64, QString>>{}
                                            : QList<std::pair<qint64, QString>>{{3, catalogue}}));
        f.selection().selectedServices.add(
            service(10, own.isEmpty() ? QList<std::pair<qint64, QString>>{}
                                      : QList<std::pair<qint64, QString>>{{3, own}}));
        f.typeServiceCommission(10, typed, initial);
        // The map is keyed by employee first and by service second. Without a stored value the key
        // is not created at all, since operator[] would insert a 0.
        if (stored)
            f.c->employeeServiceCommissions[3][10] = *stored;
        QCOMPARE(summary(f.c->employeeServiceCommissionJson(), "service_id"),
                 QStringList{QStringLiteral("3:10=") + expected + QStringLiteral("/0")});
    }

    // The typed commission belongs to the service, not to one employee, so it replaces the amounts
    // of all employees on that service.
    void typedCommissionWinsForEveryEmployeeOnce() {
        EmployeeForm f;
        // The second 3 and the 0 must not produce entries: two employees times two services make
        // four.
        f.assign({3, 5, 3, 0});
        f.selection().selectedServices.add(service(10, {{3, QStringLiteral("100")}}));
        f.selection().selectedServices.add(service(11, {}));
        f.typeServiceCommission(10, QStringLiteral("300"), QStringLiteral("100"));
        // This would win for employee 5 if nothing had been typed, but 300 differs from the
        // initial 100 and therefore overrules both this 400 and the item's 100.
        f.c->employeeServiceCommissions[5][10] = 400;
        // The tick belongs to one employee and one service, so it shows up in "5:11" and in no
        // other entry.
        f.c->updateEmployeeServiceCheckStatus(5, 11, 1);
        QCOMPARE(summary(f.c->employeeServiceCommissionJson(), "service_id"),
                 (QStringList{"3:10=300/0", "3:11=0/0", "5:10=300/0", "5:11=0/1"}));
    }

    // Parts follow a shorter rule than services. An entry on the picked part is used even when it
    // is "0", so part 20 gives 0 and not the 50 of its field. Part 21 has no entry and falls back
    // to the 40 of its field.
    void partCommissionRule() {
        EmployeeForm f;
        f.assign({3, 3});
        // The catalogue's commission is never used for spare parts.
        f.selection().vehicleproductList.add(part(20, {{3, QStringLiteral("90")}}));
        f.selection().vehicleproductList.add(part(21, {{3, QStringLiteral("90")}}));
        f.selection().selectedVehicleProducts.add(part(20, {{3, QStringLiteral("0")}}));
        f.selection().selectedVehicleProducts.add(part(21, {}));
        f.selection().getVehicleProductCommissionController(20, QStringLiteral("50"));
        f.selection().initialVehicleProductCommissions.insert(20, QStringLiteral("50"));
        f.selection().getVehicleProductCommissionController(21, QStringLiteral("40"));
        f.selection().initialVehicleProductCommissions.insert(21, QStringLiteral("40"));
        // One entry per employee and part, although employee 3 is listed twice.
        QCOMPARE(summary(f.c->employeeProductCommissionJson(), "product_id"),
                 (QStringList{"3:20=0/0", "3:21=40/0"}));
    }

    // The lookups answer a single employee and item. Services and parts differ in when they fall
    // back from the map to the item's own entry.
    void commissionLookups() {
        EmployeeForm f;
        f.selection().selectedServices.add(service(10, {{3, QStringLiteral("120.5")}}));
        f.selection().selectedVehicleProducts.add(part(20, {{3, QStringLiteral("60")}}));
        // A stored 0 for a service counts as nothing stored, so the lookup goes on to the item's
        // 120.5. The 80 set afterwards is above 0 and wins.
        f.c->employeeServiceCommissions[3][10] = 0;
        QCOMPARE(f.c->getEmployeeServiceCommission(3, 10), 120.5);
        f.c->employeeServiceCommissions[3][10] = 80;
        QCOMPARE(f.c->getEmployeeServiceCommission(3, 10), 80.0);
        // Employee 9 has neither a stored value nor an entry on the service, which gives 0 and no
        // failure.
        QCOMPARE(f.c->getEmployeeServiceCommission(9, 10), 0.0);
        // Nothing is stored for employee 3's parts at this point, so the 60 comes from the picked
        // part.
        QCOMPARE(f.c->getEmployeeProductCommission(3, 20), 60.0);
        // A stored employee answers from the map, even without the part.
        f.c->employeeProductCommissions[3][99] = 5;
        // The same lookup gave 60 before part 99 was stored. Once the employee has any stored
        // part, a part missing from the map reads as 0 and the item's entry is no longer
        // consulted.
        QCOMPARE(f.c->getEmployeeProductCommission(3, 20), 0.0);
        // A tick of 2 reads back as 0, so an unexpected value does not show as ticked.
        f.c->updateEmployeeProductCheckStatus(3, 20, 2);
        QCOMPARE(f.c->getEmployeeProductCheckStatus(3, 20), 0);
        // With no entry the tick is enabled; it takes an explicit true for this employee and
        // service to disable it.
        QVERIFY(!f.c->getEmployeeServiceCheckDisabled(3, 10));
        f.c->employeeServiceCheckDisabled[3][10] = true;
        QVERIFY(f.c->getEmployeeServiceCheckDisabled(3, 10));
        // Complaint ticks are keyed by the complaint alone, without an employee, and an unknown
        // complaint reads as 0.
        f.c->setComplaintCheckStatus(4, 1);
        QCOMPARE(f.c->getComplaintCheckStatus(4), 1);
        QCOMPARE(f.c->getComplaintCheckStatus(5), 0);
    }

    // A refused change returns false, shows the server's msg as the toast, and still lets the test
    // inspect the request that was sent.
    void changeEmployeesOfAService() {
        EmployeeForm f;
        f.answer(kChange, R"({"status":0,"msg":"Not allowed"})");
        f.selection().selectedServices.add(service(10, {{3, QStringLiteral("120")}}));
        // The value 100 differs from the item's 120 on purpose: it would appear in the request if
        // the map were used for an employee who is not assigned.
        f.c->employeeServiceCommissions[3][10] = 100;
        // The ids are sent on as the text that was passed in, while the commission list is built
        // from the parsed ids: " 5" is trimmed to 5, and "x" and "0" are dropped.
        QVERIFY(!testsupport::runTask(
            f.c->changeJobsheetEmployees(QStringLiteral("3, 5,x,0"), QStringLiteral("77"),
                                         {.serviceId = QStringLiteral("10")})));
        const auto body = f.last(kChange).json();
        QCOMPARE(textAt(body, "employee_id"), QStringLiteral("3, 5,x,0"));
        QCOMPARE(textAt(body, "jobsheet_id"), QStringLiteral("77"));
        // No productId was given, so the parts list is left out of the body instead of being sent
        // empty.
        QCOMPARE(textAt(body, "employee_product_commisson"), QStringLiteral("<none>"));
        // Employee 3 was not assigned yet: the picked service's entry; 5 has nothing: "0".
        QCOMPARE(summary(textAt(body, "employee_service_commisson"), "service_id"),
                 (QStringList{"3:10=120/1", "5:10=0/1"}));
        QCOMPARE(f.window.toast(), QStringLiteral("Not allowed"));
    }

    // Employee 5 is assigned and takes the stored 70 for the service. Employee 3 is not, and with
    // no entry on the picked service gets the catalogue's 45. For the part, employee 3 gets the
    // stored 15, and employee 5 has no source and gets 0.
    void changeEmployeesUsesAssignedEntries() {
        EmployeeForm f;
        f.answer(kChange, R"({"status":1})");
        // An accepted change loads the job sheet again, so that request needs an answer as well.
        f.answer(kDetail, R"({"status":1,"data":[]})");
        f.assign({5});
        f.selection().selectedServices.add(service(10, {}));
        f.selection().serviceList.add(service(10, {{3, QStringLiteral("45")}}));
        f.c->employeeServiceCommissions[5][10] = 70;
        f.selection().selectedVehicleProducts.add(part(20, {}));
        f.c->employeeProductCommissions[3][20] = 15;
        QVERIFY(testsupport::runTask(f.c->changeJobsheetEmployees(
            QStringLiteral("5,3"), QStringLiteral("77"),
            {.serviceId = QStringLiteral("10"), .productId = QStringLiteral("20")})));
        // The entries follow the order of the ids in the text, 5 before 3, and each one carries
        // tick 1.
        const auto body = f.last(kChange).json();
        QCOMPARE(summary(textAt(body, "employee_service_commisson"), "service_id"),
                 (QStringList{"5:10=70/1", "3:10=45/1"}));
        QCOMPARE(summary(textAt(body, "employee_product_commisson"), "product_id"),
                 (QStringList{"5:20=0/1", "3:20=15/1"}));
        // An accepted change reloads the job sheet without the spinner.
        QCOMPARE(f.count(kDetail), 1);
        QCOMPARE(textAt(f.last(kDetail).json(), "jobsheet_id"), QStringLiteral("77"));
        QVERIFY(!f.c->isLoading.get());
    }

    void changeEmployeesWithoutEmployees() {
        EmployeeForm f;
        // An answer with success 1 and no status counts as accepted too, as the true result below
        // shows.
        f.answer(kChange, R"({"success":1})");
        f.answer(kDetail, R"({"status":1,"data":[]})");
        f.selection().selectedServices.add(service(10, {{3, QStringLiteral("120")}}));
        // No id of 1 or more: no commission entries.
        QVERIFY(testsupport::runTask(f.c->changeJobsheetEmployees(
            QStringLiteral("0,x"), QStringLiteral("77"), {.serviceId = QStringLiteral("10")})));
        // Both list keys are absent, although service 10 has a commission for employee 3: entries
        // are made for the ids passed in, not for the employees found on the item.
        QCOMPARE(keysOf(f.last(kChange).json()),
                 (QStringList{"employee_id", "jobsheet_id", "service_id"}));
    }

    // The refused port row does not use its HTTP status, since no answer arrives in that case.
    void changeEmployeesFailures_data() {
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("toast");
        // For an HTTP error the toast is made from the status phrase, and the "boom" in the body
        // is not shown.
        QTest::newRow("HTTP 500") << 500 << false
                                  << QStringLiteral(
                                         "Change employees failed: Internal Server Error");
        QTest::newRow("refused port")
            << 0 << true << QStringLiteral("Something went wrong. Please try again.");
    }
    void changeEmployeesFailures() {
        QFETCH(int, httpStatus);
        QFETCH(bool, refused);
        QFETCH(QString, toast);
        EmployeeForm f;
        std::optional<testsupport::RefusedPort> port;
        // Declared after the port, so it is destroyed first: the override of the base URLs ends
        // while the port object still exists. As optionals, both stay empty in the row that uses
        // the test server.
        std::optional<platform::config::AppConfig::ScopedOverride> api;
        if (refused) {
            port.emplace();
            api.emplace(port->baseUrl(), port->baseUrl());
        } else {
            f.env.answer(kChange, R"({"status":0,"message":"boom"})", httpStatus);
        }
        QVERIFY(!testsupport::runTask(f.c->changeJobsheetEmployees(
            QStringLiteral("3"), QStringLiteral("77"), {.productId = QStringLiteral("20")})));
        QCOMPARE(f.window.toast(), toast);
        // Neither failure may reload the job sheet.
        QCOMPARE(f.count(kDetail), 0);
    }

    // The column stands is the result of the task, and tickAfter is what remains once the answer
    // is in. The tick starts at 0 and is set to 1, so 0 afterwards means that it was put back.
    void workTick_data() {
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<bool>("stands");
        QTest::addColumn<int>("tickAfter");
        QTest::addColumn<QString>("toast");
        QTest::newRow("accepted") << "accepted" << true << 1 << QString();
        // This refusal is treated as success: the tick stays and no toast appears, although the
        // status is 0. The message text makes the difference from the "Locked" row.
        QTest::newRow("work not found") << "notfound" << true << 1 << QString();
        QTest::newRow("other refusal") << "refusal" << false << 0 << QStringLiteral("Locked");
        QTest::newRow("HTTP 500") << "500" << false << 0
                                  << QStringLiteral(
                                         "Check work update failed: Internal Server Error");
        QTest::newRow("refused port")
            << "port" << false << 0 << QStringLiteral("Something went wrong. Please try again.");
    }
    void workTick() {
        QFETCH(QString, outcome);
        QFETCH(bool, stands);
        QFETCH(int, tickAfter);
        QFETCH(QString, toast);
        EmployeeForm f;
        std::optional<testsupport::RefusedPort> port;
        std::optional<platform::config::AppConfig::ScopedOverride> api;
        if (outcome == QLatin1String("accepted"))
            f.answer(kCheck, R"({"status":1})");
        else if (outcome == QLatin1String("notfound"))
            f.answer(kCheck, R"({"status":0,"message":"Employee Work Not Found"})");
        else if (outcome == QLatin1String("refusal"))
            f.answer(kCheck, R"({"status":0,"msg":"Locked"})");
        else if (outcome == QLatin1String("500"))
            f.env.answer(kCheck, R"({"status":0})", 500);
        else {
            port.emplace();
            api.emplace(port->baseUrl(), port->baseUrl());
        }
        // An explicit 0 gives the controller a known earlier value to restore when the update is
        // refused.
        f.c->updateEmployeeServiceCheckStatus(3, 10, 0);
        // The task is kept instead of being run at once, so that the state between the request and
        // the answer can be checked. The check below relies on the call itself setting the tick,
        // before runTask() waits for the outcome.
        auto task = f.c->updateCheckWorkStatus(3, 1, QStringLiteral("77"), std::nullopt, 10);
        // The tick shows before the answer.
        QCOMPARE(f.c->getEmployeeServiceCheckStatus(3, 10), 1);
        QCOMPARE(testsupport::runTask(std::move(task)), stands);
        QCOMPARE(f.c->getEmployeeServiceCheckStatus(3, 10), tickAfter);
        QCOMPARE(f.window.toast(), toast);
    }

    // The first half unticks a part and is refused, so the tick has to return to 1, which shows
    // that the earlier value is restored and not simply 0. The second half names no item at all.
    void workTickOfAPartAndOfNoItem() {
        EmployeeForm f;
        f.answer(kCheck, R"({"status":0,"message":"Nope"})");
        f.c->updateEmployeeProductCheckStatus(3, 20, 1);
        QVERIFY(!testsupport::runTask(
            f.c->updateCheckWorkStatus(3, 0, QStringLiteral("77"), 20, std::nullopt)));
        QCOMPARE(f.c->getEmployeeProductCheckStatus(3, 20), 1);
        QCOMPARE(textAt(f.last(kCheck).json(), "product_id"), QStringLiteral("20"));
        QCOMPARE(textAt(f.last(kCheck).json(), "is_check"), QStringLiteral("0"));

        f.answer(kCheck, R"({"status":1})");
        // Without a service or a part the request is still sent, but there is no place to keep a
        // tick.
        QVERIFY(testsupport::runTask(
            f.c->updateCheckWorkStatus(3, 1, QStringLiteral("77"), std::nullopt, std::nullopt)));
        QCOMPARE(keysOf(f.last(kCheck).json()),
                 (QStringList{"employee_id", "is_check", "jobsheet_id"}));
        // The service map is still empty, and the part map holds just the entry for part 20 from
        // the first half, so the call without an item stored nothing.
        QCOMPARE(f.c->employeeServiceCheckStatus.size(), 0);
        QCOMPARE(f.c->employeeProductCheckStatus.value(3).size(), 1);
    }

    // The second refresh follows a completed load and must send its own request instead of being
    // skipped.
    void refreshEmployeeListForcesPageOne() {
        EmployeeForm f;
        f.answer(QStringLiteral("garage_shop_employee_list"), R"({"status":1,"data":[]})");
        testsupport::runTask(f.c->refreshEmployeeList());
        testsupport::runTask(f.c->refreshEmployeeList());
        QCOMPARE(f.count(QStringLiteral("garage_shop_employee_list")), 2);
    }
};

// The class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// below it; without that the test does not link.
VELKORA_TEST(JobsheetEmployeesTest)

#include "tst_jobsheet_employees.moc"
