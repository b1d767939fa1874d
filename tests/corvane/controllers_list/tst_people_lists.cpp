// The paged people and work lists of the shared list controller: customers (repeat gate,
// paging, the silent search), vehicles (endpoint by login type, reset), employees (cache and
// the shared in-flight fetch) and due payments.
#include "list_test_env.h"

#include "support/log_capture.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::CustomListController;
using corvane::EmployeeListQuery;
using corvane::VehicleListQuery;
using listtest::FakeAnswer;
using listtest::rows;

namespace {

// Endpoint names as env.answer, env.count and env.path take them. The two vehicle endpoints fill
// the same vehicleList; the stored login type picks between them.
const QString kCustomers = QStringLiteral("customer_list");
const QString kGarageVehicles = QStringLiteral("garage_shop_vehicle_list");
const QString kCustomerVehicles = QStringLiteral("customer_vehicle_list");
const QString kEmployees = QStringLiteral("garage_shop_employee_list");
const QString kDuePayments = QStringLiteral("garage_shop_jobcard_due_payment_list");

// Gives a bare JSON member with no braces, such as "total_page":3, to be passed as the last
// argument of rows(). An empty QByteArray there stands for an answer without a total.
QByteArray totalPage(int pages) {
    return "\"total_page\":" + QByteArray::number(pages);
}

} // namespace

// QtTest calls init() before and cleanup() after each test function and each data row, so request
// counts, rows and the gate start anew every time. Within one function the counts add up, which is
// why the expected numbers climb.
class ListCustomersTest : public QObject {
    Q_OBJECT
private:
    listtest::Env env;
    CustomListController& lists() { return *env.lists; }
    // Asks for page 1 with reset and waits for the result. True does not prove that a request went
    // out, because a call skipped by the repeat gate also ends with true; the tests therefore
    // check env.count() beside it.
    bool firstPage(const QString& type = QStringLiteral("customer"),
                   corvane::CustomerListFilters filters = {}) {
        return env.run(lists().fetchCustomers(1, true, type, std::move(filters)));
    }

private slots:
    // A QVERIFY that fails in init() makes QtTest skip the test function, so no test runs on a
    // half-built environment.
    void init() { QVERIFY(env.setUp()); }
    void cleanup() { env.tearDown(); }

    // Walks the gate along its edge on the test clock, then changes one part of the call at a
    // time. The request count tells whether the gate held.
    void repeatGate() {
        env.answer(kCustomers, rows("data", 2));
        QVERIFY(firstPage());
        QCOMPARE(env.count(kCustomers), 1);

        // Created after the first fetch, so the one line counted below belongs to the skipped
        // call.
        testsupport::LogCapture log;
        env.clock->advance(1999);
        QVERIFY(firstPage());
        QCOMPARE(env.count(kCustomers), 1);
        QCOMPARE(log.withStart(QStringLiteral(
                                   "fetchCustomers: duplicate sequential fetch requested within "
                                   "2s, skipping."))
                     .size(),
                 qsizetype(1));

        // 1999 + 1 makes exactly 2000 ms since the first fetch. The limit itself is already
        // outside the gate, so a request goes out and the count rises to 2.
        env.clock->advance(1);
        QVERIFY(firstPage());
        QCOMPARE(env.count(kCustomers), 2);

        // Once the rows changed on the service, the same first page at once is no repeat; the
        // gate holds again for the page that follows it.
        lists().customersChanged();
        QVERIFY(firstPage());
        QCOMPARE(env.count(kCustomers), 3);
        QVERIFY(firstPage());
        QCOMPARE(env.count(kCustomers), 3);

        // Without reset, with another query or another filter the gate does not apply.
        QVERIFY(env.run(lists().fetchCustomers(1, false, QStringLiteral("customer"))));
        // From here on the clock stands still, so elapsed time cannot explain a new request; only
        // the difference from the call before can.
        QCOMPARE(env.count(kCustomers), 4);
        // Each call differs from its predecessor in one filter: the query "ra" brings the count to
        // 5, the city "Pune" brings it to 6, and the added brand leaves it at 6.
        QVERIFY(firstPage(QStringLiteral("customer"), {.query = QStringLiteral("ra")}));
        QCOMPARE(env.count(kCustomers), 5);
        QVERIFY(firstPage(QStringLiteral("customer"),
                          {.query = QStringLiteral("ra"), .city = QStringLiteral("Pune")}));
        QCOMPARE(env.count(kCustomers), 6);
        // The brand and vehicle filters take no part in the comparison.
        QVERIFY(firstPage(QStringLiteral("customer"), {.query = QStringLiteral("ra"),
                                                       .city = QStringLiteral("Pune"),
                                                       .companyBrand = QStringLiteral("Tata")}));
        QCOMPARE(env.count(kCustomers), 6);
    }

