// The paging of the partner and branch controllers against the API double: replace or append,
// the end of the list, refusals and failures, the guards of a running load and the search
// text that the later pages and the refresh carry too.
#include "support/test_registry.h"

#include "corvane/controllers_home/home_test_support.h"
#include "list_answers.h"

#include "corvane/widget/screen/profile/controllers/branch_profile_controller.h"
#include "corvane/widget/screen/profile/controllers/partner_profile_controller.h"
#include "platform/async/fire_and_forget.h"
#include "support/run_task.h"

#include <QTest>

using corvane::BranchProfileController;
using corvane::PartnerProfileController;
using listanswers::kBranchRoute;
using listanswers::kPartnerRoute;
using listanswers::pageOf;
using testsupport::FakeAnswer;

namespace {

// Looks for the key alone, so a body that carried an empty search text would still count as having
// one.
bool hasSearch(const boost::json::object& body) {
    return body.contains("search");
}

} // namespace

// The controllers here are locals of each test, so they are gone before cleanup() drops the
// environment. An answer given with setAnswer serves request after request on its route until
// another replaces it; queueAnswer hands its answers out one per request, in order. Most tests
// therefore swap the answer between two loads, and must wait for the running load to end before
// they do.
class ListControllersTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<hometest::ApiEnvironment> env;

    // Starts the task without waiting for it, then runs the event loop until `done` holds or
    // qWaitFor times out, which gives false. `done` looks at the outcome and not at the task, so
    // it can hold while the load is still finishing; that is why callers also wait for the loading
    // flag to drop.
    template <typename Task>
    static bool await(Task task, const std::function<bool()>& done) {
        platform::async::fireAndForget(std::move(task));
        return QTest::qWaitFor(done);
    }

