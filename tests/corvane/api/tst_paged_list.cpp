/*
 * Drives a PagedList against a fake HTTP server and checks the rows, page number, has-more flag,
 * loading flags and failure record that a fetch leaves behind. pageOf writes the JSON of a page,
 * the list reads it back through readRows, and idsOf reduces the stored rows to ids that compare
 * easily. A test scripts the server's answers first, then runs a fetch to its end with runTask.
 * Where order matters, an answer is held back: the test waits until the server holds it, acts in
 * between, then releases it and awaits the pending task.
 */
#include "corvane/controllers_home/home_test_support.h"

#include "corvane/api/controller_request.h"
#include "corvane/api/paged_list.h"
#include "support/log_capture.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

#include <memory>

using corvane::ApiCall;
using corvane::PagedList;
using corvane::PageRules;
using hometest::answerOf;
using hometest::ApiEnvironment;
using hometest::JsonArray;
using hometest::rows;
using testsupport::FakeAnswer;
using testsupport::runTask;

// Test data columns carry these types through Qt's meta-type system. The macro specialises a Qt
// template, so it stands at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(testsupport::FakeAnswer)

namespace {

// Calls name the endpoint as "work_list"; the server double sees the same request under "/api/".
const QString kPath = QStringLiteral("/api/work_list");

struct Row {
    std::optional<qint64> id{};
};

// Strict on purpose of the failure tests: a missing "data", a "data" that is no array or an id
// that is no integer throws, so {"data":"none"} makes the fetch fail instead of giving an empty
// list. An empty array gives no rows and is no failure.
QList<Row> readRows(const platform::json::JsonObject& answer) {
    QList<Row> out;
    for (const auto& value : answer.at("data").as_array())
        out.append(Row{value.as_object().at("id").as_int64()});
    return out;
}

// A row without an id shows as -1 rather than being skipped, so the result keeps one entry per
// row.
QList<qint64> idsOf(const PagedList<Row>& list) {
    QList<qint64> ids;
    for (const Row& row : list.items)
        ids.append(row.id.value_or(-1));
    return ids;
}

// Ids count up from firstId: pageOf(2, 3, 3) holds rows 3 and 4 of a list of three pages. Without
// totalPage the key is left out altogether, not written as null, which leaves the has-more rule
// with the row count alone.
QByteArray pageOf(int count, int firstId, std::optional<int> totalPage = std::nullopt) {
    platform::json::JsonObject answer;
    answer["status"] = 1;
    answer["data"] = rows(count, firstId);
    if (totalPage)
        answer["total_page"] = *totalPage;
    return hometest::jsonText(answer);
}

// One list of the double's work_list endpoint, owned by a plain object.
struct Fixture {
    ApiEnvironment env;
    QObject owner;
    // Declared after the server and the owner: it takes the owner's address when built, and as the
    // last member it is destroyed first, while both still exist.
    PagedList<Row> list{&owner,
                        {.logPrefix = QStringLiteral("Error fetching work: "),
                         .rows = readRows,
                         .hasMore = PageRules::totalOrTenRows()}};

    // The page goes out twice, in the body for the server and beside it for the list's own
    // bookkeeping. This is no coroutine: the search text is turned into JSON before the task is
    // returned, so a temporary string is fine even when the task is awaited later.
    QCoro::Task<bool> fetch(int page, bool firstPage, const QString& search = {}) {
        platform::json::JsonObject body;
        body["page"] = page;
        body["search"] = platform::json::toJsonString(search);
        return list.fetch({.call = ApiCall::post(QStringLiteral("work_list"), std::move(body)),
                           .page = page,
                           .firstPage = firstPage});
    }
};

} // namespace