    // The gate needs rows to fall back on. After an empty first page the same call at the same
    // clock time asks again, so an empty list can be reloaded at once.
    void repeatGateNeedsRows() {
        env.answer(kCustomers, "{\"status\":1,\"data\":[]}");
        QVERIFY(firstPage());
        QVERIFY(firstPage());
        QCOMPARE(env.count(kCustomers), 2);
    }

    // Empty values are left out of the request instead of being sent as empty text: city is set to
    // QString() and has no key. QStringList compares in order, so the test fixes the order of the
    // keys as well as their names.
    void body() {
        env.answer(kCustomers, rows("data", 1));
        QVERIFY(firstPage(QStringLiteral("account_customer"),
                          {.query = QStringLiteral("ra"),
                           .groupName = QStringLiteral("Sundry Debtors"),
                           .city = QString(),
                           .country = QStringLiteral("India"),
                           .companyBrand = QStringLiteral("Tata"),
                           .gearType = QStringLiteral("Manual")}));
        const auto body = env.body(kCustomers);
        QCOMPARE(listtest::Env::keys(body), QStringList({"search", "page", "type", "group_name",
                                                         "country", "company_brand", "gear_type"}));
        QCOMPARE(listtest::Env::textAt(body, "page"), QStringLiteral("1"));
        QCOMPARE(listtest::Env::textAt(body, "type"), QStringLiteral("account_customer"));

        // With a null type and no filters, page is the only key left. A further page with reset
        // false passes even though page 1 was fetched a moment ago.
        QVERIFY(env.run(lists().fetchCustomers(2, false, QString())));
        QCOMPARE(listtest::Env::keys(env.body(kCustomers)), QStringList({"page"}));
    }

    // Whether more pages follow is read from total_page alone: with a total of 3, page 1 leaves
    // more and page 3 does not. Without a total the answer is "no more" even though the page
    // brought two rows, unlike the vehicle list, where a page with rows means more.
    void paging_data() {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<bool>("moreAfterFirst");
        QTest::addColumn<bool>("moreAfterLast");
        QTest::newRow("three pages") << totalPage(3) << true << false;
        QTest::newRow("no total") << QByteArray() << false << false;
    }
    void paging() {
        QFETCH(QByteArray, extra);
        QFETCH(bool, moreAfterFirst);
        QFETCH(bool, moreAfterLast);
        // The third argument of rows() is the first id, so the two pages carry ids 1, 2 and 3, 4.
        // Queued answers are handed out in order, one to each request.
        env.queue(kCustomers, rows("data", 2, 1, extra));
        env.queue(kCustomers, rows("data", 2, 3, extra));
        QVERIFY(firstPage());
        QCOMPARE(lists().hasMoreCustomers.get(), moreAfterFirst);
        QVERIFY(lists().hasFetchedCustomers.get());
        // Jumps from page 1 straight to page 3, the last of the three. With reset false its rows
        // are appended, giving 2 + 2 = 4, and customerPage takes the page asked for.
        QVERIFY(env.run(lists().fetchCustomers(3, false, QStringLiteral("customer"))));
        QCOMPARE(lists().hasMoreCustomers.get(), moreAfterLast);
        QCOMPARE(lists().customerPage.get(), 3);
        QCOMPARE(lists().customerList.size(), qsizetype(4));
        QVERIFY(!lists().isCustomerLoading.get());
        QVERIFY(!lists().isCustomerLoadingMore.get());
    }

