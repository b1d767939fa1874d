/*
 * Checks the commission rows that CommissionHelper builds for assigned employees, using a server
 * double that serves the service and part catalogues. A test reads a job sheet from a JSON
 * fixture, runs the builder to its end and compares the rows as slash-joined strings, so keys,
 * values and order are checked together. The requests recorded by the double then show which pages
 * were asked for and with what body. The last class installs the start-up hooks and checks that
 * such rows travel with the assignment request; these hooks outlive a test, so they are emptied
 * after each one.
 */
#include "corvane/controllers_home/home_test_support.h"

#include "corvane/app_startup.h"
#include "corvane/widget/controllers/commission_helper.h"
#include "corvane/widget/controllers/custom_add_update_controller.h"
#include "corvane/widget/controllers/garage_emp_home_hooks.h"
#include "support/log_capture.h"
#include "support/refused_port.h"
#include "support/run_task.h"
#include "support/test_paths.h"
#include "support/test_registry.h"

#include <QFile>
#include <QTest>

using corvane::CommissionHelper;
using corvane::EmployeeListData;
using hometest::ApiEnvironment;
using platform::json::JsonArray;
using platform::json::JsonObject;
using testsupport::FakeAnswer;
using testsupport::runTask;
using JobCard = corvane::CommissionHelper::JobCard;
using EmployeeIds = QList<std::optional<qint64>>;

// The data tables keep this list in a column, which needs the type known to Qt's meta-type system.
Q_DECLARE_METATYPE(EmployeeIds)

namespace {

// The double looks up both its answers and its recorded requests by these paths, so they must
// match the paths the helper posts to.
const QString kServices = QStringLiteral("/api/service_list");
const QString kParts = QStringLiteral("/api/product_list");

// A missing file ends the whole run here, because an empty byte array would otherwise reach the
// JSON parser and fail far from its cause.
QByteArray fixture(const char* name) {
    QFile file(testsupport::testDataDir() + QLatin1Char('/') + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return file.readAll();
}

JobCard jobCard(const char* name) {
    return JobCard::fromJson(platform::json::parseJsonObject(fixture(name)));
}

// Null, zero and negative ids are passed on unchanged, so that dropping them is left to the
// builder under test.
QList<EmployeeListData> employeesOf(const EmployeeIds& ids) {
    QList<EmployeeListData> out;
    for (const auto& id : ids)
        out.append(EmployeeListData{.id = id});
    return out;
}

// A row as "employee/item/commission/check"; the item key is checked by the caller.
QStringList rowsOf(const JsonObject& result, const char* list, const char* itemKey) {
    QStringList out;
    for (const auto& value : result.at(list).as_array()) {
        const JsonObject& row = value.as_object();
        // Keys and values are taken in the order the object yields them, so the comparison below
        // fixes the order of the keys as well as their names.
        QStringList keys;
        QStringList values;
        for (const auto& entry : row) {
            keys.append(QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size())));
            // as_string() accepts text only, so an employee id must arrive as "5" and not as the
            // number 5.
            values.append(platform::json::toQString(entry.value().as_string()));
        }
        // One wrong row replaces the whole result by a single message, so the caller's comparison
        // fails and prints the keys that were found.
        if (keys != QStringList{"employee_id", itemKey, "commission", "is_check"})
            return {QStringLiteral("wrong keys: ") + keys.join(QLatin1Char(','))};
        out.append(values.join(QLatin1Char('/')));
    }
    return out;
}

// A catalogue page of services with the given ids, each with employee 5's commission "10",
// and an optional page total.
QByteArray servicePage(QList<int> ids, std::optional<int> totalPage = std::nullopt) {
    JsonArray services;
    for (const int id : ids)
        services.push_back(
            JsonObject{{"id", id},
                       {"employee_commission",
                        JsonArray{JsonObject{{"employee_id", 5}, {"commission", "10"}}}}});
    JsonObject answer{{"status", 1}, {"services", services}};
    // The total is left out unless given, which lets the paging tests cover answers with and
    // without a page count.
    if (totalPage)
        answer["total_page"] = *totalPage;
    return hometest::jsonText(answer);
}

// Both catalogues answer from the fixtures by default; a test that needs other answers sets them
// after construction, which replaces these. One request fetches one page, so the number of
// requests to a path is the number of pages asked for.
struct Env : ApiEnvironment {
    Env() {
        server.setAnswer(kServices, FakeAnswer::json(fixture("commission_services.json")));
        server.setAnswer(kParts, FakeAnswer::json(fixture("commission_parts.json")));
    }
    [[nodiscard]] int servicePages() const { return int(server.requestsTo(kServices).size()); }
    [[nodiscard]] int partPages() const { return int(server.requestsTo(kParts).size()); }
};

