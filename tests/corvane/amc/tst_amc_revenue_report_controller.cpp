// The AMC revenue controller against the API double: the sign-in check, the report and its
// pages, the sale of a plan and what a failed sale tells its caller, and answers that come
// back out of order.
#include "amc_revenue_fixture.h"

#include "corvane/utils/logout_cleanup.h"
#include "corvane/utils/report_force_refresh_helper.h"
#include "platform/config/app_config.h"
#include "support/log_capture.h"
#include "support/refused_port.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

using amcrevenue::kList;
using amcrevenue::kPurchase;
using amcrevenue::kReport;
using amcrevenue::pageAnswer;
using amcrevenue::reportAnswer;
using testsupport::FakeAnswer;
using testsupport::runTask;

namespace {

// The error lines matched below start with this prefix. The text after it is the message that also
// lands in lastError, as refusedSaleSaysWhy checks.
const QString kErrorPrefix = QStringLiteral("Offer Revenue Error: ");

} // namespace

// Each test builds its own Fixture, so no controller state or queued answer is shared between
// tests. A call wrapped in runTask is driven to its end. A call kept in a variable stays in flight
// while its answer is held back, and waitForHeld must succeed before the next step, or the order
// of the two calls would be left to chance. Qt Test pairs each _data slot with the slot of the
// same name.
class AmcRevenueReportControllerTest : public QObject {
    Q_OBJECT
private slots:
    // Fixture(false) signs nobody in. The report, load-more and sale calls must each stop before
    // they send anything, and the sale must also tell its caller false.
    void withoutTokenNothingIsSent() {
        amcrevenue::Fixture f(false);
        testsupport::LogCapture log;
        runTask(f.amc->fetchRevenueReport());
        runTask(f.amc->loadMoreSubscriptions());
        QVERIFY(!runTask(f.amc->purchasePackage(45, 1500, QStringLiteral("Cash"), 12)));
        // The round trip comes before the emptiness check, so that a request still on its way gets
        // the chance to arrive and be counted.
        QVERIFY(f.env.server.roundTrip());
        QVERIFY(f.env.server.requests().isEmpty());
        // Three calls give three lines: each entry point reports the missing token itself.
        QCOMPARE(
            log.withStart(kErrorPrefix + QStringLiteral("Authentication token not found")).size(),
            3);
        // An early return must leave no loading flag set and must not advance the page, since a
        // flag left on would block later load-more calls.
        QVERIFY(!f.amc->isLoading.get());
        QVERIFY(!f.amc->isLoadingMore.get());
        QCOMPARE(f.amc->currentPage.get(), 1);
        QCOMPARE(f.amc->lastError.get(), QStringLiteral("Authentication token not found"));
        QVERIFY(!f.amc->revenueReport.get().has_value());
    }

