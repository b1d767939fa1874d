// The per-employee commission list against the API double: the first page at registration,
// the load-more gates, the shapes of the commission lists the server sends, answers that
// change nothing, failures that still reset the flags, and the latest search winning over a
// running fetch.
#include "support/refused_port.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include "commission_fixture.h"

#include <QTest>

using namespace commissiontest;

// Runs the employee commission controller against the fixture's server and checks which list
// requests go out and what their answers leave behind. Asking the fixture for the controller
// already fetches page one, so a test that needs rows sets its answer first and counts that
// request as number one. Later calls start a fetch, join the running one, wait for it or are
// dropped, and the tests tell these apart by the request count, the body sent and the rows held.
class CommissionListTest : public QObject {
    Q_OBJECT

private slots:
    void registrationLoadsPageOneWithoutSearch() {
        Fixture f;
        f.env.answer(kList, listAnswer({employeeRow(3, "Ravi")}, 2));
        const auto controller = f.employeeController();
        QCOMPARE(f.count(kList), 1);
        QCOMPARE(textAt(f.body(kList), "page"), QStringLiteral("1"));
        QCOMPARE(textAt(f.body(kList), "search"), QStringLiteral("<absent>"));
        QCOMPARE(controller->commissionList.size(), 1);
        QCOMPARE(controller->totalPages.get(), 2);
        QVERIFY(!controller->isLoading.get());
        // A second registration is the same instance and fetches nothing.
        QCOMPARE(corvane::CommissionRegistration::employeeController().get(), controller.get());
        QCOMPARE(f.count(kList), 1);
    }

    // With page one loaded, a total of 3 allows one more request and a total of 1 allows none. A
    // total of -1 is the unknown case and also stops the paging, as does a load-more already under
    // way.
    void loadMoreGates_data() {
        QTest::addColumn<int>("totalPages");
        QTest::addColumn<bool>("loadingMore");
        QTest::addColumn<int>("requests");
        QTest::newRow("more pages") << 3 << false << 1;
        QTest::newRow("last page") << 1 << false << 0;
        QTest::newRow("total absent") << -1 << false << 0;
        QTest::newRow("already loading more") << 3 << true << 0;
    }
    void loadMoreGates() {
        QFETCH(int, totalPages);
        QFETCH(bool, loadingMore);
        QFETCH(int, requests);
        Fixture f;
        f.env.answer(kList, listAnswer({employeeRow(3, "Ravi")}, totalPages));
        const auto controller = f.employeeController();
        // Set by hand after the first load has finished, so that nothing running clears it before
        // loadMoreCommissions() reads it.
        controller->isLoadingMore.set(loadingMore);
        f.env.answer(kList, listAnswer({employeeRow(4, "Meena")}, totalPages));
        controller->loadMoreCommissions();
        if (requests) {
            // Two rows mean that page two was added to page one and did not replace it.
            QVERIFY(hometest::spinUntil([&] { return controller->commissionList.size() == 2; }));
            QCOMPARE(textAt(f.body(kList), "page"), QStringLiteral("2"));
            QCOMPARE(controller->currentPage.get(), 2);
        } else {
            // There is nothing to wait for here, so a round trip gives a stray request time to
            // reach the server before the count.
            QVERIFY(f.env.server.roundTrip());
        }
        // One is taken off for the fetch at registration: 2 - 1 = 1 with more pages, 1 - 1 = 0
        // behind a closed gate.
        QCOMPARE(f.count(kList) - 1, requests);
    }

    // Both byte columns hold raw JSON for the employee's row, so the lists can arrive as an
    // object, a text or a number.
    void commissionListsAreNormalised_data() {
        QTest::addColumn<QByteArray>("services");
        QTest::addColumn<QByteArray>("parts");
        QTest::addColumn<int>("serviceCount");
        QTest::addColumn<int>("partCount");
        QTest::addColumn<bool>("partsPresent");
        // The keys 3 and 5 are dropped and their two values become the list, hence a count of 2.
        QTest::newRow("object becomes its values")
            << QByteArray(R"({"3":{"service_id":3,"commission":"10"},"5":{"service_id":5}})")
            << QByteArray(R"([{"product_id":7,"commission":5}])") << 2 << 1 << true;
        QTest::newRow("text becomes empty")
            << QByteArray(R"([])") << QByteArray(R"("none")") << 0 << 0 << true;
        QTest::newRow("number becomes empty")
            << QByteArray(R"(4)") << QByteArray(R"(4)") << 0 << 0 << true;
        QTest::newRow("absent stays absent")
            << QByteArray(R"([])") << QByteArray() << 0 << 0 << false;
    }
    void commissionListsAreNormalised() {
        QFETCH(QByteArray, services);
        QFETCH(QByteArray, parts);
        QFETCH(int, serviceCount);
        QFETCH(int, partCount);
        QFETCH(bool, partsPresent);
        Fixture f;
        f.env.answer(kList,
                     listAnswer({employeeRow(3, "Ravi", services.constData(), parts.constData())}));
        const auto controller = f.employeeController();
        QCOMPARE(controller->commissionList.size(), 1);
        const auto& row = controller->commissionList.at(0);
        QCOMPARE(int(row.serviceCommission
                         .value_or(QList<corvane::EmployeeCommissionListDataServiceCommission>{})
                         .size()),
                 serviceCount);
        // For parts, absent and empty are different results: a text or a number gives a list with
        // no entries, a missing key gives no list.
        QCOMPARE(row.productCommission.has_value(), partsPresent);
        if (partsPresent)
            QCOMPARE(int(row.productCommission->size()), partCount);
    }