// Waits for the builder's task, so the requests it made can be counted as soon as this returns.
// With shop false the rows come from the garage job sheet, with shop true from shopCard.
JsonObject build(EmployeeIds ids, std::optional<JobCard> garage, bool shop = false,
                 std::optional<JobCard> shopCard = std::nullopt) {
    return runTask(CommissionHelper::buildCommissionJson(employeesOf(ids), std::move(garage), shop,
                                                         std::move(shopCard)));
}

} // namespace

// Covers the contents of the rows. The commission of a row comes from the catalogue and its check
// mark from the job sheet, so either can be missing without the other.
class CommissionRowsTest : public QObject {
    Q_OBJECT

private slots:
    // No job sheet and a job sheet without items both give an empty list, so a caller need not
    // tell them apart.
    void itemIds() {
        const std::optional<JobCard> card = jobCard("commission_jobsheet.json");
        QCOMPARE(CommissionHelper::extractServiceIdsFromGarageJobsheet(card),
                 (QList<qint64>{12, 13}));
        QCOMPARE(CommissionHelper::extractProductIdsFromGarageJobsheet(card), QList<qint64>{30});
        QCOMPARE(CommissionHelper::extractServiceIdsFromGarageJobsheet(std::nullopt),
                 QList<qint64>());
        QCOMPARE(CommissionHelper::extractProductIdsFromGarageJobsheet(JobCard{.id = 1}),
                 QList<qint64>());
    }

    // The fixture: services 12 and 13 and part 30 on the job sheet; the catalogue holds
    // service 12 with " 150 " for employee 5, "" for 7 and blanks for 9, service 13 with null
    // for 5 and "80.50" for 7, part 30 with "25" for 5 and "40" for 9. The job sheet ticks 5 on
    // 12 (7 unticked), 5 on 13 (9 without is_check) and 7 on part 30.
    void rows_data() {
        QTest::addColumn<EmployeeIds>("employees");
        QTest::addColumn<bool>("useShop");
        QTest::addColumn<bool>("withShopCard");
        QTest::addColumn<QStringList>("services");
        QTest::addColumn<QStringList>("parts");
        // Rows go item by item, with the employees in the given order inside each item. " 150 "
        // loses its blanks, while "", blanks and null become 0 and "80.50" keeps its text.
        // Employee 7 on part 30 has no catalogue entry but is ticked, which gives "7/30/0/1".
        QTest::newRow("three employees, item by item")
            << EmployeeIds{5, 7, 9} << false << true
            << QStringList{"5/12/150/1", "7/12/0/0",     "9/12/0/0",
                           "5/13/0/1",   "7/13/80.50/0", "9/13/0/0"}
            << QStringList{"5/30/25/0", "7/30/0/1", "9/30/40/0"};
        // Of the four entries only 5 is left, so each item gives one row.
        QTest::newRow("zero, negative and null ids dropped")
            << EmployeeIds{0, 5, -3, std::nullopt} << false << false
            << QStringList{"5/12/150/1", "5/13/0/1"} << QStringList{"5/30/25/0"};
        // Duplicates are not merged: two entries of 7 on two services make four rows, and on one
        // part two.
        QTest::newRow("a repeated employee repeats rows")
            << EmployeeIds{7, 7} << false << false
            << QStringList{"7/12/0/0", "7/12/0/0", "7/13/80.50/0", "7/13/80.50/0"}
            << QStringList{"7/30/0/1", "7/30/0/1"};
        // Service 12 and part 30 are only on the garage sheet, so they vanish. Employee 7 is
        // ticked on 13 here, unlike on the garage sheet, where the same row ends in 0.
        QTest::newRow("shop flag reads the shop job sheet")
            << EmployeeIds{7, 9} << true << true << QStringList{"7/13/80.50/1", "9/13/0/0"}
            << QStringList();
        // The flag alone picks the sheet: rows() still passes a filled garage job sheet, and it is
        // not used as a fallback.
        QTest::newRow("shop flag with no shop job sheet")
            << EmployeeIds{5} << true << false << QStringList() << QStringList();
        QTest::newRow("no valid employee")
            << EmployeeIds{0, std::nullopt} << false << true << QStringList() << QStringList();
    }
    void rows() {
        QFETCH(EmployeeIds, employees);
        QFETCH(bool, useShop);
        QFETCH(bool, withShopCard);
        QFETCH(QStringList, services);
        QFETCH(QStringList, parts);
        Env env;
        testsupport::LogCapture log;
        std::optional<JobCard> shopCard;
        if (withShopCard)
            shopCard = jobCard("commission_shop_jobsheet.json");
        const JsonObject result =
            build(employees, jobCard("commission_jobsheet.json"), useShop, shopCard);
        // Both lists are present even when they are empty, and rowsOf() depends on that because it
        // reads them with at().
        QCOMPARE(result.size(), std::size_t(2));
        QCOMPARE(rowsOf(result, "service_commission", "service_id"), services);
        QCOMPARE(rowsOf(result, "product_commission", "product_id"), parts);
        // A kind without items is not asked for.
        QCOMPARE(env.servicePages(), services.isEmpty() ? 0 : 1);
        // One request is enough when there are items, because the fixture page already holds every
        // item of the job sheet.
        QCOMPARE(env.partPages(), parts.isEmpty() ? 0 : 1);
        // Repeats the builder's rule that an id counts only when it is set and above zero. The
        // message is expected once for the whole build, not once per kind of item.
        const bool noEmployee = !std::any_of(employees.begin(), employees.end(),
                                             [](const auto& id) { return id && *id > 0; });
        QCOMPARE(log.withStart("CommissionHelper: No valid employee IDs provided").size(),
                 noEmployee ? 1 : 0);
    }

