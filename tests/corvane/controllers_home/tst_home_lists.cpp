/*
 * Runs the garage employee home controller against a fake server and checks both sides of each
 * fetch: the body it sends, and the lists, page numbers and loading flags it leaves behind. Each
 * test prepares the answers first, then sets the controller's stored filters, runs a fetch to its
 * end and reads the recorded requests. Job cards, reminders, appointments, leads and salesmen look
 * alike but differ in how they send the page, use the stored search and decide whether more pages
 * follow. Controller and environment are created anew in each test, so no state carries over.
 */
#include "home_test_support.h"

#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "support/log_capture.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::GarageEmpHomeController;
using hometest::answerOf;
using hometest::ApiEnvironment;
using hometest::JsonArray;
using hometest::rows;
using hometest::str;
using hometest::textOf;
using testsupport::runTask;

// Needed to keep an optional total in a table cell, where an empty optional stands for an answer
// without a total.
Q_DECLARE_METATYPE(std::optional<qint64>)

namespace {

// Builds a successful job list body with the given number of rows. The total is a JSON value
// rather than an integer, so that a test can also send it as text, and its key can be changed to
// try other spellings.
QByteArray jobAnswer(int count, std::optional<boost::json::value> totalPage,
                     const char* totalKey = "total_page") {
    platform::json::JsonObject answer;
    answer["status"] = 1;
    answer["data"] = rows(count);
    // Without a total the key is left out altogether, which is a different answer from a key
    // holding null.
    if (totalPage)
        answer[totalKey] = *totalPage;
    return hometest::jsonText(answer);
}

} // namespace

// The job card list: paging rule, request body, and answers arriving out of order.
class HomeJobListTest : public QObject {
    Q_OBJECT
private slots:
    // A total above 1 decides alone: page 1 of 3 has more even with 3 rows, and page 3 of 3 has
    // none even with 12. With a total of 1, or no total, the row count decides: 9 rows end the
    // list, 10 or more promise another page.
    void pageRule_data() {
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<QString>("totalKey");
        QTest::addColumn<std::optional<qint64>>("total");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("hasMore");
        QTest::newRow("one page of 12 rows")
            << 12 << "total_page" << std::optional<qint64>(1) << 1 << true;
        QTest::newRow("one page of 9 rows")
            << 9 << "total_page" << std::optional<qint64>(1) << 1 << false;
        // Ten is the boundary: a page of exactly ten rows already counts as full, even though the
        // total says there is one page.
        QTest::newRow("one page of 10 rows")
            << 10 << "total_page" << std::optional<qint64>(1) << 1 << true;
        QTest::newRow("empty page") << 0 << "total_page" << std::optional<qint64>(1) << 1 << false;
        QTest::newRow("page 1 of 3") << 3 << "total_page" << std::optional<qint64>(3) << 1 << true;
        // This row and the next also change the key: `total_pages` and `totalPages` must be
        // understood just like `total_page`.
        QTest::newRow("page 3 of 3")
            << 12 << "total_pages" << std::optional<qint64>(3) << 3 << false;
        QTest::newRow("camel-case key")
            << 2 << "totalPages" << std::optional<qint64>(2) << 1 << true;
        QTest::newRow("no total, 9 rows")
            << 9 << "total_page" << std::optional<qint64>() << 1 << false;
        QTest::newRow("no total, 11 rows")
            << 11 << "total_page" << std::optional<qint64>() << 1 << true;
    }
    void pageRule() {
        QFETCH(int, rowCount);
        QFETCH(QString, totalKey);
        QFETCH(std::optional<qint64>, total);
        QFETCH(int, page);
        QFETCH(bool, hasMore);
        ApiEnvironment env;
        std::optional<boost::json::value> totalValue;
        if (total)
            totalValue = boost::json::value(*total);
        // The pointer from `constData()` belongs to a temporary byte array that lives until the
        // end of this statement, long enough for `jobAnswer` to copy the key.
        env.answer("garage_shop_jobcard_list",
                   jobAnswer(rowCount, totalValue, totalKey.toUtf8().constData()));
        GarageEmpHomeController home;
        // Only page 1 is fetched as a reset. For page 3 the rows are appended, but the list of a
        // fresh controller is empty, so its size still equals the row count.
        runTask(home.fetchJobList(page == 1, {.page = page}));
        QCOMPARE(home.hasMoreJobs.get(), hasMore);
        QCOMPARE(home.jobPage.get(), page);
        QCOMPARE(home.jobList.size(), rowCount);
    }