    // A page that fails or that the service refuses ("status" 0, HTTP 200) leaves the rows
    // shown and the page: a refusal read as an empty page would show "No Data found" for
    // customers the service holds.
    void failedPageKeepsCustomers_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("http");
        const QByteArray refusal = R"({"status":0,"message":"Something went wrong"})";
        QTest::newRow("first page, HTTP 500") << 1 << rows("data", 5) << 500;
        QTest::newRow("first page, status 0") << 1 << refusal << 200;
        // A refusal counts as one even when it carries rows: id 9 must not get into the list.
        QTest::newRow("first page, status 0 with rows")
            << 1 << QByteArray(R"({"status":0,"data":[{"id":9}]})") << 200;
        QTest::newRow("further page, status 0") << 2 << refusal << 200;
    }
    void failedPageKeepsCustomers() {
        QFETCH(int, page);
        QFETCH(QByteArray, answer);
        QFETCH(int, http);
        // The good first page announces three pages, so hasMoreCustomers is true beforehand and
        // the check at the end can show that a failure leaves it alone.
        env.answer(kCustomers, rows("data", 2, 1, totalPage(3)));
        QVERIFY(firstPage());
        env.answer(kCustomers, answer, http);
        // The first-page rows ask for another type on purpose. The same type would fall under the
        // repeat gate, which returns true without a request, and the failing answer would not be
        // fetched at all.
        if (page == 1)
            QVERIFY(!firstPage(QStringLiteral("supplier")));
        else
            QVERIFY(!env.run(lists().fetchCustomers(page, false, QStringLiteral("customer"))));
        // The list is not emptied when a first page is asked for, only replaced once a good answer
        // is there. Vehicles behave differently, see failedFirstPage().
        QCOMPARE(lists().customerList.size(), qsizetype(2));
        QCOMPARE(lists().customerPage.get(), 1);
        QVERIFY(lists().hasMoreCustomers.get());
        QVERIFY(lists().hasFetchedCustomers.get());
    }

    // While a first page is loading, both its next page and an identical first page are turned
    // down with false and send nothing. This differs from the repeat gate, which applies after a
    // finished fetch and returns true.
    void furtherPageWhileSameFirstPageLoads() {
        env.queueHeld(kCustomers, rows("data", 2, 1, totalPage(2)));
        auto first = lists().fetchCustomers(1, true, QStringLiteral("customer"));
        // Waits until the request has reached the server and its answer is held. Otherwise the
        // next calls might run before the fetch is really in flight.
        QVERIFY(env.waitForHeld(kCustomers));
        QVERIFY(!lists().hasFetchedCustomers.get());
        QVERIFY(!env.run(lists().fetchCustomers(2, false, QStringLiteral("customer"))));
        QVERIFY(!env.run(lists().fetchCustomers(1, true, QStringLiteral("customer"))));
        QVERIFY(env.release(kCustomers));
        QVERIFY(env.run(std::move(first)));
        QCOMPARE(env.count(kCustomers), 1);
        QCOMPARE(lists().customerList.size(), qsizetype(2));
    }

    // A first page for another type is not dropped while one loads, and the older answer
    // arriving last does not replace the newer one.
    void newerFirstPageWins() {
        // The handler tells the two requests apart by type: "customer" gets three rows from id 100
        // and is held back, any other type gets one row with id 200 at once. This fixes the order
        // of arrival without relying on timing.
        env.server->setHandler(env.path(kCustomers), [](const testsupport::RecordedRequest& r) {
            const bool old =
                listtest::Env::textAt(r.json().as_object(), "type") == QStringLiteral("customer");
            return old ? FakeAnswer::json(rows("data", 3, 100)).heldBack()
                       : FakeAnswer::json(rows("data", 1, 200));
        });
        auto older = lists().fetchCustomers(1, true, QStringLiteral("customer"));
        QVERIFY(env.waitForHeld(kCustomers));
        QVERIFY(env.run(lists().fetchCustomers(1, true, QStringLiteral("supplier"))));
        // The old answer is let go only after the newer fetch has finished. The overtaken call
        // ends with false although the service answered it well, and id 200 stays in the list.
        QVERIFY(env.release(kCustomers));
        QVERIFY(!env.run(std::move(older)));
        QCOMPARE(env.count(kCustomers), 2);
        QCOMPARE(lists().customerList.size(), qsizetype(1));
        QCOMPARE(lists().customerList.at(0).id, std::optional<qint64>(200));
        // The overtaken fetch must leave the shared flags in order as well: loading is down and
        // the list still counts as fetched.
        QVERIFY(!lists().isCustomerLoading.get());
        QVERIFY(lists().hasFetchedCustomers.get());
    }

    // The silent search hands its rows to the caller and leaves customerList and the loading flag
    // alone, so a search can run beside the list on display.
    void silentSearch() {
        env.answer(kCustomers, rows("data", 2));
        const auto found = env.run(
            lists().fetchCustomersList(QStringLiteral("ra"), 1, QStringLiteral("customer")));
        QCOMPARE(found.size(), qsizetype(2));
        QVERIFY(lists().customerList.isEmpty());
        QVERIFY(!lists().isCustomerLoading.get());
        const auto body = env.body(kCustomers);
        QCOMPARE(listtest::Env::keys(body), QStringList({"search", "page", "type"}));

        // The HTTP 500 answer carries two rows, yet the result is empty. A caller of the silent
        // search cannot tell a failure from a search without hits.
        env.answer(kCustomers, rows("data", 2), 500);
        QVERIFY(env.run(lists().fetchCustomersList(QStringLiteral("ra"))).isEmpty());
        env.server->setAnswer(env.path(kCustomers), FakeAnswer::raw("oops", "text/plain"));
        // Capture begins after the HTTP 500 case, so the single line counted comes from the answer
        // that is not JSON.
        testsupport::LogCapture log;
        QVERIFY(env.run(lists().fetchCustomersList(QStringLiteral("ra"))).isEmpty());
        QCOMPARE(log.withStart(QStringLiteral("Error fetching Customer List (silent): ")).size(),
                 qsizetype(1));
    }

    // A second search for the same text shares the answer of the one in flight.
    void duplicateSilentSearchSharesAnswer() {
        env.queueHeld(kCustomers, rows("data", 2));
        testsupport::LogCapture log;
        auto first = lists().fetchCustomersList(QStringLiteral("ra"));
        QVERIFY(env.waitForHeld(kCustomers));
        // Must be called while the first answer is still held; sharing applies only to a search in
        // flight. Just one answer is queued, and both callers get its two rows.
        auto second = lists().fetchCustomersList(QStringLiteral("ra"));
        QVERIFY(env.release(kCustomers));
        QCOMPARE(env.run(std::move(second)).size(), qsizetype(2));
        QCOMPARE(env.run(std::move(first)).size(), qsizetype(2));
        QCOMPARE(env.count(kCustomers), 1);
        QCOMPARE(log.withStart(QStringLiteral("fetchCustomersList: skipping duplicate call for "
                                              "query=ra"))
                     .size(),
                 qsizetype(1));

        // Once it has ended, the same search asks again.
        env.answer(kCustomers, rows("data", 1));
        // The new answer has one row instead of two, so a leftover of the shared result would show
        // in the size as well as in the count.
        QCOMPARE(env.run(lists().fetchCustomersList(QStringLiteral("ra"))).size(), qsizetype(1));
        QCOMPARE(env.count(kCustomers), 2);
    }
};