    // The built counts are items times employees: 2 services for 2 employees make 4 rows, 1 part
    // makes 2. The 3 fetched services are what the catalogue held, one more than the job sheet
    // lists.
    void logsWhatItDid() {
        Env env;
        testsupport::LogCapture log;
        build({5, 7}, jobCard("commission_jobsheet.json"));
        QCOMPARE(log.withStart("CommissionHelper: Extracted 2 service IDs, 1 part IDs").size(), 1);
        QCOMPARE(log.withStart("CommissionHelper: Fetched 3 services, 1 parts with commission data")
                     .size(),
                 1);
        QCOMPARE(log.withStart("CommissionHelper.buildCommissionJson: Built 4 service "
                               "commissions, 2 part commissions")
                     .size(),
                 1);
    }
};

// Covers the traffic with the server: request bodies, the order of the two kinds, failures and
// paging.
class CommissionRequestsTest : public QObject {
    Q_OBJECT

private slots:
    // One request per kind carries all valid ids joined by commas, so 5, 0, 7, 9 is sent as
    // "5,7,9". The body is compared as text, which also fixes the key order and keeps the page a
    // number.
    void exactBodies() {
        Env env;
        build({5, 0, 7, 9}, jobCard("commission_jobsheet.json"));
        QCOMPARE(env.servicePages(), 1);
        QCOMPARE(env.partPages(), 1);
        for (const QString& path : {kServices, kParts}) {
            const auto request = env.server.requestsTo(path).first();
            QCOMPARE(request.method, QStringLiteral("POST"));
            QCOMPARE(hometest::jsonText(request.json()),
                     QByteArray(R"({"page":1,"employee_id":"5,7,9"})"));
        }
    }

    // The other list keys of the two answers.
    void alternativeListKeys() {
        Env env;
        const JsonArray services{
            JsonObject{{"id", 12},
                       {"employee_commission",
                        JsonArray{JsonObject{{"employee_id", 5}, {"commission", "70"}}}}}};
        const JsonArray parts{
            JsonObject{{"id", 30},
                       {"employee_commission",
                        JsonArray{JsonObject{{"employee_id", 5}, {"commission", "15"}}}}}};
        env.server.setAnswer(kServices, FakeAnswer::json(hometest::jsonText(JsonObject{
                                            {"status", 1}, {"vehicle_service", services}})));
        env.server.setAnswer(kParts, FakeAnswer::json(hometest::jsonText(
                                         JsonObject{{"status", 1}, {"products", parts}})));
        // Service 13 is on the job sheet but not in this catalogue, so its row stays, with
        // commission 0 and the check mark from the sheet.
        const JsonObject result = build({5}, jobCard("commission_jobsheet.json"));
        QCOMPARE(rowsOf(result, "service_commission", "service_id"),
                 (QStringList{"5/12/70/1", "5/13/0/1"}));
        QCOMPARE(rowsOf(result, "product_commission", "product_id"), QStringList{"5/30/15/0"});
    }