    void pageTotalAsTextFailsTheFetch() {
        ApiEnvironment env;
        // The total arrives as the text "3" instead of a number, and that alone makes the whole
        // page fail.
        env.answer("garage_shop_jobcard_list", jobAnswer(4, str("3")));
        GarageEmpHomeController home;
        // Page 5 and `false` are values that a successful first page would replace, so finding
        // them again afterwards shows that the failed fetch left paging alone.
        home.jobPage.set(5);
        home.hasMoreJobs.set(false);
        testsupport::LogCapture log;
        runTask(home.fetchJobList(true));
        QCOMPARE(log.withStart(QStringLiteral("Error fetching Job List: ")).size(), 1);
        // The total is read before the rows are stored: the failed page stores none, and
        // paging stays as it was.
        QCOMPARE(home.jobList.size(), 0);
        QCOMPARE(home.jobPage.get(), 5);
        QCOMPARE(home.hasMoreJobs.get(), false);
        QCOMPARE(home.isLoading.get(), false);
    }

    void requestBody() {
        ApiEnvironment env;
        env.answer("garage_shop_jobcard_list", jobAnswer(1, boost::json::value(1)));
        GarageEmpHomeController home;
        // Search and status are stored on the controller and not passed to the call, so finding
        // them in the body shows that stored filters are used as defaults.
        home.jobSearch.set(QStringLiteral("KA01"));
        home.jobStatus.set(QStringLiteral("Canceled"));
        runTask(home.fetchJobList(true, {.startDate = QStringLiteral("2024-02-01")}));
        auto request = env.requestsTo(QStringLiteral("garage_shop_jobcard_list")).last();
        // Only the start date was given, so no `end_date` key appears at all. The order of the
        // keys is part of the comparison.
        QCOMPARE(hometest::keysOf(request),
                 QStringList({"search", "page", "start_date", "status"}));
        QCOMPARE(textOf(request, "search"), QStringLiteral("KA01"));
        QCOMPARE(hometest::valueOf(request, "page"), QStringLiteral("1"));
        QCOMPARE(textOf(request, "status"), QStringLiteral("Canceled"));

        // Multi-select statuses win over every single status; draft tags and the branch join.
        home.selectedJobStatuses.assignAll({QStringLiteral("Created"), QStringLiteral("Ready")});
        home.selectedDraftTags.assignAll({QStringLiteral("Draft")});
        home.selectedBranch.set(corvane::GetBranchListBranchs{.id = 7});
        // Three statuses compete here: the stored "Canceled", the "Delivered" passed in, and the
        // two selected ones. The body carries "Created,Ready". The start date of the earlier call
        // is gone too, so a date passed in holds for that call only.
        runTask(home.fetchJobList(true, {.status = QStringLiteral("Delivered")}));
        request = env.requestsTo(QStringLiteral("garage_shop_jobcard_list")).last();
        QCOMPARE(hometest::keysOf(request),
                 QStringList({"search", "page", "branch_id", "status", "draft_tag"}));
        QCOMPARE(textOf(request, "status"), QStringLiteral("Created,Ready"));
        QCOMPARE(textOf(request, "draft_tag"), QStringLiteral("Draft"));
        QCOMPARE(hometest::valueOf(request, "branch_id"), QStringLiteral("7"));
    }