// The shared paged list: pages, the has-more rule, failures, and answers out of order.
class PagedListTest : public QObject {
    Q_OBJECT
private slots:
    // More is expected when the page is below the total or when the page brought ten rows or more.
    // With 3 rows, page 1 of 2 has more and page 1 of 1 has not; 10 rows say more even with a
    // total of 1, while 9 rows do not.
    void firstPage_data() {
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<std::optional<int>>("totalPage");
        QTest::addColumn<bool>("hasMore");
        QTest::newRow("page 1 of 2") << 3 << std::optional<int>(2) << true;
        QTest::newRow("the only page") << 3 << std::optional<int>(1) << false;
        QTest::newRow("one page of 10 rows may have more") << 10 << std::optional<int>(1) << true;
        QTest::newRow("one page of 9 rows") << 9 << std::optional<int>(1) << false;
        QTest::newRow("no total, 12 rows") << 12 << std::optional<int>() << true;
        QTest::newRow("empty") << 0 << std::optional<int>(1) << false;
    }
    void firstPage() {
        QFETCH(int, rowCount);
        QFETCH(std::optional<int>, totalPage);
        QFETCH(bool, hasMore);
        Fixture f;
        f.env.server.setAnswer(kPath, FakeAnswer::json(pageOf(rowCount, 1, totalPage)));
        // Starts away from 1, so that the later check proves the fetch set the page and did not
        // just leave a default.
        f.list.page.set(3);
        QList<bool> loading;
        // Listening starts before the fetch, so both changes are recorded: up when it starts, down
        // when it ends.
        const auto watch = f.list.loading.listen([&loading](bool value) { loading << value; });
        QVERIFY(runTask(f.fetch(1, true)));
        QCOMPARE(f.list.items.size(), qsizetype(rowCount));
        QCOMPARE(f.list.page.get(), 1);
        QCOMPARE(f.list.hasMore.get(), hasMore);
        QCOMPARE(loading, (QList<bool>{true, false}));
        // Holds for the row with no items too: a list fetched and found empty differs from one not
        // fetched yet.
        QVERIFY(f.list.hasFetched.get());
    }

    void morePagesAppend() {
        Fixture f;
        // Queued answers are used in order, one per request: ids 1 and 2, then 3 and 4, then 5,
        // each page naming a total of 3.
        f.env.server.queueAnswers(kPath, {FakeAnswer::json(pageOf(2, 1, 3)),
                                          FakeAnswer::json(pageOf(2, 3, 3)),
                                          FakeAnswer::json(pageOf(1, 5, 3))});
        QVERIFY(runTask(f.fetch(1, true)));
        QVERIFY(f.list.canLoadMore());
        // The next page is worked out from the page last stored, so it is read only once the fetch
        // before has ended: 2 here, then 3.
        QVERIFY(runTask(f.fetch(f.list.nextPage(), false)));
        QVERIFY(runTask(f.fetch(f.list.nextPage(), false)));
        QCOMPARE(idsOf(f.list), (QList<qint64>{1, 2, 3, 4, 5}));
        QCOMPARE(f.list.page.get(), 3);
        // Page 3 of 3 with a single row meets neither half of the has-more rule.
        QVERIFY(!f.list.canLoadMore());
        QVERIFY(!f.list.loadingMore.get());
    }

