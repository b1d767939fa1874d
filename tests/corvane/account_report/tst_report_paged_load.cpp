// The shared paging of the reports against the API double with held answers: the newest
// first page wins in either order of answers, an older generation's further page is dropped,
// one further page at a time, failures of a further page and of a first page, and the scroll
// trigger's rule.
#include "support/test_registry.h"

#include "corvane/account_report/report_fixture.h"

#include "corvane/widget/screen/account/report/report_common_widgets/report_scroll_trigger.h"

#include <QScrollBar>
#include <QTest>

using areporttest::answer;
using areporttest::kPath;
using areporttest::makeReport;
using areporttest::PresetFamily;
using areporttest::settle;
using corvane::account_report::ReportScrollTrigger;
using testsupport::FakeAnswer;

namespace {

FakeAnswer held(const QByteArray& json, int status = 200) {
    return FakeAnswer::json(json, status).heldBack();
}

// Loads page 1 of {1, 2} with `pages` pages in all.
void loadFirstPage(hometest::ApiEnvironment& env, areporttest::TestReport& report, int pages) {
    env.server.queueAnswer(kPath, FakeAnswer::json(answer({1, 2}, pages)));
    report.startFirstPage();
    QVERIFY(env.server.waitForRequestsTo(kPath, 1));
    QTRY_COMPARE(report.ids(), (QList<qint64>{1, 2}));
    QTRY_VERIFY(!report.load.list.loading.get());
}

} // namespace

class ReportPagedLoadTest : public QObject {
    Q_OBJECT
private slots:
    // A search typed while page 1 loads supersedes it: whichever answer comes first, the rows
    // and totals are those of the newest request, and loading ends with it.
    void newestFirstPageWins_data() {
        QTest::addColumn<bool>("newestAnsweredFirst");
        QTest::newRow("newest answered first") << true;
        QTest::newRow("oldest answered first") << false;
    }
    void newestFirstPageWins() {
        QFETCH(bool, newestAnsweredFirst);
        hometest::ApiEnvironment env;
        env.server.queueAnswer(kPath, held(answer({1}, 1, "10")));
        env.server.queueAnswer(kPath, held(answer({2}, 1, "20")));
        auto report = makeReport(PresetFamily::A);
        report->startFirstPage();
        QVERIFY(env.server.waitForHeld(kPath, 1));
        QVERIFY(report->load.list.loading.get());

        report->filters.onSearchChanged(QStringLiteral("b"));
        env.clock.advance(500);
        QVERIFY(env.server.waitForHeld(kPath, 2));
        QCOMPARE(hometest::textOf(env.server.requestsTo(kPath).at(1), "search"),
                 QStringLiteral("b"));

        if (newestAnsweredFirst) {
            QVERIFY(env.server.releaseNewestHeld(kPath));
            QTRY_COMPARE(report->ids(), QList<qint64>{2});
            QVERIFY(!report->load.list.loading.get());
        } else {
            QVERIFY(env.server.releaseHeld(kPath));
            QTRY_COMPARE(report->loadsEnded, 1);
            QVERIFY(report->ids().isEmpty());
            QVERIFY(report->load.list.loading.get());
        }
        QVERIFY(env.server.releaseHeld(kPath));
        QTRY_COMPARE(report->loadsEnded, 2);
        QCOMPARE(report->ids(), QList<qint64>{2});
        QCOMPARE(report->total.get(), QStringLiteral("20"));
        QVERIFY(!report->load.list.loading.get());
        QCOMPARE(report->load.shownKey(), report->filters.key());
    }

    // The same page 1 asked for again while it is on its way (a screen's own load on opening
    // and the menu's reload of that screen) sends one request; both loads end with its answer.
    // Asked for once it has come back, it is sent again.
    void theSameFirstPageOnItsWayIsSentOnce() {
        hometest::ApiEnvironment env;
        env.server.queueAnswer(kPath, held(answer({1, 2}, 1, "30")));
        auto report = makeReport(PresetFamily::A);
        report->startFirstPage();
        QVERIFY(env.server.waitForHeld(kPath, 1));
        report->startFirstPage();
        report->startFirstPage();
        settle(env.server);
        QCOMPARE(env.server.requestsTo(kPath).size(), 1);
        QVERIFY(report->load.list.loading.get());

        QVERIFY(env.server.releaseHeld(kPath));
        QTRY_COMPARE(report->loadsEnded, 3);
        QCOMPARE(report->ids(), (QList<qint64>{1, 2}));
        QCOMPARE(report->total.get(), QStringLiteral("30"));
        QVERIFY(!report->load.list.loading.get());

        env.server.queueAnswer(kPath, FakeAnswer::json(answer({3}, 1)));
        report->startFirstPage();
        QVERIFY(env.server.waitForRequestsTo(kPath, 2));
        QTRY_COMPARE(report->ids(), QList<qint64>{3});
    }