    void furtherPageAppends() {
        ApiEnvironment env;
        // The answers are handed out in order, one for each request. Page 1 of 2 leaves more to
        // load; page 2 of 2 does not, and its 3 rows join the first 10 to make 13.
        env.server.queueAnswers(
            QStringLiteral("/api/garage_shop_jobcard_list"),
            {testsupport::FakeAnswer::json(jobAnswer(10, boost::json::value(2))),
             testsupport::FakeAnswer::json(jobAnswer(3, boost::json::value(2)))});
        GarageEmpHomeController home;
        runTask(home.fetchJobList(true));
        runTask(home.loadMoreJobs());
        QCOMPARE(home.jobList.size(), 13);
        QCOMPARE(home.jobPage.get(), 2);
        QCOMPARE(home.hasMoreJobs.get(), false);
        QCOMPARE(home.isLoadingMoreJobs.get(), false);
        // Nothing more to load: no request.
        runTask(home.loadMoreJobs());
        QCOMPARE(env.requestsTo(QStringLiteral("garage_shop_jobcard_list")).size(), 2);
    }

    void olderAnswerNeverOverwritesNewer() {
        ApiEnvironment env;
        // Only the reply to the search "old" is held back, which makes it arrive last. Its ids
        // start at 100 and those of the other at 1, so the rows show which answer was stored.
        env.server.setHandler(QStringLiteral("/api/garage_shop_jobcard_list"),
                              [](const testsupport::RecordedRequest& request) {
                                  const bool older = textOf(request, "search") == "old";
                                  platform::json::JsonObject answer;
                                  answer["status"] = 1;
                                  answer["data"] = rows(older ? 2 : 5, older ? 100 : 1);
                                  auto reply =
                                      testsupport::FakeAnswer::json(hometest::jsonText(answer));
                                  return older ? reply.heldBack() : reply;
                              });
        GarageEmpHomeController home;
        auto older = home.fetchJobList(true, {.search = QStringLiteral("old")});
        // The older request must have reached the server before the newer one starts, or the order
        // under test would be left to chance.
        QVERIFY(env.server.waitForHeld(1));
        runTask(home.fetchJobList(true, {.search = QStringLiteral("new")}));
        QCOMPARE(home.jobList.size(), 5);
        QVERIFY(env.server.releaseHeld());
        // The older task can only be run to its end after the release; before that it would wait
        // for an answer the server still holds. Its outcome must be dropped: the list keeps 5
        // rows, not 2 or 7, and begins with id 1.
        runTask(std::move(older));
        QCOMPARE(home.jobList.size(), 5);
        QCOMPARE(home.jobList.at(0).id, std::optional<qint64>(1));
    }

    void searchEdits() {
        ApiEnvironment env;
        env.answer("garage_shop_jobcard_list", jobAnswer(1, boost::json::value(1)));
        GarageEmpHomeController home;
        // Page 4 serves as a marker: it stays while the search is unchanged and goes back to 1
        // once an edit starts a new search.
        home.jobPage.set(4);
        // An empty search over an empty search sends nothing.
        home.updateSearch(QString());
        QCOMPARE(home.jobPage.get(), 4);
        home.updateSearch(QStringLiteral("Swift"));
        // `updateSearch` gives no task to run here, so the test waits for the request to show up.
        // The number counts all requests to the endpoint so far, hence 1 here and 2 after the
        // search is cleared.
        QVERIFY(env.server.waitForRequestsTo(QStringLiteral("/api/garage_shop_jobcard_list"), 1));
        QCOMPARE(textOf(env.server.lastRequest(), "search"), QStringLiteral("Swift"));
        QCOMPARE(home.jobPage.get(), 1);
        // Clearing it fetches page 1 without a search.
        home.updateSearch(QString());
        QVERIFY(env.server.waitForRequestsTo(QStringLiteral("/api/garage_shop_jobcard_list"), 2));
        QVERIFY(!hometest::keysOf(env.server.lastRequest()).contains("search"));
        // Seeing the request does not mean that its answer has been handled. Waiting for the flag
        // lets the fetch finish before the controller and the server go out of scope.
        QVERIFY(hometest::spinUntil([&home] { return !home.isLoading.get(); }));
    }