    // A failed page never moves the page or has-more, and stores none of its rows.
    void failedPageNeverAdvances_data() {
        QTest::addColumn<FakeAnswer>("answer");
        QTest::addColumn<QList<qint64>>("rowsAfter");
        QTest::addColumn<bool>("logged");
        // The body is well formed and holds rows 9 and 10, so only the HTTP status makes it fail.
        // Such an answer is not logged, whereas one that arrives with status 200 but cannot be
        // read is.
        QTest::newRow("HTTP 500") << FakeAnswer::json(pageOf(2, 9, 5), 500) << QList<qint64>{1, 2}
                                  << false;
        QTest::newRow("not JSON") << FakeAnswer::raw("<html>", "text/html") << QList<qint64>{1, 2}
                                  << true;
        QTest::newRow("rows the model refuses")
            << FakeAnswer::json(R"({"status":1,"data":"none"})") << QList<qint64>{1, 2} << true;
        // The total is read before the rows are stored: the whole page fails.
        QTest::newRow("total as text")
            << FakeAnswer::json(R"({"status":1,"data":[{"id":9}],"total_page":"5"})")
            << QList<qint64>{1, 2} << true;
    }
    void failedPageNeverAdvances() {
        QFETCH(FakeAnswer, answer);
        QFETCH(QList<qint64>, rowsAfter);
        QFETCH(bool, logged);
        Fixture f;
        // Page 1 of 5 leaves has-more set, so a failure that cleared it would show.
        f.env.server.queueAnswers(kPath, {FakeAnswer::json(pageOf(2, 1, 5)), answer});
        QVERIFY(runTask(f.fetch(1, true)));
        // Capturing starts after the good first page, so the count below belongs to the failing
        // fetch alone.
        testsupport::LogCapture log;
        QVERIFY(!runTask(f.fetch(2, false)));
        QCOMPARE(idsOf(f.list), rowsAfter);
        QCOMPARE(f.list.page.get(), 1);
        QVERIFY(f.list.hasMore.get());
        QVERIFY(!f.list.loadingMore.get());
        QCOMPARE(log.withStart(QStringLiteral("Error fetching work: ")).size(), logged ? 1 : 0);
        // Asked again, the same page goes.
        f.env.server.setAnswer(kPath, FakeAnswer::json(pageOf(1, 3, 5)));
        // The page stayed at 1, so the next page is 2 again and row 3 is appended to rows 1 and 2.
        QVERIFY(runTask(f.fetch(f.list.nextPage(), false)));
        QCOMPARE(f.list.page.get(), 2);
        // The retried page's rows are there once.
        QCOMPARE(idsOf(f.list), rowsAfter + QList<qint64>{3});
    }

    // A first page that is not applied is recorded with the reason a user is shown; the next
    // first page that lands clears it. A further page that fails leaves the record alone.
    void aFailedFirstPageIsRecorded_data() {
        // The reason depends on what arrived: a message in a JSON body wins even with HTTP 503, an
        // HTML error page gives only its status number, an unreadable answer with status 200 gets
        // a general sentence, and a broken connection reads as a network error.
        QTest::addColumn<FakeAnswer>("answer");
        QTest::addColumn<QString>("reason");
        QTest::newRow("HTML 500") << FakeAnswer::raw("<html>", "text/html", 500)
                                  << "Server error: 500";
        QTest::newRow("not JSON") << FakeAnswer::raw("<html>", "text/html")
                                  << "The service's answer could not be read.";
        QTest::newRow("rows the model refuses") << FakeAnswer::json(R"({"status":1,"data":"none"})")
                                                << "The service's answer could not be read.";
        QTest::newRow("message of another status")
            << FakeAnswer::json(R"({"status":0,"message":"Database is down"})", 503)
            << "Database is down";
        QTest::newRow("cut short")
            << FakeAnswer::json(pageOf(2, 1)).cutShortInstead() << "Network Error";
    }
    void aFailedFirstPageIsRecorded() {
        QFETCH(FakeAnswer, answer);
        QFETCH(QString, reason);
        Fixture f;
        // One answer for each of the three fetches: the failing first page, a good first page,
        // then a failing page 2.
        f.env.server.queueAnswers(kPath, {answer, FakeAnswer::json(pageOf(2, 1, 5)),
                                          FakeAnswer::raw("<html>", "text/html", 500)});
        QList<bool> failed;
        const auto watch =
            f.list.firstPageFailed.listen([&failed](bool value) { failed << value; });
        QVERIFY(!runTask(f.fetch(1, true)));
        QVERIFY(f.list.firstPageFailed.get());
        QCOMPARE(f.list.failure.get(), reason);
        QVERIFY(runTask(f.fetch(1, true)));
        QVERIFY(!f.list.firstPageFailed.get());
        QVERIFY(!runTask(f.fetch(2, false)));
        QVERIFY(!f.list.firstPageFailed.get());
        // Two changes in all: the failed page 2 adds no third.
        QCOMPARE(failed, (QList<bool>{true, false}));
    }