    void answersThatChangeNothingStillResetTheFlags_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("refused");
        // The total of 9 must not be taken over: without data the answer is ignored as a whole and
        // the total stays 2.
        QTest::newRow("no data") << QByteArray(R"({"status":1,"total_page":9})") << 200 << false;
        QTest::newRow("http 500") << QByteArray(R"({"status":0})") << 500 << false;
        QTest::newRow("not json") << QByteArray("oops") << 200 << false;
        QTest::newRow("refused port") << QByteArray() << 0 << true;
    }
    void answersThatChangeNothingStillResetTheFlags() {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(bool, refused);
        Fixture f;
        f.env.answer(kList, listAnswer({employeeRow(3, "Ravi"), employeeRow(4, "Meena")}, 2));
        const auto controller = f.employeeController();
        // The port is declared before the override, so it is destroyed after it and the override
        // is already lifted when the port goes.
        std::unique_ptr<testsupport::RefusedPort> port;
        std::unique_ptr<platform::config::AppConfig::ScopedOverride> api;
        if (refused) {
            port = std::make_unique<testsupport::RefusedPort>();
            api = std::make_unique<platform::config::AppConfig::ScopedOverride>(port->baseUrl(),
                                                                                port->baseUrl());
        } else {
            f.env.server.setAnswer(QStringLiteral("/api/") + kList,
                                   FakeAnswer::raw(answer, "application/json", status));
        }
        testsupport::runTask(controller->fetchCommissionList(false));
        QCOMPARE(controller->commissionList.size(), 2);
        QCOMPARE(controller->totalPages.get(), 2);
        QVERIFY(!controller->isLoading.get());
        QVERIFY(!controller->isLoadingMore.get());
        QVERIFY(controller->isFirstPageLoaded.get());
        // These failures are silent: the rows are kept and no toast is shown.
        QCOMPARE(f.window.toast(), QString());
    }

    // "a" is held; "ab" typed meanwhile runs after it, and its rows are the ones shown.
    void theLatestSearchWins() {
        Fixture f;
        f.env.answer(kList, listAnswer({employeeRow(3, "Ravi"), employeeRow(4, "Raj")}));
        const auto controller = f.employeeController();
        // Two rows are held back for "a" and one is queued for "ab", so the row count alone tells
        // whose answer is shown.
        f.held(kList, listAnswer({employeeRow(3, "Ravi"), employeeRow(4, "Raj")}));
        f.queue(kList, listAnswer({employeeRow(4, "Raj")}));
        controller->searchCommissions(QStringLiteral("a"));
        QVERIFY(f.waitForHeld(kList));
        controller->searchCommissions(QStringLiteral("ab"));
        QVERIFY(f.env.server.roundTrip());
        // Registration and "a" make two; "ab" is kept back while the first search is running.
        QCOMPARE(f.count(kList), 2);
        f.release(kList);
        QVERIFY(hometest::spinUntil([&] { return f.count(kList) == 3; }));
        QCOMPARE(textAt(f.body(kList), "search"), QStringLiteral("ab"));
        // The third request having arrived does not mean its answer has been applied, so both the
        // rows and the flag are awaited.
        QVERIFY(hometest::spinUntil([&] {
            return controller->commissionList.size() == 1 && controller->isFirstPageLoaded.get();
        }));
        QCOMPARE(controller->commissionList.at(0).id, std::optional<qint64>(4));
    }

    void equalArgumentsJoinTheRunningFetch() {
        Fixture f;
        const auto controller = f.employeeController();
        f.held(kList, listAnswer({employeeRow(3, "Ravi")}));
        // The fetch starts with the call, before the task is awaited, so it is already at the
        // server when the second one is made.
        auto first = controller->fetchCommissionList(true, {.isRefresh = true});
        QVERIFY(f.waitForHeld(kList));
        auto second = controller->fetchCommissionList(true, {.isRefresh = true});
        // A further page asked for during the fetch is dropped.
        auto more = controller->fetchCommissionList(true, {.page = 2});
        f.release(kList);
        testsupport::runTask(std::move(first));
        testsupport::runTask(std::move(second));
        testsupport::runTask(std::move(more));
        QCOMPARE(f.count(kList), 2);
        QCOMPARE(controller->commissionList.size(), 1);
    }

    void clearingAfterASearchReloadsPageOneWithoutSearch() {
        Fixture f;
        f.env.answer(kList, listAnswer({employeeRow(3, "Ravi")}));
        const auto controller = f.employeeController();
        controller->searchCommissions(QStringLiteral("Ra"));
        QVERIFY(hometest::spinUntil([&] { return f.count(kList) == 2; }));
        QVERIFY(hometest::spinUntil([&] { return controller->commissionList.size() == 1; }));
        f.env.answer(kList, listAnswer({employeeRow(3, "Ravi"), employeeRow(9, "Suma")}));
        // Empty text after an applied search is a change back to the unfiltered list, so it goes
        // out as a third request.
        controller->searchCommissions(QString());
        QVERIFY(hometest::spinUntil([&] { return controller->commissionList.size() == 2; }));
        QCOMPARE(f.count(kList), 3);
        QCOMPARE(textAt(f.body(kList), "search"), QStringLiteral("<absent>"));
        QCOMPARE(textAt(f.body(kList), "page"), QStringLiteral("1"));
        // Without an applied search an empty box over a filled list fetches nothing.
        controller->searchCommissions(QString());
        QVERIFY(f.env.server.roundTrip());
        QCOMPARE(f.count(kList), 3);
    }
};

// The moc include below is needed because a class with Q_OBJECT is defined in this source file;
// without it the meta-object code would be missing at link time.
VELKORA_TEST(CommissionListTest)
#include "tst_commission_list.moc"