    void overviewAndJobsTogether() {
        ApiEnvironment env;
        env.answer("garage_shop_jobcard_list", jobAnswer(2, boost::json::value(1)));
        env.answer("garage_shop_dashboard_overview", answerOf({{"status", 1}}));
        GarageEmpHomeController home;
        // The counter is declared before the subscription because the listener holds a reference
        // to it. Listening starts ahead of the fetch, so one notification in total means that the
        // overview is set once and not cleared or set again in between.
        int overviewNotifications = 0;
        auto subscription = home.dashboardOverview.listen(
            [&overviewNotifications](const auto&) { ++overviewNotifications; });
        runTask(home.fetchOverviewAndJobs(
            {.startDate = QStringLiteral("2024-01-01"), .endDate = QStringLiteral("2024-01-31")}));
        QVERIFY(home.dashboardOverview.get().has_value());
        QCOMPARE(overviewNotifications, 1);
        QCOMPARE(home.jobList.size(), 2);
        // Both requests must carry the same range, otherwise the figures and the job cards would
        // describe different days.
        for (const char* endpoint :
             {"garage_shop_dashboard_overview", "garage_shop_jobcard_list"}) {
            const auto request = env.requestsTo(QString::fromLatin1(endpoint)).last();
            QCOMPARE(textOf(request, "start_date"), QStringLiteral("2024-01-01"));
            QCOMPARE(textOf(request, "end_date"), QStringLiteral("2024-01-31"));
        }
        QCOMPARE(home.isLoading.get(), false);
    }
};

// Reminders, appointments, leads and salesman access: bodies, paging and their differences.
class HomeWorkListsTest : public QObject {
    Q_OBJECT
private slots:
    void reminderBody() {
        ApiEnvironment env;
        env.answer("garage_shop_jobcard_reminder_list",
                   answerOf({{"status", 1}, {"data", rows(2)}, {"total_page", 1}}));
        GarageEmpHomeController home;
        // Only the pre/post choice is turned to lower case on its way out; services and statuses
        // travel as selected. Several choices join with a comma and no space.
        home.selectedReminderPrePost.assignAll({QStringLiteral("Pre"), QStringLiteral("Post")});
        home.selectedReminderServices.assignAll({QStringLiteral("Service"), QStringLiteral("PUC")});
        home.selectedReminderStatuses.assignAll({QStringLiteral("Pending")});
        runTask(home.fetchReminderList(true, {.search = QStringLiteral("MH12")}));
        const auto request = env.server.lastRequest();
        QCOMPARE(hometest::keysOf(request), QStringList({"search", "page", "reminder_pre_post",
                                                         "service_name", "reminder_status"}));
        QCOMPARE(textOf(request, "reminder_pre_post"), QStringLiteral("pre,post"));
        QCOMPARE(textOf(request, "service_name"), QStringLiteral("Service,PUC"));
        QCOMPARE(textOf(request, "reminder_status"), QStringLiteral("Pending"));
        QCOMPARE(hometest::valueOf(request, "page"), QStringLiteral("1"));
        QCOMPARE(home.reminderList.size(), 2);
        QCOMPARE(home.isLoading.get(), false);
    }

    void resetReminderFiltersSendsOnlyThePage() {
        ApiEnvironment env;
        env.answer("garage_shop_jobcard_reminder_list",
                   answerOf({{"status", 1}, {"data", rows(1)}}));
        GarageEmpHomeController home;
        // Each filter gets a value first, including a date range through the preset. If the reset
        // missed one, its key would show up beside `page`.
        home.reminderSearch.set(QStringLiteral("x"));
        home.selectedReminderPrePost.assignAll({QStringLiteral("Pre")});
        home.selectedReminderServices.assignAll({QStringLiteral("Insurance")});
        home.selectedReminderStatuses.assignAll({QStringLiteral("Done")});
        home.setReminderPresetToday();
        runTask(home.resetReminderFilters());
        QCOMPARE(hometest::keysOf(env.server.lastRequest()), QStringList({"page"}));
        QCOMPARE(home.reminderPresetLabel.get(), QString());
        QVERIFY(!home.reminderStartDate.get().has_value());
    }