    // A further page of an older generation is never appended to the new rows.
    void oldFurtherPageDropped() {
        hometest::ApiEnvironment env;
        auto report = makeReport(PresetFamily::A);
        loadFirstPage(env, *report, 3);
        env.server.queueAnswer(kPath, held(answer({3, 4}, 3)));
        report->startMore();
        QVERIFY(env.server.waitForHeld(kPath, 1));
        QCOMPARE(hometest::textOf(env.server.requestsTo(kPath).at(1), "page"), QStringLiteral("2"));
        QVERIFY(report->load.list.loadingMore.get());

        env.server.queueAnswer(kPath, FakeAnswer::json(answer({7}, 1)));
        report->filters.setPresetToday();
        QVERIFY(env.server.waitForRequestsTo(kPath, 3));
        QTRY_COMPARE(report->ids(), QList<qint64>{7});
        QVERIFY(!report->load.list.loadingMore.get());

        QTRY_COMPARE(report->loadsEnded, 2);
        QVERIFY(env.server.releaseHeld(kPath));
        QTRY_COMPARE(report->loadsEnded, 3);
        QCOMPARE(report->ids(), QList<qint64>{7});
        QVERIFY(!report->load.list.hasMore.get());
    }

    // While page 2 loads no page 3 is asked for; pages end at the total.
    void oneFurtherPageAtATime() {
        hometest::ApiEnvironment env;
        auto report = makeReport(PresetFamily::A);
        loadFirstPage(env, *report, 3);
        env.server.queueAnswer(kPath, held(answer({3, 4}, 3)));
        report->startMore();
        QVERIFY(env.server.waitForHeld(kPath, 1));
        QVERIFY(!report->load.canLoadMore());
        report->startMore();
        report->startMore();
        settle(env.server);
        QCOMPARE(env.server.requestsTo(kPath).size(), 2);

        QVERIFY(env.server.releaseHeld(kPath));
        QTRY_COMPARE(report->ids(), (QList<qint64>{1, 2, 3, 4}));
        QTRY_VERIFY(!report->load.list.loadingMore.get());
        env.server.queueAnswer(kPath, FakeAnswer::json(answer({5}, 3)));
        report->startMore();
        QVERIFY(env.server.waitForRequestsTo(kPath, 3));
        QCOMPARE(hometest::textOf(env.server.requestsTo(kPath).at(2), "page"), QStringLiteral("3"));
        QTRY_COMPARE(report->ids(), (QList<qint64>{1, 2, 3, 4, 5}));
        QTRY_VERIFY(!report->load.list.loadingMore.get());
        QVERIFY(!report->load.list.hasMore.get());
        report->startMore();
        settle(env.server);
        QCOMPARE(env.server.requestsTo(kPath).size(), 3);
    }

    // A report closed and destroyed while its page is on its way: the answer that comes after
    // it is read and touches nothing of it.
    void answerAfterTheReportIsGone_data() {
        QTest::addColumn<bool>("furtherPage");
        QTest::newRow("first page") << false;
        QTest::newRow("further page") << true;
    }
    void answerAfterTheReportIsGone() {
        QFETCH(bool, furtherPage);
        hometest::ApiEnvironment env;
        auto report = makeReport(PresetFamily::A);
        if (furtherPage) {
            loadFirstPage(env, *report, 3);
            env.server.queueAnswer(kPath, held(answer({3, 4}, 3)));
            report->startMore();
        } else {
            env.server.queueAnswer(kPath, held(answer({1, 2}, 3)));
            report->startFirstPage();
        }
        QVERIFY(env.server.waitForHeld(kPath, 1));
        report->close();
        report.reset();
        QVERIFY(env.server.releaseHeld(kPath));
        QTRY_VERIFY(areporttest::answersRead());
    }