// Vehicles follow other rules than customers: reset empties the list at once, a status of 0 is no
// failure, and a page with rows means that more may follow.
class ListVehiclesTest : public QObject {
    Q_OBJECT
private:
    listtest::Env env;
    CustomListController& lists() { return *env.lists; }

private slots:
    void init() { QVERIFY(env.setUp()); }
    void cleanup() { env.tearDown(); }

    // The login type is compared without regard to case. Garage, shop, their employee types and an
    // unset type go to the garage endpoint; every other value tried here, even the unknown
    // "salesman", goes to the customer endpoint.
    void endpointByLoginType_data() {
        QTest::addColumn<QString>("loginType");
        QTest::addColumn<QString>("endpoint");
        QTest::newRow("none") << QString() << kGarageVehicles;
        QTest::newRow("garage") << "garage" << kGarageVehicles;
        QTest::newRow("shop, upper case") << "SHOP" << kGarageVehicles;
        QTest::newRow("garage employee") << "Garage_Employee" << kGarageVehicles;
        QTest::newRow("shop employee") << "shop_employee" << kGarageVehicles;
        QTest::newRow("customer") << "customer" << kCustomerVehicles;
        QTest::newRow("other") << "salesman" << kCustomerVehicles;
    }
    void endpointByLoginType() {
        QFETCH(QString, loginType);
        QFETCH(QString, endpoint);
        // isNull() and not isEmpty(): the "none" row holds a null string, so the preference is not
        // written at all and the default is what gets tested.
        if (!loginType.isNull())
            env.fakes.preferences->setString(corvane::Constants::kSelectedLoginType, loginType);
        env.answer(endpoint, rows("data", 1));
        QVERIFY(env.run(lists().fetchVehicleList(true)));
        // Counts requests to all endpoints together, so an extra request to the wrong one would
        // fail here even if the right one was asked too.
        QCOMPARE(env.server->requests().size(), qsizetype(1));
        QCOMPARE(env.count(endpoint), 1);
    }

    void body() {
        env.answer(kGarageVehicles, rows("data", 1));
        QVERIFY(env.run(lists().fetchVehicleList(
            true,
            {.customerId = QStringLiteral("31"), .page = 1, .query = QStringLiteral("MH12")})));
        const auto body = env.body(kGarageVehicles);
        QCOMPARE(listtest::Env::keys(body), QStringList({"search", "customer_id", "page"}));
        QCOMPARE(listtest::Env::textAt(body, "search"), QStringLiteral("MH12"));
        QCOMPARE(listtest::Env::textAt(body, "customer_id"), QStringLiteral("31"));
        QVERIFY(env.run(lists().fetchVehicleList(false, {.page = 2})));
        QCOMPARE(listtest::Env::keys(env.body(kGarageVehicles)), QStringList({"page"}));
    }