    // A create whose answer never came may have been stored: the list that shows its records
    // asks for its first page again, quietly; other lists, and a create the service refused,
    // ask for nothing.
    void aListLoadsAgainAfterAnUnconfirmedCreate_data() {
        // pagesAsked counts the requests for the list's endpoint: 1 is the first load alone, 2
        // adds the reload after the create.
        QTest::addColumn<QString>("listed");
        QTest::addColumn<FakeAnswer>("createAnswer");
        QTest::addColumn<int>("pagesAsked");
        QTest::newRow("cut short")
            << "complaint_list" << FakeAnswer::json(R"({"status":1})").cutShortInstead() << 2;
        QTest::newRow("dropped") << "complaint_list"
                                 << FakeAnswer::json(R"({"status":1})").droppedInstead() << 2;
        QTest::newRow("refused") << "complaint_list"
                                 << FakeAnswer::json(R"({"status":0,"message":"No"})") << 1;
        QTest::newRow("another list")
            << "work_list" << FakeAnswer::json(R"({"status":1})").cutShortInstead() << 1;
    }
    void aListLoadsAgainAfterAnUnconfirmedCreate() {
        QFETCH(QString, listed);
        QFETCH(FakeAnswer, createAnswer);
        QFETCH(int, pagesAsked);
        Fixture f;
        const QString path = QStringLiteral("/api/") + listed;
        // The second answer is held back so that the list can be looked at while the reload is
        // under way. Where no reload comes, the test's own second fetch takes it.
        f.env.server.queueAnswers(
            path, {FakeAnswer::json(pageOf(2, 1)), FakeAnswer::json(pageOf(3, 1)).heldBack()});
        // The call given here ties the list to an endpoint, so the same fixture can show
        // complaints or work.
        QVERIFY(runTask(f.list.fetch({.call = ApiCall::post(listed), .page = 1})));
        f.env.server.setAnswer(QStringLiteral("/api/complaint_add"), createAnswer);
        QList<bool> loading;
        // Watched only from here on, so the first load's own changes are not in the record.
        const auto watch = f.list.loading.listen([&loading](bool value) { loading << value; });
        const corvane::ApiResult created = runTask(corvane::ControllerRequest::send(
            nullptr, ApiCall::post(QStringLiteral("complaint_add"), {{"name", "Noise"}})));
        // No owner was given, which must not be reported as an owner that went away, even when the
        // answer is lost.
        QVERIFY(!created.ownerGone());
        if (pagesAsked == 1) {
            // A round trip of the list's own endpoint: nothing else was asked meanwhile.
            auto again = f.list.fetch({.call = ApiCall::post(listed), .page = 1});
            QVERIFY(f.env.server.waitForHeld(path, 1));
            // The first load and the fetch just made. An unwanted reload, sent earlier, would have
            // raised the count.
            QCOMPARE(f.env.server.requestsTo(path).size(), 2);
            QVERIFY(f.env.server.releaseHeld(path));
            QVERIFY(runTask(std::move(again)));
            return;
        }
        QVERIFY(f.env.server.waitForHeld(path, 1));
        // The rows stay while it loads, and no spinner shows.
        QCOMPARE(idsOf(f.list), (QList<qint64>{1, 2}));
        QVERIFY(loading.isEmpty());
        QVERIFY(f.env.server.releaseHeld(path));
        // The reload was started by the list itself and leaves no task to await, so the rows are
        // polled while events are processed.
        QTRY_COMPARE(idsOf(f.list), (QList<qint64>{1, 2, 3}));
        QCOMPARE(f.env.server.requestsTo(path).size(), pagesAsked);
    }

