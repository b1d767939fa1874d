// The list half of the template controller: the delayed search, paging and its failures, an
// older answer overtaken by a newer search, and delete, sync and send with their toasts, their
// reloads and a page that closed before the answer came.
#include "template_fixture.h"

#include "support/refused_port.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::WhatsAppTemplateController;
using templatetest::Fixture;
using templatetest::kList;
using templatetest::listAnswer;
using templatetest::namesOf;
using templatetest::templates;

namespace {

// The action a data row picks. endpointOf, run and the coroutine in closedPageSeesNoOutcome each
// switch on it, so a new action needs a case in all three.
enum class Op { Delete, Sync, Send };

// The name without its "/api/" prefix: the environment's answer and requestsTo take this short
// form, while calls on the fake server itself need the prefix added.
QString endpointOf(Op op) {
    switch (op) {
    case Op::Delete:
        return QStringLiteral("whatsapp_template_delete");
    case Op::Sync:
        return QStringLiteral("whatsapp_template_sync");
    case Op::Send:
        return QStringLiteral("user_whatsapp_template_send_msg");
    }
    return {};
}

// Runs one action to its end; its result (a delete has none: true).
bool run(WhatsAppTemplateController& c, Op op, QPointer<QWidget> page) {
    switch (op) {
    case Op::Delete:
        // The delete's task yields no outcome, so true says no more than that it ended; the
        // failing delete rows of outcome_data therefore expect true as well. Id 4 is what
        // outcome() later looks for in the request.
        testsupport::runTask(c.deleteTemplate(4, page));
        return true;
    case Op::Sync:
        return testsupport::runTask(c.syncTemplates(page));
    case Op::Send:
        return testsupport::runTask(
            c.sendTemplateMessage(page, QStringLiteral("3,8,12"), QStringLiteral("4")));
    }
    return false;
}

} // namespace

// Lets a QVariant hold an Op, which addColumn<Op> and QFETCH need. It stands at global scope
// because the macro specialises a Qt template.
Q_DECLARE_METATYPE(Op)

class TemplateListControllerTest : public QObject {
    Q_OBJECT
private slots:
    void constructionFetchesNothing() {
        Fixture f;
        {
            WhatsAppTemplateController bare;
            f.env.server.roundTrip();
            QVERIFY(f.env.server.requests().isEmpty());
            QCOMPARE(bare.currentPage.get(), 1);
            QCOMPARE(bare.totalPages.get(), 1);
            QVERIFY(!bare.hasMore.get());
            QVERIFY(!bare.summary.get().has_value());
        }
        // Registering loads the three option lists one after another, and no list.
        auto c = f.controller();
        // The whole list is compared, so a fourth call, a list request or another order fails the
        // test.
        QCOMPARE(f.env.endpointsCalled(), QStringList({"wp_language_list", "wp_category_list",
                                                       "wp_dynamic_parameter_list"}));
        QCOMPARE(WhatsAppTemplateController::findOrPut(), c);
    }

    void searchWaitsForTheLastKey() {
        Fixture f;
        auto c = f.controller();
        // Counted from this call: "ab" at 0, "abc" at 300, nothing yet at 799, one request at 800.
        // The first wait would have ended at 500, so the zero count at 799 also shows that the
        // second text cancelled it.
        c->updateSearch(QStringLiteral("ab"));
        f.env.clock.advance(300);
        c->updateSearch(QStringLiteral("abc"));
        f.env.clock.advance(499);
        f.settle();
        QCOMPARE(f.listRequests(), 0);
        f.env.clock.advance(1);
        QVERIFY(f.env.server.waitForRequestsTo(QStringLiteral("/api/") + kList, 1));
        f.settle();
        QCOMPARE(f.listRequests(), 1);
        const auto request = f.env.requestsTo(kList).first();
        QCOMPARE(hometest::textOf(request, "search"), QStringLiteral("abc"));
        QCOMPARE(hometest::valueOf(request, "page"), QStringLiteral("1"));
        QCOMPARE(c->searchQuery.get(), QStringLiteral("abc"));

        c->updateSearch(QString());
        f.env.clock.advance(WhatsAppTemplateController::kSearchDelayMs);
        QVERIFY(f.env.server.waitForRequestsTo(QStringLiteral("/api/") + kList, 2));
        // An empty search leaves the "search" key out altogether; sending it with an empty value
        // would fail here.
        QCOMPARE(hometest::keysOf(f.env.requestsTo(kList).last()), QStringList({"page"}));
    }