    // Pages answered in turn (the report fetch asks page 1, each load-more the next) and
    // hasMore after each.
    void pageCountDecidesHasMore_data() {
        // The two columns run in step: entry i of hasMore is the value expected once page i + 1
        // has been applied.
        QTest::addColumn<QList<QByteArray>>("pages");
        QTest::addColumn<QList<bool>>("hasMore");
        // pageAnswer takes the number of rows, the first id and extra JSON keys. With no page
        // count in the answer, a full page of 10 rows means there may be more, while 9 or 0 rows
        // end the list.
        QTest::newRow("no page key, 10 rows")
            << QList<QByteArray>{pageAnswer(10)} << QList<bool>{true};
        QTest::newRow("no page key, 9 rows")
            << QList<QByteArray>{pageAnswer(9)} << QList<bool>{false};
        QTest::newRow("no page key, no rows")
            << QList<QByteArray>{pageAnswer(0)} << QList<bool>{false};
        // A page count outweighs the number of rows. Pages 1 and 2 hold just 2 rows each and still
        // leave more to load, because 1 and 2 are below 3. Page 3 holds 12 rows and ends the list,
        // because 3 of 3 is reached.
        QTest::newRow("three pages") << QList<QByteArray>{pageAnswer(2, 1, "\"total_pages\":3"),
                                                          pageAnswer(2, 3, "\"total_pages\":3"),
                                                          pageAnswer(12, 5, "\"total_pages\":3")}
                                     << QList<bool>{true, true, false};
        // A null total_page counts as absent, so total_pages is used: page 1 of 2 leaves more to
        // load, although a single row would otherwise end the list.
        QTest::newRow("total_page null, total_pages 2")
            << QList<QByteArray>{pageAnswer(1, 1, "\"total_page\":null,\"total_pages\":2")}
            << QList<bool>{true};
        // The camel-case key is read as well: 1 of 2 gives true, 2 of 2 gives false.
        QTest::newRow("totalPages") << QList<QByteArray>{pageAnswer(1, 1, "\"totalPages\":2"),
                                                         pageAnswer(1, 2, "\"totalPages\":2")}
                                    << QList<bool>{true, false};
    }
    void pageCountDecidesHasMore() {
        QFETCH(QList<QByteArray>, pages);
        QFETCH(QList<bool>, hasMore);
        amcrevenue::Fixture f;
        f.env.answer(kReport, reportAnswer(1500));
        QList<FakeAnswer> answers;
        for (const QByteArray& page : pages)
            answers.append(FakeAnswer::json(page));
        // The queue hands out one answer per request in this order, so the n-th request for the
        // list receives pages[n - 1].
        f.env.server.queueAnswers(amcrevenue::apiPath(kList), answers);
        runTask(f.amc->fetchRevenueReport());
        // The report fetch loads page 1 itself, so the first value is taken before any load-more
        // and the loop starts at index 1.
        QList<bool> seen{f.amc->hasMore.get()};
        for (qsizetype i = 1; i < pages.size(); ++i) {
            runTask(f.amc->loadMoreSubscriptions());
            seen.append(f.amc->hasMore.get());
        }
        QCOMPARE(seen, hasMore);
        QList<qint64> asked;
        // Builds the expected page numbers 1 to n. For three pages that is 1, 2, 3, which shows
        // that no page was skipped or asked for twice.
        for (qsizetype i = 0; i < pages.size(); ++i)
            asked.append(i + 1);
        QCOMPARE(f.pagesAsked(), asked);
        QCOMPARE(f.amc->currentPage.get(), int(pages.size()));
        QVERIFY(!f.amc->isLoading.get());
        QVERIFY(!f.amc->isLoadingMore.get());
    }

    // A page count of another kind fails the whole page: its rows are not stored, the page is
    // not advanced, and its retry adds them once.
    void pageCountOfAnotherKindFailsThePage() {
        // The count arrives as the text "2" instead of a number. The answer also carries three
        // good rows, so an empty list proves that the count is read before any row is stored.
        amcrevenue::Fixture f;
        testsupport::LogCapture log;
        f.env.answer(kReport, reportAnswer(1500));
        f.env.answer(kList, pageAnswer(3, 1, "\"total_page\":\"2\""));
        runTask(f.amc->fetchRevenueReport());
        // One failure writes two lines: a detailed one for the failing request, which names the
        // key total_page, and one with the general error prefix.
        QCOMPARE(log.withStart(QStringLiteral("Error fetching subscriptions: ")).size(), 1);
        QCOMPARE(log.withStart(kErrorPrefix + QStringLiteral("Error: ")).size(), 1);
        QVERIFY(log.joined().contains(QStringLiteral("total_page")));
        QVERIFY(f.ids().isEmpty());
        // A page that failed to load says nothing about the end of the list, so hasMore stays
        // true.
        QVERIFY(f.amc->hasMore.get());
        QVERIFY(!f.amc->isLoading.get());

        // Page 2 is served twice, first with a text count and then with a numeric one, both times
        // with ids 3 and 4. Had the first attempt stored its rows, the retry would leave 3 and 4
        // in the list twice.
        f.env.server.queueAnswers(amcrevenue::apiPath(kList),
                                  {FakeAnswer::json(pageAnswer(2, 1, "\"total_pages\":3")),
                                   FakeAnswer::json(pageAnswer(2, 3, "\"total_page\":\"3\"")),
                                   FakeAnswer::json(pageAnswer(2, 3, "\"total_pages\":3"))});
        runTask(f.amc->fetchRevenueReport());
        QCOMPARE(f.ids(), (QList<qint64>{1, 2}));
        runTask(f.amc->loadMoreSubscriptions());
        QCOMPARE(f.ids(), (QList<qint64>{1, 2}));
        QCOMPARE(f.amc->currentPage.get(), 1);
        runTask(f.amc->loadMoreSubscriptions());
        QCOMPARE(f.ids(), (QList<qint64>{1, 2, 3, 4}));
        QCOMPARE(f.amc->currentPage.get(), 2);
    }