    // An older first page answered after a newer one never replaces it.
    void olderAnswerReleasedAfterNewer() {
        Fixture f;
        // Answers are chosen by the search text, not by arrival: "old" gets ids 100 to 102 and is
        // held back, anything else gets id 1 at once.
        f.env.server.setHandler(kPath, [](const testsupport::RecordedRequest& request) {
            const bool older = hometest::textOf(request, "search") == QStringLiteral("old");
            auto answer = FakeAnswer::json(older ? pageOf(3, 100) : pageOf(1, 1));
            return older ? answer.heldBack() : answer;
        });
        auto older = f.fetch(1, true, QStringLiteral("old"));
        // Makes sure the older request has reached the server before the newer one starts.
        QVERIFY(f.env.server.waitForHeld(kPath, 1));
        QVERIFY(f.list.loading.get());
        QVERIFY(runTask(f.fetch(1, true, QStringLiteral("new"))));
        QCOMPARE(idsOf(f.list), QList<qint64>{1});
        QVERIFY(!f.list.loading.get());
        QVERIFY(f.env.server.releaseHeld(kPath));
        // The older answer is valid, yet its fetch reports false because its rows were not
        // applied.
        QVERIFY(!runTask(std::move(older)));
        QCOMPARE(idsOf(f.list), QList<qint64>{1});
        QVERIFY(!f.list.loading.get());
    }

    // A refresh while a further page loads wins: the further page's answer is dropped and its
    // flag is down at once, so the refreshed list can page again.
    void refreshDuringLoadMore() {
        Fixture f;
        f.env.server.queueAnswers(kPath, {FakeAnswer::json(pageOf(2, 1, 3)),
                                          FakeAnswer::json(pageOf(2, 3, 3)).heldBack(),
                                          FakeAnswer::json(pageOf(2, 50, 3))});
        QVERIFY(runTask(f.fetch(1, true)));
        auto further = f.fetch(2, false);
        // Without this wait the refresh could reach the server first and take the held answer
        // meant for page 2.
        QVERIFY(f.env.server.waitForHeld(kPath, 1));
        QVERIFY(f.list.loadingMore.get());
        QVERIFY(runTask(f.fetch(1, true)));
        QVERIFY(!f.list.loadingMore.get());
        QCOMPARE(idsOf(f.list), (QList<qint64>{50, 51}));
        QVERIFY(f.env.server.releaseHeld(kPath));
        QVERIFY(!runTask(std::move(further)));
        QCOMPARE(idsOf(f.list), (QList<qint64>{50, 51}));
        QCOMPARE(f.list.page.get(), 1);
        QVERIFY(f.list.canLoadMore());
    }

    // An answer that comes after its owner went away touches nothing.
    void ownerGoneBeforeTheAnswer() {
        Fixture f;
        auto owner = std::make_unique<QObject>();
        // Built apart from the fixture's list so that list and owner can both be destroyed while
        // the fetch is pending.
        auto list = std::make_unique<PagedList<Row>>(
            owner.get(), PagedList<Row>::Options{.logPrefix = QStringLiteral("x"),
                                                 .rows = readRows,
                                                 .hasMore = PageRules::rowsBrought()});
        f.env.server.setAnswer(kPath, FakeAnswer::json(pageOf(2, 1)).heldBack());
        auto pending = list->fetch({.call = ApiCall::post(QStringLiteral("work_list")), .page = 1});
        QVERIFY(f.env.server.waitForHeld(kPath, 1));
        // Both go while the server still holds the answer; the task outlives them and has to end
        // with false once it is released.
        list.reset();
        owner.reset();
        QVERIFY(f.env.server.releaseHeld(kPath));
        QVERIFY(!runTask(std::move(pending)));
    }
};

// The class uses Q_OBJECT inside a source file, so the moc output is included at the end, after
// the class is complete.
VELKORA_TEST(PagedListTest)
#include "tst_paged_list.moc"