    // Each row is the answer to the request for page 2, after a first page with t1 and t2 and a
    // total of 2 pages. Rows that fail expect the state from before: the same names, page 1 and
    // more still true, so the page can be asked for again.
    void nextPage_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("http");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("more");
        const QStringList before{"t1", "t2"};
        const QStringList after{"t1", "t2", "t3"};
        QTest::newRow("total 3") << listAnswer(templates(1, 3), 3) << 200 << false << after << 2
                                 << 3 << true;
        // Without a readable total the page count falls back to 1, so page 2 is past the end and
        // paging stops, though t3 is still appended. The 2.0 row ends the same way.
        QTest::newRow("no total_page")
            << listAnswer(templates(1, 3), 0) << 200 << false << after << 2 << 1 << false;
        QTest::newRow("total 2.0")
            << QByteArray(R"({"status":1,"data":[{"id":3,"template_name":"t3"}],"total_page":2.0})")
            << 200 << false << after << 2 << 1 << false;
        QTest::newRow("last page")
            << listAnswer(templates(1, 3), 2) << 200 << false << after << 2 << 2 << false;
        QTest::newRow("status 0") << QByteArray(R"({"status":0,"message":"No"})") << 200 << false
                                  << before << 1 << 2 << true;
        QTest::newRow("HTTP 500") << listAnswer(templates(1, 3), 3) << 500 << false << before << 1
                                  << 2 << true;
        // One template whose id is a text makes the reader refuse the page as a whole, so nothing
        // of it is appended.
        QTest::newRow("unreadable")
            << QByteArray(R"({"status":1,"data":[{"id":"3"}],"total_page":3})") << 200 << false
            << before << 1 << 2 << true;
        QTest::newRow("refused port") << QByteArray() << 200 << true << before << 1 << 2 << true;
    }
    void nextPage() {
        QFETCH(QByteArray, answer);
        QFETCH(int, http);
        QFETCH(bool, refused);
        QFETCH(QStringList, names);
        QFETCH(int, page);
        QFETCH(int, pages);
        QFETCH(bool, more);
        Fixture f;
        f.env.answer(kList, listAnswer(templates(2), 2));
        auto c = f.controller();
        testsupport::runTask(c->fetchTemplates(1, true));
        QCOMPARE(c->currentPage.get(), 1);
        QVERIFY(c->hasMore.get());
        QCOMPARE(c->summary.get()->total, 2);

        f.env.answer(kList, answer, http);
        // The port is declared before the override and so outlives it, as locals are destroyed in
        // reverse order. The optional lets the override begin for refused rows only and last to
        // the end of the test.
        testsupport::RefusedPort port;
        std::optional<platform::config::AppConfig::ScopedOverride> offline;
        if (refused)
            offline.emplace(port.baseUrl());
        // The caller raises this flag; the fetch with its third argument true has to lower it
        // again, after a failure too.
        c->isLoadingMore.set(true);
        testsupport::runTask(c->fetchTemplates(c->currentPage.get() + 1, false, true));
        QCOMPARE(namesOf(*c), names);
        QCOMPARE(c->currentPage.get(), page);
        QCOMPARE(c->totalPages.get(), pages);
        QCOMPARE(c->hasMore.get(), more);
        QVERIFY(!c->isLoadingMore.get());
        QVERIFY(!c->isLoading.get());
        // A list failure is never shown.
        QCOMPARE(f.window.toast(), QString());
    }

    void loadingFlagOnlyForAVisibleLoad() {
        Fixture f;
        auto c = f.controller();
        f.env.server.setAnswer(QStringLiteral("/api/") + kList,
                               testsupport::FakeAnswer::json(listAnswer(templates(2))).heldBack());
        // A QCoro task starts running when it is called, so the request is on its way before the
        // task is awaited.
        auto visible = c->fetchTemplates(1, true);
        QVERIFY(f.env.server.waitForHeld(1));
        QVERIFY(c->isLoading.get());
        // A silent search reload overtakes it; the spinner still ends with the loads.
        c->updateSearch(QStringLiteral("x"));
        f.env.clock.advance(WhatsAppTemplateController::kSearchDelayMs);
        QVERIFY(f.env.server.waitForHeld(2));
        // The search's answer is let go first and the older, visible load's after it, so the
        // visible load ends as the overtaken one and the flag must still be cleared.
        f.env.server.releaseNewestHeld(QStringLiteral("/api/") + kList);
        f.env.server.releaseHeld();
        testsupport::runTask(std::move(visible));
        f.settle();
        QVERIFY(!c->isLoading.get());
        QCOMPARE(c->templates.size(), 2);
    }

    void olderNextPageDoesNotLandOnANewSearch() {
        Fixture f;
        // The arguments are a count, a first number and a name prefix: this is old1 and old2, the
        // held page 2 below is old3 and old4, and the search answer is new9 alone.
        f.env.answer(kList, listAnswer(templates(2, 1, "old"), 3));
        auto c = f.controller();
        testsupport::runTask(c->fetchTemplates(1, true));
        const QString path = QStringLiteral("/api/") + kList;
        f.env.server.setAnswer(
            path, testsupport::FakeAnswer::json(listAnswer(templates(2, 3, "old"), 3)).heldBack());
        c->isLoadingMore.set(true);
        auto nextPage = c->fetchTemplates(2, false, true);
        QVERIFY(f.env.server.waitForHeld(1));
        f.env.answer(kList, listAnswer(templates(1, 9, "new"), 1));
        c->updateSearch(QStringLiteral("new"));
        f.env.clock.advance(WhatsAppTemplateController::kSearchDelayMs);
        // The new result has to be in place before the old answer is released, otherwise the old
        // page would not arrive over a newer list.
        QVERIFY(hometest::spinUntil([&c] { return namesOf(*c) == QStringList{"new9"}; }));
        f.env.server.releaseHeld(path);
        testsupport::runTask(std::move(nextPage));
        f.settle();
        // An appended old page would show as new9, old3, old4, and its paging as page 2 of 3 with
        // more to come.
        QCOMPARE(namesOf(*c), QStringList{"new9"});
        QCOMPARE(c->currentPage.get(), 1);
        QVERIFY(!c->hasMore.get());
    }

    // The toast is compared in full, except in refused rows, where it is the start of the text.
    // The reload column says whether the list must be fetched again, and the result is what run()
    // returns.
    void outcome_data() {
        QTest::addColumn<Op>("op");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("http");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("reload");
        QTest::addColumn<bool>("result");
        // Delete reads success before status, so 0 and 1 here count as a failure. Sync reads them
        // the other way round: status 0 beats success 1 in "sync: status read first".
        QTest::newRow("delete: success read first")
            << Op::Delete << QByteArray(R"({"success":0,"status":1,"message":"In use"})") << 200
            << false << "In use" << false << true;
        QTest::newRow("delete: status when no success")
            << Op::Delete << QByteArray(R"({"status":1})") << 200 << false
            << "Template deleted successfully" << true << true;
        QTest::newRow("delete: message shown")
            << Op::Delete << QByteArray(R"({"success":true,"message":"Removed"})") << 200 << false
            << "Removed" << true << true;
        QTest::newRow("delete: no message")
            << Op::Delete << QByteArray(R"({"success":0})") << 200 << false
            << "Failed to delete template." << false << true;
        // With an HTTP status of 500 the body's message "x" is not shown; the toast names the code
        // instead.
        QTest::newRow("delete: 500") << Op::Delete << QByteArray(R"({"message":"x"})") << 500
                                     << false << "Server error: 500" << false << true;
        QTest::newRow("delete: refused") << Op::Delete << QByteArray() << 200 << true
                                         << "Error deleting template: Exception: " << false << true;
        QTest::newRow("sync: status true")
            << Op::Sync << QByteArray(R"({"status":true})") << 200 << false
            << "Templates synced successfully." << true << true;
        QTest::newRow("sync: status read first")
            << Op::Sync << QByteArray(R"({"status":0,"success":1})") << 200 << false
            << "Failed to sync templates." << false << false;
        QTest::newRow("sync: message")
            << Op::Sync << QByteArray(R"({"status":1,"message":"3 updated"})") << 200 << false
            << "3 updated" << true << true;
        QTest::newRow("sync: 500") << Op::Sync << QByteArray("{}") << 500 << false
                                   << "Server error: 500" << false << false;
        QTest::newRow("sync: refused")
            << Op::Sync << QByteArray() << 200 << true << "Error: Exception: " << false << false;
        QTest::newRow("send: success, no reload")
            << Op::Send << QByteArray(R"({"status":1})") << 200 << false
            << "Template message sent successfully!" << false << true;
        QTest::newRow("send: refusal with message")
            << Op::Send << QByteArray(R"({"status":0,"message":"No credit"})") << 200 << false
            << "No credit" << false << false;
        QTest::newRow("send: no message") << Op::Send << QByteArray(R"({"success":false})") << 200
                                          << false << "Failed to send template." << false << false;
        QTest::newRow("send: 502") << Op::Send << QByteArray("{}") << 502 << false
                                   << "Server error: 502" << false << false;
        QTest::newRow("send: refused")
            << Op::Send << QByteArray() << 200 << true << "Error: Exception: " << false << false;
    }
    void outcome() {
        QFETCH(Op, op);
        QFETCH(QByteArray, answer);
        QFETCH(int, http);
        QFETCH(bool, refused);
        QFETCH(QString, toast);
        QFETCH(bool, reload);
        QFETCH(bool, result);
        Fixture f;
        auto c = f.controller();
        f.env.answer(endpointOf(op), answer, http);
        testsupport::RefusedPort port;
        std::optional<platform::config::AppConfig::ScopedOverride> offline;
        if (refused)
            offline.emplace(port.baseUrl());
        QCOMPARE(run(*c, op, f.page), result);
        // Ends the override before the checks, so a list request sent from here on reaches the
        // fake server and is counted.
        offline.reset();
        // What follows the prefix is the network error's own text, so only the start is compared.
        if (refused)
            QVERIFY2(f.window.toast().startsWith(toast), qPrintable(f.window.toast()));
        else
            QCOMPARE(f.window.toast(), toast);
        if (reload) {
            QVERIFY(f.env.server.waitForRequestsTo(QStringLiteral("/api/") + kList, 1));
            QVERIFY(hometest::spinUntil([&c] { return c->templates.size() == 2; }));
        }
        f.settle();
        QCOMPARE(f.listRequests(), reload ? 1 : 0);
        QVERIFY(!c->isSyncing.get());
        // In a refused row the server got no request to look at, and first() on an empty list is
        // not allowed.
        if (op == Op::Send && !refused) {
            const auto request = f.env.requestsTo(endpointOf(op)).first();
            QCOMPARE(platform::json::compactJson(request.json()),
                     QStringLiteral(R"({"customer_id":"3,8,12","template_id":"4"})"));
        }
        if (op == Op::Delete && !refused)
            QCOMPARE(hometest::valueOf(f.env.requestsTo(endpointOf(op)).first(), "id"),
                     QStringLiteral("4"));
    }

    void closedPageSeesNoOutcome_data() {
        QTest::addColumn<Op>("op");
        QTest::newRow("delete") << Op::Delete;
        QTest::newRow("sync") << Op::Sync;
        QTest::newRow("send") << Op::Send;
    }
    void closedPageSeesNoOutcome() {
        QFETCH(Op, op);
        Fixture f;
        auto c = f.controller();
        const QString path = QStringLiteral("/api/") + endpointOf(op);
        // Both keys say success, so whichever one an action reads first, it would show a toast if
        // the page were still open.
        f.env.server.setAnswer(
            path, testsupport::FakeAnswer::json(R"({"status":1,"success":1})").heldBack());
        // The lambda captures nothing on purpose of lifetime: the lambda object is a temporary
        // that dies at the end of this statement, while the coroutine runs on. Its parameters are
        // copied into the coroutine frame, and the raw pointer stays good because the test's own c
        // outlives the task.
        QCoro::Task<bool> running = [](WhatsAppTemplateController* c, Op op,
                                       QPointer<QWidget> page) -> QCoro::Task<bool> {
            switch (op) {
            case Op::Delete: {
                auto deleting = c->deleteTemplate(4, page);
                co_await std::move(deleting);
                co_return true;
            }
            case Op::Sync: {
                auto syncing = c->syncTemplates(page);
                co_return co_await std::move(syncing);
            }
            case Op::Send: {
                auto sending =
                    c->sendTemplateMessage(page, QStringLiteral("1"), QStringLiteral("4"));
                co_return co_await std::move(sending);
            }
            }
            co_return false;
        }(c.get(), op, f.page);
        QVERIFY(f.env.server.waitForHeld(path, 1));
        // The request is out and its answer held, so the page goes exactly in between. Deleting
        // the widget turns the QPointer inside the coroutine to null.
        delete f.page.data();
        f.env.server.releaseHeld(path);
        testsupport::runTask(std::move(running));
        f.settle();
        QCOMPARE(f.window.toast(), QString());
        QCOMPARE(f.listRequests(), 0);
    }

    void deleteOfOneIdRunsOnce() {
        Fixture f;
        auto c = f.controller();
        const QString path = QStringLiteral("/api/whatsapp_template_delete");
        f.env.server.setAnswer(path, testsupport::FakeAnswer::json(R"({"success":1})").heldBack());
        auto first = c->deleteTemplate(4, f.page);
        QVERIFY(f.env.server.waitForHeld(path, 1));
        // Ends although the server still holds its answers: the repeated id 4 is dropped without a
        // request. Had it sent one, that answer would be held too and this line would not return.
        testsupport::runTask(c->deleteTemplate(4, f.page));
        // Another id is not blocked by the running delete of 4, so the server now holds two
        // answers.
        auto other = c->deleteTemplate(5, f.page);
        QVERIFY(f.env.server.waitForHeld(path, 2));
        f.env.server.releaseHeld(path);
        f.env.server.releaseHeld(path);
        testsupport::runTask(std::move(first));
        testsupport::runTask(std::move(other));
        QCOMPARE(f.env.requestsTo(QStringLiteral("whatsapp_template_delete")).size(), 2);
        // Once answered, the same id may be deleted again.
        f.env.answer(QStringLiteral("whatsapp_template_delete"), R"({"success":0})");
        testsupport::runTask(c->deleteTemplate(4, f.page));
        QCOMPARE(f.env.requestsTo(QStringLiteral("whatsapp_template_delete")).size(), 3);
    }
};

VELKORA_TEST(TemplateListControllerTest)
#include "tst_template_list_controller.moc"