    // The page number may advance only after a page has been applied. If it moved when the request
    // was sent, the retry would ask for page 3 and ids 3 and 4 would be lost.
    void failedPageIsAskedForAgain() {
        amcrevenue::Fixture f;
        testsupport::LogCapture log;
        f.env.answer(kReport, reportAnswer(1500));
        f.env.server.queueAnswers(amcrevenue::apiPath(kList),
                                  {FakeAnswer::json(pageAnswer(2, 1, "\"total_pages\":3")),
                                   FakeAnswer::json("{\"status\":0,\"message\":\"busy\"}", 500),
                                   FakeAnswer::json(pageAnswer(2, 3, "\"total_pages\":3"))});
        runTask(f.amc->fetchRevenueReport());
        runTask(f.amc->loadMoreSubscriptions());
        // With HTTP 500 the error is a fixed text; the server's own message "busy" is not what
        // gets matched here.
        QCOMPARE(
            log.withStart(kErrorPrefix + QStringLiteral("Failed to fetch subscriptions")).size(),
            1);
        QCOMPARE(f.amc->currentPage.get(), 1);
        QCOMPARE(f.ids(), (QList<qint64>{1, 2}));
        QVERIFY(!f.amc->isLoadingMore.get());
        runTask(f.amc->loadMoreSubscriptions());
        // The last two entries are the failed request for page 2 and its retry.
        QCOMPARE(f.pagesAsked(), (QList<qint64>{1, 2, 2}));
        QCOMPARE(f.ids(), (QList<qint64>{1, 2, 3, 4}));
        QCOMPARE(f.amc->currentPage.get(), 2);
    }

    // A second load-more during the first must return without a request. Otherwise the same page
    // could be asked for twice and its rows appended twice.
    void loadMoreWhileAPageLoadsDoesNothing() {
        amcrevenue::Fixture f;
        f.env.answer(kReport, reportAnswer(1500));
        f.env.server.queueAnswers(
            amcrevenue::apiPath(kList),
            {FakeAnswer::json(pageAnswer(10)), FakeAnswer::json(pageAnswer(10, 11)).heldBack()});
        runTask(f.amc->fetchRevenueReport());
        // The task starts when the method is called, not when runTask gets it: the request is
        // already held at the server before first is passed to runTask.
        auto first = f.amc->loadMoreSubscriptions();
        QVERIFY(f.env.server.waitForHeld(1));
        runTask(f.amc->loadMoreSubscriptions());
        QVERIFY(f.env.server.roundTrip());
        QCOMPARE(f.pagesAsked(), (QList<qint64>{1, 2}));
        QVERIFY(f.env.server.releaseHeld());
        runTask(std::move(first));
        // 10 rows from page 1 and 10 from page 2; the ignored call added none.
        QCOMPARE(f.amc->subscriptions.get().size(), qsizetype(20));
        QCOMPARE(f.amc->currentPage.get(), 2);
    }

    // A reload empties the list but replaces the figures only when a new report has been read.
    // After a failed reload the old total of 2500 therefore stands beside an empty list.
    void failedReportKeepsTheFiguresWithAnEmptyList() {
        amcrevenue::Fixture f;
        testsupport::LogCapture log;
        f.env.answer(kReport, reportAnswer(2500));
        f.env.answer(kList, pageAnswer(2));
        runTask(f.amc->fetchRevenueReport());
        QCOMPARE(f.amc->revenueReport.get()->report->totalRevenue, qint64(2500));
        f.env.answer(kReport, "{\"status\":0,\"message\":\"down\"}", 500);
        runTask(f.amc->fetchRevenueReport());
        QCOMPARE(
            log.withStart(kErrorPrefix + QStringLiteral("Failed to fetch revenue report")).size(),
            1);
        QCOMPARE(f.amc->revenueReport.get()->report->totalRevenue, qint64(2500));
        QVERIFY(f.amc->subscriptions.get().isEmpty());
        // The single list request belongs to the first fetch: page 1 is not asked for when the
        // report has failed.
        QCOMPARE(f.env.requestsTo(kList).size(), 1);
        QVERIFY(!f.amc->isLoading.get());
    }