    // Rows under "vehicle" win over "data": the first answer gives one row with id 7, not the two
    // under "data". A null "vehicle" falls back to "data" and gives ids 8 and 9. With neither key
    // the fetch still succeeds, with an empty list.
    void answerShapes_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("count");
        QTest::addColumn<qint64>("firstId");
        QTest::newRow("under vehicle")
            << QByteArray(
                   "{\"status\":1,\"vehicle\":[{\"id\":7}],\"data\":[{\"id\":8},{\"id\":9}]}")
            << 1 << qint64(7);
        QTest::newRow("null vehicle")
            << QByteArray("{\"status\":1,\"vehicle\":null,\"data\":[{\"id\":8},{\"id\":9}]}") << 2
            << qint64(8);
        QTest::newRow("neither") << QByteArray("{\"status\":1}") << 0 << qint64(0);
    }
    void answerShapes() {
        QFETCH(QByteArray, answer);
        QFETCH(int, count);
        QFETCH(qint64, firstId);
        env.answer(kGarageVehicles, answer);
        QVERIFY(env.run(lists().fetchVehicleList(true)));
        QCOMPARE(lists().vehicleList.size(), qsizetype(count));
        // There is no total in these answers; one row or more is enough for hasMoreVehicles to be
        // true.
        QCOMPARE(lists().hasMoreVehicles.get(), count > 0);
        if (count > 0)
            QCOMPARE(lists().vehicleList.at(0).id, std::optional<qint64>(firstId));
        QCOMPARE(lists().vehicleListStatus.get(), qint64(1));
        QVERIFY(lists().hasFetchedVehicles.get());
    }

    // Three answers in order. Status 2 is stored; the null status on page 2 leaves that 2 in
    // place; status 0 with no rows on page 3 still ends with true, moves vehiclePage to 3 and only
    // ends the paging. The rows add up to 2 + 1 + 0 = 3.
    void pagingAndStatus() {
        env.queue(kGarageVehicles, "{\"status\":2,\"data\":[{\"id\":1},{\"id\":2}]}");
        env.queue(kGarageVehicles, "{\"status\":null,\"data\":[{\"id\":3}]}");
        env.queue(kGarageVehicles, "{\"status\":0,\"data\":[]}");
        QVERIFY(env.run(lists().fetchVehicleList(false)));
        QCOMPARE(lists().vehicleListStatus.get(), qint64(2));
        QVERIFY(env.run(lists().fetchVehicleList(false, {.page = 2})));
        QCOMPARE(lists().vehicleListStatus.get(), qint64(2));
        QCOMPARE(lists().vehicleList.size(), qsizetype(3));
        QVERIFY(lists().hasMoreVehicles.get());
        QVERIFY(env.run(lists().fetchVehicleList(false, {.page = 3})));
        QVERIFY(!lists().hasMoreVehicles.get());
        QCOMPARE(lists().vehiclePage.get(), 3);
        QCOMPARE(lists().vehicleList.size(), qsizetype(3));
    }

    // A first page empties the list at once; when it fails the list stays empty and the caller
    // is told so.
    void failedFirstPage() {
        env.answer(kGarageVehicles, rows("data", 2));
        QVERIFY(env.run(lists().fetchVehicleList(true)));
        env.answer(kGarageVehicles, rows("data", 2), 500);
        // Kept pending so that the next two checks run before the answer is waited for: the list
        // is emptied and the loading flag raised as part of the call itself.
        auto pending = lists().fetchVehicleList(true);
        QVERIFY(lists().vehicleList.isEmpty());
        QVERIFY(lists().isVehicleLoading.get());
        QVERIFY(!env.run(std::move(pending)));
        QVERIFY(lists().vehicleList.isEmpty());
        QVERIFY(!lists().isVehicleLoading.get());
        QVERIFY(lists().hasFetchedVehicles.get());
    }

    // Without reset, a first page asked for while one is loading returns false and sends nothing.
    // With reset it sends a second request for the same query and overtakes the first.
    void resetSendsAgainWhileLoading() {
        env.server->setHandler(env.path(kGarageVehicles), [](const testsupport::RecordedRequest&) {
            return FakeAnswer::json(rows("data", 1)).heldBack();
        });
        auto first = lists().fetchVehicleList(false);
        QVERIFY(env.waitForHeld(kGarageVehicles));
        QVERIFY(!env.run(lists().fetchVehicleList(false)));
        auto second = lists().fetchVehicleList(true);
        QVERIFY(env.waitForHeld(kGarageVehicles, 2));
        // One release for each of the two held answers. Both bring a row, but the list must end
        // with one, since the overtaken fetch returns false and adds nothing.
        QVERIFY(env.release(kGarageVehicles));
        QVERIFY(env.release(kGarageVehicles));
        QVERIFY(!env.run(std::move(first)));
        QVERIFY(env.run(std::move(second)));
        QCOMPARE(env.count(kGarageVehicles), 2);
        QCOMPARE(lists().vehicleList.size(), qsizetype(1));
        QVERIFY(!lists().isVehicleLoading.get());
    }

    // The job sheet's vehicle search: a slow answer to an older text never replaces the newer.
    void olderSearchAnswerDoesNotReplace() {
        env.server->setHandler(
            env.path(kGarageVehicles), [](const testsupport::RecordedRequest& r) {
                // Compares the whole text, so "MH12" does not count as the old search "MH". The
                // old one is held with three rows from id 10; the new one gets id 20 at once.
                const bool old =
                    listtest::Env::textAt(r.json().as_object(), "search") == QStringLiteral("MH");
                return old ? FakeAnswer::json(rows("data", 3, 10)).heldBack()
                           : FakeAnswer::json(rows("data", 1, 20));
            });
        auto older = lists().fetchVehicleList(true, {.query = QStringLiteral("MH")});
        QVERIFY(env.waitForHeld(kGarageVehicles));
        QVERIFY(env.run(lists().fetchVehicleList(true, {.query = QStringLiteral("MH12")})));
        QVERIFY(env.release(kGarageVehicles));
        QVERIFY(!env.run(std::move(older)));
        QCOMPARE(lists().vehicleList.size(), qsizetype(1));
        QCOMPARE(lists().vehicleList.at(0).id, std::optional<qint64>(20));
    }
};