    // `valueOf` keeps the quotes of a JSON text, which is how the test tells "1" from 1: leads and
    // salesmen send the page as text, appointments as a number. The rows also sit under a
    // different key in each answer: `leads`, `salesmen` and `appointment_lists`.
    void leadAndSalesmenSendThePageAsText() {
        ApiEnvironment env;
        env.answer("lead_list", answerOf({{"status", 1}, {"leads", rows(1)}}));
        env.answer("salesmen_access_list", answerOf({{"status", 1}, {"salesmen", rows(1)}}));
        env.answer("garage_shop_book_appointment_list",
                   answerOf({{"status", 1}, {"appointment_lists", rows(1)}}));
        GarageEmpHomeController home;
        home.leadSearch.set(QStringLiteral("stored"));
        runTask(home.fetchLeadList(true, {.startDate = QStringLiteral("2024-01-01")}));
        auto request = env.requestsTo(QStringLiteral("lead_list")).last();
        QCOMPARE(hometest::valueOf(request, "page"), QStringLiteral("\"1\""));
        // Only a given search travels; the stored one does not.
        QCOMPARE(hometest::keysOf(request), QStringList({"page", "start_date"}));
        runTask(home.fetchSalesmenList(true, {.search = QStringLiteral("Ravi")}));
        request = env.requestsTo(QStringLiteral("salesmen_access_list")).last();
        QCOMPARE(hometest::valueOf(request, "page"), QStringLiteral("\"1\""));
        QCOMPARE(textOf(request, "search"), QStringLiteral("Ravi"));
        runTask(home.fetchAppointmentList());
        request = env.requestsTo(QStringLiteral("garage_shop_book_appointment_list")).last();
        QCOMPARE(hometest::valueOf(request, "page"), QStringLiteral("1"));
        QCOMPARE(home.appointmentList.size(), 1);
    }

    // Without `totalPage`, leads go on as long as a page brings rows: 3 rows are enough, where a
    // job list would stop below ten. With it, the page number decides: page 2 of 2 ends the list,
    // page 2 of 5 does not.
    void leadPaging_data() {
        QTest::addColumn<QByteArray>("secondPage");
        QTest::addColumn<bool>("hasMoreAfter");
        QTest::newRow("no totalPage, rows")
            << answerOf({{"status", 1}, {"leads", rows(3, 10)}}) << true;
        QTest::newRow("no totalPage, empty")
            << answerOf({{"status", 1}, {"leads", JsonArray()}}) << false;
        QTest::newRow("totalPage 2 ends at page 2")
            << answerOf({{"status", 1}, {"leads", rows(3, 10)}, {"totalPage", 2}}) << false;
        QTest::newRow("totalPage 5")
            << answerOf({{"status", 1}, {"leads", rows(3, 10)}, {"totalPage", 5}}) << true;
    }
    void leadPaging() {
        QFETCH(QByteArray, secondPage);
        QFETCH(bool, hasMoreAfter);
        ApiEnvironment env;
        // The first page has rows but no `totalPage`, so it must leave more to load; otherwise
        // `loadMoreLeads` would send nothing and the second answer would stay unused.
        env.server.queueAnswers(
            QStringLiteral("/api/lead_list"),
            {testsupport::FakeAnswer::json(answerOf({{"status", 1}, {"leads", rows(10)}})),
             testsupport::FakeAnswer::json(secondPage)});
        GarageEmpHomeController home;
        runTask(home.fetchLeadList(true));
        QCOMPARE(home.hasMoreLeads.get(), true);
        runTask(home.loadMoreLeads());
        QCOMPARE(textOf(env.server.lastRequest(), "page"), QStringLiteral("2"));
        QCOMPARE(home.leadPage.get(), 2);
        QCOMPARE(home.hasMoreLeads.get(), hasMoreAfter);
        QCOMPARE(home.isLoadingMoreLeads.get(), false);
    }