private slots:
    void init() { env = std::make_unique<hometest::ApiEnvironment>(); }
    void cleanup() { env.reset(); }

    // Traces one list through its life: 3 rows, then 2 more appended to make 5, then an empty page
    // that ends the paging, then a refresh that starts over with 1 row.
    void partnerPagesAppendUntilEmpty() {
        PartnerProfileController c;
        env->server.setAnswer(kPartnerRoute, FakeAnswer::json(listanswers::partners(1, 3)));
        QVERIFY(await(c.fetchPartnerList(), [&c] { return c.partnerList.size() == 3; }));
        QTRY_VERIFY(!c.isLoading.get());
        env->server.setAnswer(kPartnerRoute, FakeAnswer::json(listanswers::partners(4, 2)));
        QVERIFY(await(c.loadMorePartners(), [&c] { return c.partnerList.size() == 5; }));
        QTRY_VERIFY(!c.isLoadingMore.get());
        QCOMPARE(c.currentPage.get(), 2);
        env->server.setAnswer(kPartnerRoute, FakeAnswer::json(listanswers::kNoPartners));
        QVERIFY(await(c.loadMorePartners(), [&c] { return !c.hasMore.get(); }));
        QTRY_VERIFY(!c.isLoadingMore.get());
        QCOMPARE(c.partnerList.size(), 5);
        // The empty page adds no rows but still counts as the current page, so the number moves
        // from 2 to 3.
        QCOMPARE(c.currentPage.get(), 3);
        // At the end: nothing is sent until a refresh.
        platform::async::fireAndForget(c.loadMorePartners());
        // Gives a request started by the call above a turn to go out before the count is taken; 3
        // stands for the pages 1, 2 and 3 already sent.
        QCoreApplication::processEvents();
        QCOMPARE(env->requestsTo(u"partner_list"_qs).size(), 3);
        env->server.setAnswer(kPartnerRoute, FakeAnswer::json(listanswers::partners(1, 1)));
        // One row and not six: a refresh replaces the list where load-more appends to it.
        QVERIFY(await(c.refreshPartnerList(), [&c] { return c.partnerList.size() == 1; }));
        QVERIFY(c.hasMore.get());
    }

    void laterPagesAndRefreshKeepTheSearch() {
        PartnerProfileController c;
        env->server.setAnswer(kPartnerRoute, FakeAnswer::json(listanswers::partners(1, 2)));
        // updateSearch starts the load of the first page itself, so no fetch is called here.
        c.updateSearch(u"Ra"_qs);
        QVERIFY(env->server.waitForRequestsTo(kPartnerRoute, 1));
        QTRY_VERIFY(!c.isLoading.get());
        // Waits on the number of requests because the same two-row answer serves each load, which
        // makes the rows no sign of which page came in.
        QVERIFY(await(c.loadMorePartners(),
                      [this] { return env->requestsTo(u"partner_list"_qs).size() == 2; }));
        QTRY_VERIFY(!c.isLoadingMore.get());
        QVERIFY(await(c.refreshPartnerList(),
                      [this] { return env->requestsTo(u"partner_list"_qs).size() == 3; }));
        QTRY_VERIFY(!c.isLoading.get());
        const auto sent = env->requestsTo(u"partner_list"_qs);
        QVERIFY(hasSearch(hometest::bodyOf(sent.at(0))));
        QCOMPARE(pageOf(hometest::bodyOf(sent.at(1))), 2);
        QVERIFY(hasSearch(hometest::bodyOf(sent.at(1))));
        QCOMPARE(pageOf(hometest::bodyOf(sent.at(2))), 1);
        QVERIFY(hasSearch(hometest::bodyOf(sent.at(2))));
        QCOMPARE(c.searchQuery.get(), u"Ra"_qs);
        // A cleared search sends none again.
        c.updateSearch(QString());
        QVERIFY(env->server.waitForRequestsTo(kPartnerRoute, 4));
        QTRY_VERIFY(!c.isLoading.get());
        // With the search cleared the key is left out of the body altogether, not sent with an
        // empty text.
        QVERIFY(!hasSearch(hometest::bodyOf(env->requestsTo(u"partner_list"_qs).at(3))));
    }

    void refusalsKeepTheList_data() {
        QTest::addColumn<bool>("branch");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QByteArray>("answer");
        // Three kinds of failure for each of the two controllers, six rows in all. The HTTP 500
        // body would pass for a good empty page by its content, so the status code alone has to
        // mark it as failed. It names both lists so that one body fits either route.
        for (const bool branch : {false, true}) {
            const char* who = branch ? "branches" : "partners";
            QTest::addRow("%s: status 0", who) << branch << 200 << QByteArray(R"({"status":0})");
            QTest::addRow("%s: HTTP 500", who)
                << branch << 500 << QByteArray(R"({"status":1,"partners":[],"branchs":[]})");
            QTest::addRow("%s: not JSON", who) << branch << 200 << QByteArray("oops");
        }
    }
    // Loads two good rows, then lets page 2 fail. Both controllers are built for each row of data,
    // and `branch` picks the one that is driven and read.
    void refusalsKeepTheList() {
        QFETCH(bool, branch);
        QFETCH(int, httpStatus);
        QFETCH(QByteArray, answer);
        PartnerProfileController partners;
        BranchProfileController branches;
        const QString path = branch ? kBranchRoute : kPartnerRoute;
        const auto size = [&] {
            return branch ? branches.branchList.size() : partners.partnerList.size();
        };
        // Covers the first-page flag and the load-more flag together, so one wait serves both
        // halves of the test.
        const auto loading = [&] {
            return branch ? branches.isLoading.get() || branches.isLoadingMore.get()
                          : partners.isLoading.get() || partners.isLoadingMore.get();
        };
        env->server.setAnswer(path, FakeAnswer::json(branch ? listanswers::branches(1, 2)
                                                            : listanswers::partners(1, 2)));
        if (branch)
            platform::async::fireAndForget(branches.fetchBranchList());
        else
            platform::async::fireAndForget(partners.fetchPartnerList());
        QTRY_COMPARE(size(), qsizetype(2));
        QTRY_VERIFY(!loading());

        env->server.setAnswer(path, FakeAnswer::raw(answer, "application/json", httpStatus));
        if (branch)
            platform::async::fireAndForget(branches.loadMoreBranches());
        else
            platform::async::fireAndForget(partners.loadMorePartners());
        // The second request has to arrive before the flags are read: they are also down between
        // the two loads, and the checks below would then pass without a failure having been
        // answered.
        QVERIFY(env->server.waitForRequestsTo(path, 2));
        QTRY_VERIFY(!loading());
        QCOMPARE(size(), qsizetype(2));
        // The failed page is not counted, so the list stays on page 1 and page 2 is still the next
        // one due.
        QCOMPARE(branch ? branches.currentPage.get() : partners.currentPage.get(), 1);
        // A failure is not taken for the end of the list; a good answer without rows is what ends
        // it.
        QVERIFY(branch ? branches.hasMore.get() : partners.hasMore.get());
    }

    void partnerNewerSearchWinsOverAnOlderAnswer() {
        PartnerProfileController c;
        // The queue follows the order of the calls: the search for "R" gets four rows from id 1,
        // the one for "Ra" a single row with id 9. Size and id together then tell whose answer the
        // list holds.
        env->server.queueAnswer(kPartnerRoute,
                                FakeAnswer::json(listanswers::partners(1, 4)).heldBack());
        env->server.queueAnswer(kPartnerRoute,
                                FakeAnswer::json(listanswers::partners(9, 1)).heldBack());
        // Calling fetchPartnerList directly puts both requests in flight at once, before either
        // task is waited for. Searches typed through updateSearch behind a held one do not overlap
        // like this, as PartnerSearchPagingTest shows.
        auto older = c.fetchPartnerList(1, true, u"R"_qs);
        auto newer = c.fetchPartnerList(1, true, u"Ra"_qs);
        QVERIFY(env->server.waitForHeld(kPartnerRoute, 2));
        // The newer search answers first; the older answer arriving after it is dropped.
        QVERIFY(env->server.releaseNewestHeld(kPartnerRoute));
        testsupport::runTask(std::move(newer));
        QCOMPARE(c.partnerList.size(), qsizetype(1));
        // The older request is still held at this point, yet the flag is down: it follows the
        // newest load.
        QVERIFY(!c.isLoading.get());
        QVERIFY(env->server.releaseHeld(kPartnerRoute));
        testsupport::runTask(std::move(older));
        QCOMPARE(c.partnerList.size(), qsizetype(1));
        QCOMPARE(c.partnerList.at(0).id, std::optional<qint64>(9));
        QVERIFY(!c.isLoading.get());
    }

    // The held first answer has two rows and the later one three, so a final size of 3 can come
    // from the second request alone.
    void branchFirstPageAskedForDuringOneRunsAfterIt() {
        BranchProfileController c;
        env->server.setAnswer(kBranchRoute,
                              FakeAnswer::json(listanswers::branches(1, 2)).heldBack());
        platform::async::fireAndForget(c.fetchBranchList());
        QVERIFY(env->server.waitForHeld(kBranchRoute, 1));
        QVERIFY(c.isLoading.get());
        // A refresh while the first page runs waits for it, then asks once more: the list
        // ends with the newest answer.
        env->server.setAnswer(kBranchRoute, FakeAnswer::json(listanswers::branches(1, 3)));
        platform::async::fireAndForget(c.refreshBranchList());
        QCoreApplication::processEvents();
        // Still one request: the refresh has been asked for but is waiting behind the held page,
        // and the loading flag stays up meanwhile.
        QCOMPARE(env->requestsTo(u"branch_list"_qs).size(), 1);
        QVERIFY(c.isLoading.get());
        QVERIFY(env->server.releaseHeld());
        QVERIFY(env->server.waitForRequestsTo(kBranchRoute, 2));
        QTRY_VERIFY(!c.isLoading.get() && c.branchList.size() == 3);
    }
};

VELKORA_TEST(ListControllersTest)
#include "tst_list_controllers.moc"