// Employees have no time gate: once a first page is loaded it is served from the list itself until
// a caller searches, pages or forces.
class ListEmployeesTest : public QObject {
    Q_OBJECT
private:
    listtest::Env env;
    CustomListController& lists() { return *env.lists; }

private slots:
    void init() { QVERIFY(env.setUp()); }
    void cleanup() { env.tearDown(); }

    void cachedListServedWithoutRequest() {
        env.answer(kEmployees, rows("data", 2));
        QVERIFY(env.run(lists().fetchEmployeeList()));
        QCOMPARE(env.count(kEmployees), 1);
        testsupport::LogCapture log;
        // reset alone does not get past the cache, only force does. Both this call and
        // fetchemployee() return the two loaded rows, with one log line each.
        QVERIFY(env.run(lists().fetchEmployeeList({.reset = true})));
        QVERIFY(env.run(lists().fetchemployee()));
        QCOMPARE(env.count(kEmployees), 1);
        QCOMPARE(
            log.withStart(QStringLiteral("fetchemployee: returning cached employeeList (count: 2)"))
                .size(),
            qsizetype(2));
        // A search, a further page or force asks the service.
        QVERIFY(env.run(lists().fetchEmployeeList({.query = QStringLiteral("ra")})));
        QVERIFY(env.run(lists().fetchEmployeeList({.page = 2})));
        QVERIFY(env.run(lists().fetchEmployeeList({.force = true})));
        // One request from the first fetch and three from the calls just above make 4; the two
        // cached calls added none.
        QCOMPARE(env.count(kEmployees), 4);
    }

    void body() {
        env.answer(kEmployees, rows("data", 1));
        QVERIFY(env.run(lists().fetchEmployeeList(
            {.page = 1, .reset = true, .listType = QStringLiteral("jobcard_list")})));
        const auto body = env.body(kEmployees);
        QCOMPARE(listtest::Env::keys(body), QStringList({"page", "list_type"}));
        QCOMPARE(listtest::Env::textAt(body, "list_type"), QStringLiteral("jobcard_list"));
    }

    // Even force does not send a second request while the same first page is in flight: both
    // callers wait for one answer and both get true. The list holds 3 rows and not 6, so the
    // shared answer is applied once.
    void concurrentFirstPagesShareOneRequest() {
        env.queueHeld(kEmployees, rows("data", 3));
        testsupport::LogCapture log;
        auto first = lists().fetchEmployeeList({.force = true});
        QVERIFY(env.waitForHeld(kEmployees));
        auto second = lists().fetchEmployeeList({.force = true});
        QVERIFY(env.release(kEmployees));
        QVERIFY(env.run(std::move(second)));
        QVERIFY(env.run(std::move(first)));
        QCOMPARE(env.count(kEmployees), 1);
        QCOMPARE(lists().employeeList.size(), qsizetype(3));
        QCOMPARE(log.withStart(QStringLiteral("fetchemployee: duplicate fetch requested while "
                                              "fetch is in progress, reusing active future."))
                     .size(),
                 qsizetype(1));
        QVERIFY(lists().hasFetchedEmployees.get());
        QVERIFY(!lists().isEmployeeLoading.get());
    }