    void onlyServicesAsksNoParts() {
        Env env;
        // The shop job sheet lists a service and no parts, so the parts path must stay unused
        // while the result still holds an empty parts list.
        const JsonObject result =
            build({7}, JobCard{}, true, jobCard("commission_shop_jobsheet.json"));
        QCOMPARE(env.servicePages(), 1);
        QCOMPARE(env.partPages(), 0);
        QVERIFY(result.at("product_commission").as_array().empty());
    }

    // The two kinds are asked for together: the services' answer is held until the parts'
    // request has come.
    void bothKindsInFlightAtOnce() {
        Env env;
        env.server.setAnswer(kServices,
                             FakeAnswer::json(fixture("commission_services.json")).heldBack());
        // The task is kept here instead of going through build(), which would wait for an answer
        // that only this test can release.
        auto building = CommissionHelper::buildCommissionJson(
            employeesOf({5}), jobCard("commission_jobsheet.json"), false, std::nullopt);
        QVERIFY(env.server.waitForHeld(kServices, 1));
        // If the parts were asked for only after the services' answer, this wait would fail, since
        // that answer is still held.
        QVERIFY(env.server.waitForRequestsTo(kParts, 1));
        QVERIFY(env.server.releaseHeld(kServices));
        const JsonObject result = runTask(std::move(building));
        QCOMPARE(rowsOf(result, "service_commission", "service_id"),
                 (QStringList{"5/12/150/1", "5/13/0/1"}));
        QCOMPARE(rowsOf(result, "product_commission", "product_id"), QStringList{"5/30/25/0"});
    }

    // A catalogue that cannot be read still gives every row, with commission "0".
    void failedCatalogue_data() {
        QTest::addColumn<bool>("refused");
        QTest::newRow("HTTP 500") << false;
        QTest::newRow("refused port") << true;
    }
    void failedCatalogue() {
        QFETCH(bool, refused);
        Env env;
        testsupport::LogCapture log;
        // Both bodies hold usable commissions, "10" for employee 5 on each service, so a 0 in the
        // rows shows that the body of a 500 answer is not used.
        env.server.setAnswer(kServices, FakeAnswer::json(servicePage({12, 13}), 500));
        env.server.setAnswer(kParts, FakeAnswer::json(fixture("commission_parts.json"), 500));
        testsupport::RefusedPort port;
        // The override is optional so that it exists only in the refused case. It is declared
        // after the port and therefore ends before it, restoring the address first.
        std::optional<platform::config::AppConfig::ScopedOverride> api;
        if (refused)
            api.emplace(port.baseUrl());
        const JsonObject result = build({5}, jobCard("commission_jobsheet.json"));
        QCOMPARE(rowsOf(result, "service_commission", "service_id"),
                 (QStringList{"5/12/0/1", "5/13/0/1"}));
        QCOMPARE(rowsOf(result, "product_commission", "product_id"), QStringList{"5/30/0/0"});
        // Only a failed connection writes the error line; an HTTP 500 ends in the same rows
        // without one.
        QCOMPARE(log.withStart("CommissionHelper.fetchServiceListWithEmployees error: ").size(),
                 refused ? 1 : 0);
        QCOMPARE(
            log.withStart("CommissionHelper.fetchVehicleProductListWithEmployees error: ").size(),
            refused ? 1 : 0);
    }