    void failedLeadPageKeepsThePage() {
        ApiEnvironment env;
        // The second of the three answers fails. The page number may only advance once a page has
        // arrived: had it moved to 2 on the failure, the retry would ask for page 3 and the rows
        // of page 2 would be lost.
        env.server.queueAnswers(
            QStringLiteral("/api/lead_list"),
            {testsupport::FakeAnswer::json(answerOf({{"status", 1}, {"leads", rows(10)}})),
             testsupport::FakeAnswer::json(answerOf({{"status", 0}}), 500),
             testsupport::FakeAnswer::json(answerOf({{"status", 1}, {"leads", rows(2, 50)}}))});
        GarageEmpHomeController home;
        runTask(home.fetchLeadList(true));
        runTask(home.loadMoreLeads());
        QCOMPARE(home.leadPage.get(), 1);
        QCOMPARE(home.leadList.size(), 10);
        // The retry asks for page 2 again.
        runTask(home.loadMoreLeads());
        QCOMPARE(textOf(env.server.lastRequest(), "page"), QStringLiteral("2"));
        QCOMPARE(home.leadPage.get(), 2);
        QCOMPARE(home.leadList.size(), 12);
    }

    void leadWithoutMorePagesSendsNothing() {
        ApiEnvironment env;
        GarageEmpHomeController home;
        // With no further page and no reset, the fetch returns before sending. The loading flag is
        // raised by hand to show that this early way out lowers it as well, so that it cannot stay
        // raised.
        home.hasMoreLeads.set(false);
        home.isLoading.set(true);
        runTask(home.fetchLeadList(false));
        QCOMPARE(env.server.requests().size(), 0);
        QCOMPARE(home.isLoading.get(), false);
        runTask(home.loadMoreLeads());
        QCOMPARE(env.server.requests().size(), 0);
    }

    void clearingTheLeadSearchReloadsEveryLead() {
        ApiEnvironment env;
        // The server answers 1 row to a search and 6 without one, so the size of the list alone
        // tells which of the two fetches has arrived.
        env.server.setHandler(
            QStringLiteral("/api/lead_list"), [](const testsupport::RecordedRequest& request) {
                const bool searched = hometest::keysOf(request).contains("search");
                return testsupport::FakeAnswer::json(
                    answerOf({{"status", 1}, {"leads", rows(searched ? 1 : 6)}}));
            });
        GarageEmpHomeController home;
        home.updateSearchLead(QStringLiteral("Asha"));
        QVERIFY(hometest::spinUntil([&home] { return home.leadList.size() == 1; }));
        // With this flag down, a fetch that is not a reset sends nothing. The six rows can
        // therefore only arrive if clearing the search starts again from page 1.
        home.hasMoreLeads.set(false);
        home.updateSearchLead(QString());
        QVERIFY(hometest::spinUntil([&home] { return home.leadList.size() == 6; }));
        QVERIFY(!hometest::keysOf(env.server.lastRequest()).contains("search"));
        QCOMPARE(home.leadPage.get(), 1);
    }

    void salesmenAnswerMustHaveStatusOne() {
        ApiEnvironment env;
        // The answer does carry four rows, but its status is 0, so none of them may reach the
        // list.
        env.answer("salesmen_access_list", answerOf({{"status", 0}, {"salesmen", rows(4)}}));
        GarageEmpHomeController home;
        home.salesmenList.assignAll({corvane::SalesmenAccsessListSalesmen{.id = 1}});
        runTask(home.fetchSalesmenList(true));
        // A reset empties the list before the request; the refused answer leaves it empty.
        QCOMPARE(home.salesmenList.size(), 0);
        QCOMPARE(home.isLoading.get(), false);
    }

    void salesmenFirstPageWaitsForAFurtherPage() {
        ApiEnvironment env;
        GarageEmpHomeController home;
        home.salesmenList.assignAll({corvane::SalesmenAccsessListSalesmen{.id = 1}});
        // While a further page is marked as loading, even a reset returns early. It does so before
        // the list is emptied, so the one row put there stays; emptying first would leave a blank
        // list with no request under way to fill it.
        home.isLoadingMoreSalesmen.set(true);
        runTask(home.fetchSalesmenList(true));
        QCOMPARE(env.server.requests().size(), 0);
        QCOMPARE(home.salesmenList.size(), 1);
    }
};

// Each test class needs its own entry here, and the `.moc` include has to follow the class
// definitions it refers to.
VELKORA_TEST(HomeJobListTest)
VELKORA_TEST(HomeWorkListsTest)
#include "tst_home_lists.moc"