    // The total is read as a whole number, so 12.5 makes the entire report unreadable. Nothing is
    // stored, the list is not asked for, and the loading flag is still cleared on this path.
    void unreadableReportTakesTheErrorPath() {
        amcrevenue::Fixture f;
        testsupport::LogCapture log;
        f.env.answer(kReport, "{\"status\":1,\"report\":{\"total_revenue\":12.5}}");
        runTask(f.amc->fetchRevenueReport());
        QCOMPARE(log.withStart(QStringLiteral("Error fetching revenue report: ")).size(), 1);
        QCOMPARE(log.withStart(kErrorPrefix + QStringLiteral("Error: ")).size(), 1);
        QVERIFY(!f.amc->revenueReport.get().has_value());
        QVERIFY(f.env.requestsTo(kList).isEmpty());
        QVERIFY(!f.amc->isLoading.get());
    }

    // Two pages are loaded before the sale, so that the return to page 1 and the replacement of
    // the 20 rows can be seen afterwards.
    void saleSendsWholeRupeesAndReloads() {
        amcrevenue::Fixture f;
        testsupport::LogCapture log;
        f.env.answer(kReport, reportAnswer(1500));
        f.env.server.queueAnswers(
            amcrevenue::apiPath(kList),
            {FakeAnswer::json(pageAnswer(10)), FakeAnswer::json(pageAnswer(10, 11))});
        f.env.answer(kList, pageAnswer(1, 99));
        f.env.answer(kPurchase, "{\"status\":1,\"message\":\"Purchased\"}");
        runTask(f.amc->fetchRevenueReport());
        runTask(f.amc->loadMoreSubscriptions());
        QCOMPARE(f.amc->currentPage.get(), 2);
        // Clears the requests recorded so far, so the checks below count just the sale and its
        // reload. The answers are set again after it.
        f.env.server.reset();
        f.env.answer(kReport, reportAnswer(3000, 2));
        f.env.answer(kList, pageAnswer(1, 99));
        f.env.answer(kPurchase, "{\"status\":1,\"message\":\"Purchased\"}");

        QVERIFY(runTask(f.amc->purchasePackage(45, 1500, QStringLiteral("Cash"), 12)));
        const auto sale = f.env.requestsTo(kPurchase);
        QCOMPARE(sale.size(), 1);
        // The arguments are customer, amount, payment method and plan, in that order: 45, 1500,
        // "Cash", 12. The body is compared byte for byte, so a changed key order or an amount
        // written as 1500.0 would fail.
        QCOMPARE(sale.at(0).body,
                 QByteArray("{\"amc_plan_id\":12,\"customer_id\":45,\"payment_method\":\"Cash\","
                            "\"paid_amount\":1500}"));
        // The order matters: the sale is confirmed first, then the report is read, then page 1 of
        // the list.
        QCOMPARE(f.env.endpointsCalled(), (QStringList{kPurchase, kReport, kList}));
        QCOMPARE(f.pagesAsked(), (QList<qint64>{1}));
        QCOMPARE(f.amc->currentPage.get(), 1);
        QCOMPARE(f.ids(), (QList<qint64>{99}));
        QCOMPARE(f.amc->revenueReport.get()->report->totalRevenue, qint64(3000));
        QVERIFY(!f.amc->isLoading.get());
        QVERIFY(f.amc->lastError.get().isEmpty());
        QCOMPARE(log.withStart(QStringLiteral(
                                   "Offer Revenue Success: Subscription purchased successfully"))
                     .size(),
                 1);
    }