    // Items beyond the first catalogue page: further pages are asked for while job sheet
    // items are missing.
    void paging_data() {
        QTest::addColumn<QList<QByteArray>>("pages");
        QTest::addColumn<int>("asked");
        QTest::addColumn<QStringList>("services");
        // The page lists 13 before 12, yet the rows follow the order of the job sheet.
        QTest::newRow("all on page 1") << QList<QByteArray>{servicePage({13, 12})} << 1
                                       << QStringList{"5/12/10/1", "5/13/10/1"};
        QTest::newRow("an item found on page 2")
            << QList<QByteArray>{servicePage({12, 40}), servicePage({13})} << 2
            << QStringList{"5/12/10/1", "5/13/10/1"};
        // Page 2 brings nothing from the job sheet, and the search still goes on, because 13 is
        // missing and the total allows a third page.
        QTest::newRow("found on page 3 with a total of 3")
            << QList<QByteArray>{servicePage({12}, 3), servicePage({41}, 3), servicePage({13}, 3)}
            << 3 << QStringList{"5/12/10/1", "5/13/10/1"};
        // Page 3 would hold service 13, but the empty page 2 ends the search, so 13 keeps
        // commission 0.
        QTest::newRow("an empty page stops")
            << QList<QByteArray>{servicePage({12}), servicePage({}), servicePage({13})} << 2
            << QStringList{"5/12/10/1", "5/13/0/1"};
        QTest::newRow("a total of 1 stops after page 1")
            << QList<QByteArray>{servicePage({12}, 1), servicePage({13})} << 1
            << QStringList{"5/12/10/1", "5/13/0/1"};
        // Page 2 cannot be parsed: 12 keeps the "10" from page 1, 13 falls back to 0 and no third
        // page is asked for.
        QTest::newRow("a failed later page keeps the rows read")
            << QList<QByteArray>{servicePage({12}), QByteArray("not json")} << 2
            << QStringList{"5/12/10/1", "5/13/0/1"};
    }
    void paging() {
        QFETCH(QList<QByteArray>, pages);
        QFETCH(int, asked);
        QFETCH(QStringList, services);
        Env env;
        QList<FakeAnswer> answers;
        for (const QByteArray& page : pages)
            answers.append(FakeAnswer::raw(page, "application/json", 200));
        // The answers are used up in order, one per request, so the n-th request gets the n-th
        // page.
        env.server.queueAnswers(kServices, answers);
        const JsonObject result = build({5}, jobCard("commission_jobsheet.json"));
        QCOMPARE(rowsOf(result, "service_commission", "service_id"), services);
        const auto requests = env.server.requestsTo(kServices);
        QCOMPARE(requests.size(), asked);
        // Page numbers must rise by one from 1, with the same employee list on every page.
        for (int i = 0; i < requests.size(); ++i)
            QCOMPARE(hometest::jsonText(requests.at(i).json()),
                     QByteArray("{\"page\":") + QByteArray::number(i + 1) +
                         QByteArray(",\"employee_id\":\"5\"}"));
    }

    // Every page holds only service 500, which is not on the job sheet, and states no total. No
    // other stop condition is met, so the cap alone ends the search.
    void pageCap() {
        Env env;
        env.server.setHandler(kServices, [](const testsupport::RecordedRequest&) {
            return FakeAnswer::json(servicePage({500}));
        });
        const JsonObject result = build({5}, jobCard("commission_jobsheet.json"));
        QCOMPARE(env.servicePages(), CommissionHelper::kMaxCataloguePages);
        // The number is pinned besides the constant, so a change of the cap shows up here.
        QCOMPARE(env.servicePages(), 20);
        QCOMPARE(rowsOf(result, "service_commission", "service_id"),
                 (QStringList{"5/12/0/1", "5/13/0/1"}));
    }
};

// The assignment of employees carries the rows once start-up installed the builder.
class CommissionAssignmentTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this after each test function, also after a failed one. Both hooks are set
    // through static functions, so without this an installed builder would stay in place for tests
    // that run later in the same process.
    void cleanup() {
        corvane::CustomAddUpdateController::setCommissionBuilder({});
        corvane::GarageEmpHomeHooks::setBranchChange({});
    }

    void assignmentSendsTheRows() {
        Env env;
        hometest::AppWindow window;
        env.server.setAnswer(QStringLiteral("/api/garage_shop_jobcard_assign_employee"),
                             FakeAnswer::json(R"({"status":1})"));
        // Must come before the assignment, since the writer gets its rows from the builder
        // installed here.
        corvane::AppStartup::installHooks();
        corvane::CustomAddUpdateController writer;
        QVERIFY(runTask(
            writer.assignEmployee(QStringLiteral("20"), QString(), employeesOf({5, 9}),
                                  {.garageJobsheet = jobCard("commission_jobsheet.json")})));
        const auto requests =
            env.server.requestsTo(QStringLiteral("/api/garage_shop_jobcard_assign_employee"));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(hometest::textOf(requests.first(), "employee_id"), QStringLiteral("5,9"));
        // The rows travel as JSON text inside one field and are compared character by character;
        // trimming removes only blanks and line ends around the fixture's text.
        QCOMPARE(hometest::textOf(requests.first(), "employee_service_commisson"),
                 QString::fromUtf8(fixture("assigned_service_rows.json")).trimmed());
        QCOMPARE(hometest::textOf(requests.first(), "employee_product_commisson"),
                 QString::fromUtf8(fixture("assigned_product_rows.json")).trimmed());
        QCOMPARE(window.toast(), QString());
    }
};

VELKORA_TEST(CommissionRowsTest)
VELKORA_TEST(CommissionRequestsTest)
VELKORA_TEST(CommissionAssignmentTest)

#include "tst_commission_helper.moc"