    // No further page is asked for while page 1 loads.
    void noFurtherPageDuringFirstPage() {
        hometest::ApiEnvironment env;
        auto report = makeReport(PresetFamily::A);
        env.server.queueAnswer(kPath, held(answer({1}, 3)));
        report->startFirstPage();
        QVERIFY(env.server.waitForHeld(kPath, 1));
        report->startMore();
        settle(env.server);
        QCOMPARE(env.server.requestsTo(kPath).size(), 1);
        QVERIFY(env.server.releaseHeld(kPath));
        QTRY_COMPARE(report->loadsEnded, 1);
        QTRY_VERIFY(report->load.canLoadMore());
    }

    // A failed further page (refusal, server error) keeps the rows and stops paging until the
    // next page 1.
    void failedFurtherPage_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::newRow("status 0") << QByteArray(R"({"status":0,"message":"no"})") << 200;
        QTest::newRow("HTTP 500") << QByteArray(R"({"status":1})") << 500;
        QTest::newRow("not JSON") << QByteArray("<html>") << 200;
    }
    void failedFurtherPage() {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        hometest::ApiEnvironment env;
        auto report = makeReport(PresetFamily::A);
        loadFirstPage(env, *report, 3);
        env.server.queueAnswer(kPath, FakeAnswer::json(body, status));
        report->startMore();
        QVERIFY(env.server.waitForRequestsTo(kPath, 2));
        QTRY_VERIFY(!report->load.list.loadingMore.get());
        QCOMPARE(report->ids(), (QList<qint64>{1, 2}));
        QCOMPARE(report->total.get(), QStringLiteral("10"));
        QVERIFY(!report->load.list.hasMore.get());
        report->startMore();
        settle(env.server);
        QCOMPARE(env.server.requestsTo(kPath).size(), 2);

        env.server.queueAnswer(kPath, FakeAnswer::json(answer({1, 2}, 3)));
        report->startFirstPage();
        QVERIFY(env.server.waitForRequestsTo(kPath, 3));
        QTRY_VERIFY(report->load.canLoadMore());
    }

    // A failed page 1 for other filters than those shown clears rows and totals; for the same
    // filters the report chooses (here: keep them).
    void failedFirstPage_data() {
        QTest::addColumn<bool>("otherFilters");
        QTest::addColumn<bool>("rowsKept");
        QTest::newRow("other filters") << true << false;
        QTest::newRow("same filters") << false << true;
    }
    void failedFirstPage() {
        QFETCH(bool, otherFilters);
        QFETCH(bool, rowsKept);
        hometest::ApiEnvironment env;
        auto report = makeReport(PresetFamily::B, false);
        loadFirstPage(env, *report, 3);
        env.server.queueAnswer(kPath, FakeAnswer::json(R"({"status":0})"));
        if (otherFilters)
            report->filters.setPresetLastMonth();
        else
            report->startFirstPage();
        QVERIFY(env.server.waitForRequestsTo(kPath, 2));
        QTRY_COMPARE(report->loadsEnded, 2);
        QCOMPARE(report->ids().isEmpty(), !rowsKept);
        QCOMPARE(report->total.get(), rowsKept ? QStringLiteral("10") : QStringLiteral("0"));
        QVERIFY(!report->load.list.loading.get());
        QVERIFY(!report->load.canLoadMore());
    }

    void scrollRule_data() {
        QTest::addColumn<int>("maxExtent");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("loads");
        QTest::newRow("near the end") << 1000 << 800 << true;
        QTest::newRow("exactly 300 before the end") << 1000 << 700 << true;
        QTest::newRow("301 before the end") << 1000 << 699 << false;
        QTest::newRow("far") << 5000 << 100 << false;
        QTest::newRow("past the end") << 1000 << 1200 << true;
        QTest::newRow("cannot scroll") << 0 << 0 << true;
        QTest::newRow("negative extent") << -40 << 0 << true;
    }
    void scrollRule() {
        QFETCH(int, maxExtent);
        QFETCH(int, position);
        QFETCH(bool, loads);
        QCOMPARE(ReportScrollTrigger::shouldLoadMore(maxExtent, position), loads);
    }

    // The trigger on a scroll bar: every position or range change that meets the rule asks.
    void scrollBarTrigger() {
        QScrollBar bar(Qt::Vertical);
        bar.setRange(0, 5000);
        int asked = 0;
        ReportScrollTrigger::attach(&bar, [&asked] { ++asked; });
        bar.setValue(100);
        QCOMPARE(asked, 0);
        bar.setValue(4800);
        QCOMPARE(asked, 1);
        bar.setValue(0);
        bar.setRange(0, 0);
        QCOMPARE(asked, 2);
    }
};

VELKORA_TEST(ReportPagedLoadTest)
#include "tst_report_paged_load.moc"