    // Callers asking for another list type are not handed the answer of the one in flight.
    void otherListTypeIsNotSwallowed() {
        env.server->setHandler(env.path(kEmployees), [](const testsupport::RecordedRequest& r) {
            // A body without "list_type" asks for all employees. That answer is held back, so the
            // "jobcard_list" one, with ids from 40, arrives first.
            const bool all = !r.json().as_object().contains("list_type");
            return all ? FakeAnswer::json(rows("data", 5, 1)).heldBack()
                       : FakeAnswer::json(rows("data", 2, 40));
        });
        auto all = lists().fetchEmployeeList({.force = true});
        QVERIFY(env.waitForHeld(kEmployees));
        QVERIFY(env.run(lists().fetchEmployeeList(
            {.reset = true, .listType = QStringLiteral("jobcard_list"), .force = true})));
        QVERIFY(env.release(kEmployees));
        // The overtaken caller gets false, and its five late rows do not replace the two already
        // shown.
        QVERIFY(!env.run(std::move(all)));
        QCOMPARE(env.count(kEmployees), 2);
        QCOMPARE(lists().employeeList.size(), qsizetype(2));
        QCOMPARE(lists().employeeList.at(0).id, std::optional<qint64>(40));
    }

    // The four queued answers serve, in order, the search (ids 1 and 2), its page 2 (id 3), an
    // empty page 3, and the full list after the search is cleared (four rows from id 10).
    void searchAndLoadMore() {
        env.queue(kEmployees, rows("data", 2, 1));
        env.queue(kEmployees, rows("data", 1, 3));
        env.queue(kEmployees, "{\"status\":1,\"data\":[]}");
        env.queue(kEmployees, rows("data", 4, 10));
        lists().updateSearchEmployee(QStringLiteral("ra"));
        QCOMPARE(lists().employeeSearch.get(), QStringLiteral("ra"));
        // updateSearchEmployee() gives the test nothing to wait on, so it waits for the request
        // first and then for the state. The request reaching the server does not yet mean that its
        // answer has been taken in.
        QVERIFY(env.server->waitForRequestsTo(env.path(kEmployees), 1));
        QVERIFY(listtest::Env::waitFor(lists().hasFetchedEmployees,
                                       [this] { return lists().hasFetchedEmployees.get(); }));
        QCOMPARE(listtest::Env::textAt(env.body(kEmployees), "search"), QStringLiteral("ra"));
        QCOMPARE(lists().employeeList.size(), qsizetype(2));
        QVERIFY(lists().hasMoreEmployees.get());

        // loadMoreEmployees() takes no arguments: page 2 comes from employeePage and "ra" from
        // employeeSearch, so the search must still be set for the next page to match it.
        QVERIFY(env.run(lists().loadMoreEmployees()));
        const auto more = env.body(kEmployees);
        QCOMPARE(listtest::Env::textAt(more, "page"), QStringLiteral("2"));
        QCOMPARE(listtest::Env::textAt(more, "search"), QStringLiteral("ra"));
        QCOMPARE(lists().employeeList.size(), qsizetype(3));
        // The empty page counts as a success: employeePage moves on to 3 and hasMoreEmployees
        // drops. The call after it returns false without a request, so the count stays at 3.
        QVERIFY(env.run(lists().loadMoreEmployees()));
        QVERIFY(!lists().hasMoreEmployees.get());
        QCOMPARE(lists().employeePage.get(), 3);
        QVERIFY(!env.run(lists().loadMoreEmployees()));
        QCOMPARE(env.count(kEmployees), 3);

        // Clearing the search asks for every employee again, without "search".
        lists().updateSearchEmployee(QString());
        QVERIFY(env.server->waitForRequestsTo(env.path(kEmployees), 4));
        // Waits for the size and not for hasFetchedEmployees, which is already true from the
        // search. The old list has three rows, so four can only be the new answer replacing it.
        QVERIFY(listtest::Env::waitFor(lists().employeeList,
                                       [this] { return lists().employeeList.size() == 4; }));
        QVERIFY(!env.body(kEmployees).contains("search"));
        QCOMPARE(lists().employeePage.get(), 1);
    }
};

// The arguments of fetchDuePaymentList() are the page, the search text and whether to force a new
// request while one is loading.
class ListDuePaymentsTest : public QObject {
    Q_OBJECT
private:
    listtest::Env env;
    CustomListController& lists() { return *env.lists; }

private slots:
    void init() { QVERIFY(env.setUp()); }
    void cleanup() { env.tearDown(); }