    // The sale is answered at once and the report is held, so the held request proves the sale
    // itself is over. isLoading must still be true then, because purchasePackage ends only after
    // its reload.
    void saleStaysLoadingUntilItsReloadEnds() {
        amcrevenue::Fixture f;
        f.env.answer(kPurchase, "{\"status\":1}");
        f.env.server.setAnswer(amcrevenue::apiPath(kReport),
                               FakeAnswer::json(reportAnswer(1500)).heldBack());
        f.env.answer(kList, pageAnswer(1));
        auto selling = f.amc->purchasePackage(45, 1500, QStringLiteral("UPI (QR)"), 12);
        QVERIFY(f.env.server.waitForHeld(1));
        QVERIFY(f.amc->isLoading.get());
        QVERIFY(f.env.server.releaseHeld());
        QVERIFY(runTask(std::move(selling)));
        QVERIFY(!f.amc->isLoading.get());
        // The method's text reaches the server unchanged, with its space and brackets.
        QCOMPARE(hometest::textOf(f.env.requestsTo(kPurchase).at(0), "payment_method"),
                 QStringLiteral("UPI (QR)"));
    }

    void refusedSaleSaysWhy_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QString>("reason");
        QTest::newRow("status 0 with message")
            << QByteArray("{\"status\":0,\"message\":\"Customer already holds this plan\"}") << 200
            << "Customer already holds this plan";
        // When the server gives no message, a fixed text takes its place, so the caller always has
        // a reason to show in this case.
        QTest::newRow("status 0 without message")
            << QByteArray("{\"status\":0}") << 200 << "Failed to purchase subscription";
        // Only the number 1 means success. The text "1" is refused, and the message "Purchased"
        // then becomes the failure reason.
        QTest::newRow("status as the text 1")
            << QByteArray("{\"status\":\"1\",\"message\":\"Purchased\"}") << 200 << "Purchased";
        // The HTTP status is judged before the body's message: "Server down" is not passed on,
        // unlike the message of a status 0 sent with HTTP 200.
        QTest::newRow("HTTP 500 with a message")
            << QByteArray("{\"status\":0,\"message\":\"Server down\"}") << 500
            << "Failed to purchase subscription";
        QTest::newRow("HTTP 200 that is no JSON") << QByteArray("<html>") << 200 << "Error: ";
    }
    void refusedSaleSaysWhy() {
        QFETCH(QByteArray, answer);
        QFETCH(int, httpStatus);
        QFETCH(QString, reason);
        amcrevenue::Fixture f;
        testsupport::LogCapture log;
        f.env.answer(kPurchase, answer, httpStatus);
        QVERIFY(!runTask(f.amc->purchasePackage(45, 1500, QStringLiteral("Cash"), 12)));
        // Compared as a prefix because of the row that is no JSON, where the parser's own wording
        // follows "Error: ".
        QVERIFY(f.amc->lastError.get().startsWith(reason));
        QCOMPARE(log.withStart(kErrorPrefix + f.amc->lastError.get()).size(), 1);
        // A refused sale changed nothing on the server side of this test, so no reload may follow
        // it.
        QVERIFY(f.env.requestsTo(kReport).isEmpty());
        QVERIFY(!f.amc->isLoading.get());
    }

    void refusedConnectionFailsTheSale() {
        amcrevenue::Fixture f;
        testsupport::LogCapture log;
        testsupport::RefusedPort port;
        // Declared after port because it takes its URL from there. Locals are destroyed in reverse
        // order, so the override ends before the port object does.
        platform::config::AppConfig::ScopedOverride api(port.baseUrl(), port.baseUrl());
        QVERIFY(!runTask(f.amc->purchasePackage(45, 1500, QStringLiteral("Bank"), 12)));
        QVERIFY2(f.amc->lastError.get().startsWith(QStringLiteral("Error: ")),
                 qPrintable(f.amc->lastError.get()));
        // Something must follow the bare prefix, so that the caller learns a cause.
        QVERIFY(f.amc->lastError.get().size() > QStringLiteral("Error: ").size());
        QCOMPARE(log.withStart(QStringLiteral("Error purchasing subscription: ")).size(), 1);
        QVERIFY(!f.amc->isLoading.get());
    }

    // The first sale leaves "No" in lastError. Without the clearing, the second one would return
    // true while an old reason was still on show.
    void aNewSaleClearsTheLastError() {
        amcrevenue::Fixture f;
        f.env.server.queueAnswers(amcrevenue::apiPath(kPurchase),
                                  {FakeAnswer::json("{\"status\":0,\"message\":\"No\"}"),
                                   FakeAnswer::json("{\"status\":1}")});
        f.env.answer(kReport, reportAnswer(1500));
        f.env.answer(kList, pageAnswer(1));
        QVERIFY(!runTask(f.amc->purchasePackage(45, 1500, QStringLiteral("Cash"), 12)));
        QCOMPARE(f.amc->lastError.get(), QStringLiteral("No"));
        QVERIFY(runTask(f.amc->purchasePackage(45, 1500, QStringLiteral("Cash"), 12)));
        QVERIFY(f.amc->lastError.get().isEmpty());
    }

    // Two reloads overlap and the older report answer comes last: it changes nothing, so the
    // list holds page 1 once.
    void olderReportAnswerChangesNothing() {
        amcrevenue::Fixture f;
        f.env.server.queueAnswers(amcrevenue::apiPath(kReport),
                                  {FakeAnswer::json(reportAnswer(1000)).heldBack(),
                                   FakeAnswer::json(reportAnswer(2000)).heldBack()});
        f.env.answer(kList, pageAnswer(3));
        auto older = f.amc->fetchRevenueReport();
        QVERIFY(f.env.server.waitForHeld(1));
        auto newer = f.amc->fetchRevenueReport();
        // A second reload is not turned away while the first one waits, unlike a second load-more.
        // Both report requests are now open.
        QVERIFY(f.env.server.waitForHeld(2));
        // Answers the second request, with 2000, while the first, with 1000, stays held. This
        // creates the reversed order under test.
        QVERIFY(f.env.server.releaseNewestHeld(amcrevenue::apiPath(kReport)));
        QVERIFY(f.env.server.waitForRequestsTo(amcrevenue::apiPath(kList), 1));
        runTask(std::move(newer));
        // The flag follows the newest reload: it is already off although the older call has not
        // finished.
        QVERIFY(!f.amc->isLoading.get());
        QVERIFY(f.env.server.releaseHeld());
        runTask(std::move(older));
        QVERIFY(f.env.server.roundTrip());
        // One list request in total: the outdated reload stops at its report and does not go on to
        // ask for page 1.
        QCOMPARE(f.env.requestsTo(kList).size(), 1);
        QCOMPARE(f.ids(), (QList<qint64>{1, 2, 3}));
        QCOMPARE(f.amc->revenueReport.get()->report->totalRevenue, qint64(2000));
        QVERIFY(!f.amc->isLoading.get());
    }

    // A page 1 of an older reload answered after a newer reload started is not applied.
    void olderPageAnswerChangesNothing() {
        amcrevenue::Fixture f;
        f.env.answer(kReport, reportAnswer(1000));
        // Here both reports arrive at once and the overtaking happens at the list, so being
        // outdated has to be checked after this answer too. First ids 1 and 7 show which reload
        // the rows came from.
        f.env.server.queueAnswers(
            amcrevenue::apiPath(kList),
            {FakeAnswer::json(pageAnswer(2, 1)).heldBack(), FakeAnswer::json(pageAnswer(2, 7))});
        auto older = f.amc->fetchRevenueReport();
        QVERIFY(f.env.server.waitForHeld(1));
        runTask(f.amc->fetchRevenueReport());
        QCOMPARE(f.ids(), (QList<qint64>{7, 8}));
        QVERIFY(f.env.server.releaseHeld());
        runTask(std::move(older));
        QCOMPARE(f.ids(), (QList<qint64>{7, 8}));
    }

    void loadMoreDuringAReportFetchSendsNothing() {
        amcrevenue::Fixture f;
        f.env.answer(kReport, reportAnswer(1000));
        f.env.answer(kList, pageAnswer(10));
        runTask(f.amc->fetchRevenueReport());
        // Makes sure more pages are on offer. Otherwise the load-more below would do nothing for
        // that reason, and the test would not show that the running reload stops it.
        QVERIFY(f.amc->hasMore.get());
        f.env.server.setAnswer(amcrevenue::apiPath(kReport),
                               FakeAnswer::json(reportAnswer(1000)).heldBack());
        auto reloading = f.amc->fetchRevenueReport();
        QVERIFY(f.env.server.waitForHeld(1));
        runTask(f.amc->loadMoreSubscriptions());
        QVERIFY(f.env.server.roundTrip());
        QCOMPARE(f.pagesAsked(), (QList<qint64>{1}));
        QCOMPARE(f.amc->currentPage.get(), 1);
        QVERIFY(f.env.server.releaseHeld());
        runTask(std::move(reloading));
        // The second 1 is the reload's own page. The load-more is not made up for later, so the
        // list ends with 10 rows and not 20.
        QCOMPARE(f.pagesAsked(), (QList<qint64>{1, 1}));
        QCOMPARE(f.amc->subscriptions.get().size(), qsizetype(10));
    }

    // A page 2 under way when a reload starts is dropped: page 1 of the reload stays alone.
    void pageTwoOfAnOlderReloadIsNotAppended() {
        amcrevenue::Fixture f;
        f.env.answer(kReport, reportAnswer(1000));
        // The id ranges tell the answers apart: 1 to 10 for the first page, 11 to 20 for the held
        // page 2, 21 to 30 for the reload.
        f.env.server.queueAnswers(amcrevenue::apiPath(kList),
                                  {FakeAnswer::json(pageAnswer(10)),
                                   FakeAnswer::json(pageAnswer(10, 11)).heldBack(),
                                   FakeAnswer::json(pageAnswer(10, 21))});
        runTask(f.amc->fetchRevenueReport());
        auto more = f.amc->loadMoreSubscriptions();
        QVERIFY(f.env.server.waitForHeld(1));
        // The reload runs from start to end while page 2 is still held, so a pending load-more
        // does not block it.
        runTask(f.amc->fetchRevenueReport());
        QVERIFY(f.env.server.releaseHeld());
        runTask(std::move(more));
        QCOMPARE(f.amc->subscriptions.get().size(), qsizetype(10));
        QCOMPARE(f.ids().constFirst(), qint64(21));
        QCOMPARE(f.amc->currentPage.get(), 1);
        // The dropped page must still clear its flag, or no later load-more would get through.
        QVERIFY(!f.amc->isLoadingMore.get());
    }

    void routeOpenedAgainReloadsReportThenPageOne() {
        amcrevenue::Fixture f;
        f.env.answer(kReport, reportAnswer(1000));
        f.env.answer(kList, pageAnswer(2));
        runTask(
            corvane::ReportForceRefreshHelper::refreshByRoute(QStringLiteral("/amcRevenueReport")));
        // One refresh by route asks for the report once and for page 1 twice. The ids still appear
        // once each, so the second page 1 replaces the rows instead of adding to them.
        QCOMPARE(f.env.endpointsCalled(), (QStringList{kReport, kList, kList}));
        QCOMPARE(f.pagesAsked(), (QList<qint64>{1, 1}));
        QCOMPARE(f.ids(), (QList<qint64>{1, 2}));
        // With the controller gone from the registry, the same route must send nothing and must
        // not set up a new controller that fetches.
        platform::state::Registry::instance().remove<corvane::AmcRevenueReportController>({}, true);
        f.env.server.reset();
        runTask(
            corvane::ReportForceRefreshHelper::refreshByRoute(QStringLiteral("/amcRevenueReport")));
        QVERIFY(f.env.server.roundTrip());
        QVERIFY(f.env.server.requests().isEmpty());
    }

    void logoutReleasesTheController() {
        amcrevenue::Fixture f;
        auto& registry = platform::state::Registry::instance();
        // Checked before the cleanup as well, so that the final check shows the cleanup removed
        // the controller and not that it was never there.
        QVERIFY(registry.isRegistered<corvane::AmcRevenueReportController>());
        corvane::LogoutCleanup::run(registry);
        QVERIFY(!registry.isRegistered<corvane::AmcRevenueReportController>());
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the generated .moc file has to be included below,
// after the class definition.
VELKORA_TEST(AmcRevenueReportControllerTest)
#include "tst_amc_revenue_report_controller.moc"