    // "vehicle_info" may be an object or a list whose first entry counts. An empty list, an empty
    // object or a list of texts gives no vehicle, and the payment row itself is kept. In the table
    // -1 stands for "no vehicle expected".
    void vehicleInfoShapes_data() {
        QTest::addColumn<QByteArray>("vehicleInfo");
        QTest::addColumn<qint64>("vehicleId");
        QTest::newRow("empty list") << QByteArray("[]") << qint64(-1);
        QTest::newRow("list of one")
            << QByteArray("[{\"id\":5,\"vehicle_number\":\"MH12\"}]") << qint64(5);
        QTest::newRow("empty object") << QByteArray("{}") << qint64(-1);
        QTest::newRow("object") << QByteArray("{\"id\":6}") << qint64(6);
        QTest::newRow("list of texts") << QByteArray("[\"x\"]") << qint64(-1);
    }
    void vehicleInfoShapes() {
        QFETCH(QByteArray, vehicleInfo);
        QFETCH(qint64, vehicleId);
        env.answer(kDuePayments,
                   "{\"status\":1,\"data\":[{\"id\":1,\"vehicle_info\":" + vehicleInfo + "}]}");
        QVERIFY(env.run(lists().fetchDuePaymentList(1, QString(), false)));
        QCOMPARE(lists().duePaymentList.size(), qsizetype(1));
        const auto& info = lists().duePaymentList.at(0).vehicleInfo;
        QCOMPARE(info.has_value(), vehicleId >= 0);
        // info is an optional and must not be dereferenced in the rows that expect no vehicle.
        if (info)
            QCOMPARE(info->id, std::optional<qint64>(vehicleId));
    }

    // The total of 2 leaves more after page 1 and none after page 2, with 2 + 2 = 4 rows. Further
    // loading then returns false and sends nothing.
    void paging() {
        env.queue(kDuePayments, rows("data", 2, 1, totalPage(2)));
        env.queue(kDuePayments, rows("data", 2, 3, totalPage(2)));
        QVERIFY(env.run(lists().fetchDuePaymentList(1, QStringLiteral("MH"), false)));
        QCOMPARE(listtest::Env::keys(env.body(kDuePayments)), QStringList({"search", "page"}));
        QVERIFY(lists().hasMoreDuePayments.get());
        QVERIFY(lists().hasFetchedDuePayments.get());
        // Unlike loadMoreEmployees(), this one is given the search text by the caller, who has to
        // pass the text of page 1 again to get matching rows; the page number comes from
        // duePaymentPage.
        QVERIFY(env.run(lists().loadMoreDuePaymentList(QStringLiteral("MH"))));
        QCOMPARE(listtest::Env::textAt(env.body(kDuePayments), "page"), QStringLiteral("2"));
        QCOMPARE(lists().duePaymentList.size(), qsizetype(4));
        QVERIFY(!lists().hasMoreDuePayments.get());
        QCOMPARE(lists().duePaymentPage.get(), 2);
        QVERIFY(!env.run(lists().loadMoreDuePaymentList(QStringLiteral("MH"))));
        QCOMPARE(env.count(kDuePayments), 2);
    }

    // A plain first page is refused while one is loading; a forced one is sent and overtakes it.
    // The first call then ends with false, the forced one with true, and the loading flag must be
    // down once both are through.
    void firstPageWhileLoading() {
        env.server->setHandler(env.path(kDuePayments), [](const testsupport::RecordedRequest&) {
            return FakeAnswer::json(rows("data", 1)).heldBack();
        });
        auto first = lists().fetchDuePaymentList(1, QString(), false);
        QVERIFY(env.waitForHeld(kDuePayments));
        QVERIFY(!env.run(lists().fetchDuePaymentList(1, QString(), false)));
        auto forced = lists().fetchDuePaymentList(1, QString(), true);
        // Waits for both requests to be held before any release, so that the first answer cannot
        // be taken in before the forced fetch has overtaken it.
        QVERIFY(env.waitForHeld(kDuePayments, 2));
        QVERIFY(env.release(kDuePayments));
        QVERIFY(env.release(kDuePayments));
        QVERIFY(!env.run(std::move(first)));
        QVERIFY(env.run(std::move(forced)));
        QCOMPARE(env.count(kDuePayments), 2);
        QVERIFY(!lists().isDuePaymentLoading.get());
    }
};

// The .moc include below must stay after the classes: they use Q_OBJECT inside a .cpp file, and
// without the generated code the build would fail at linking. A new test class with Q_OBJECT is
// covered by the same include.
VELKORA_TEST(ListCustomersTest)
VELKORA_TEST(ListVehiclesTest)
VELKORA_TEST(ListEmployeesTest)
VELKORA_TEST(ListDuePaymentsTest)
#include "tst_people_lists.moc"
