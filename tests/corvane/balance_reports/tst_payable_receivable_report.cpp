// The payable and receivable reports against the API double: the request bodies, each kind of
// answer, paging with failures of a further page, a search typed during a load, totals and
// card amounts rounded to the paisa from the exact decimal, and the screen (a preset reloads,
// a card opens the party's ledger, the total card hidden while there is nothing).
#include "support/test_registry.h"

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/utils/helper/date_preset_helper.h"
#include "corvane/widget/screen/account/widgets/generic_account_mobile_card.h"
#include "corvane/widget/screen/report/controllers/payable_receivable_report_controller.h"
#include "corvane/widget/screen/report/ui/payable_receivable_report_screen.h"
#include "support/fake_answer.h"
#include "support/run_task.h"

#include <QTest>

using corvane::PayableReceivableReportController;
using corvane::PayableReceivableReportData;
using corvane::PayableReceivableReportScreen;
using corvane::ReportBalanceType;

namespace {

// One page of the report as the server sends it: three rows with ids number * 10 to number * 10 +
// 2, so page(2, 3) holds "Party 20" to "Party 22" and says there are 3 pages. The page's own
// number shows only in the rows. The total goes in unquoted, as a JSON number with just the digits
// given.
QByteArray page(int number, int totalPages, const char* total = "1250.5") {
    QByteArray rows;
    for (int i = 0; i < 3; ++i) {
        if (i)
            rows += ',';
        rows += QStringLiteral(R"({"id":%1,"name":"Party %1","receivable_amount":10})")
                    .arg(number * 10 + i)
                    .toUtf8();
    }
    return QStringLiteral(R"({"status":1,"total_page":%1,"total_receivable":%2,"data":[%3]})")
        .arg(totalPages)
        .arg(QString::fromLatin1(total), QString::fromUtf8(rows))
        .toUtf8();
}

// Both endpoints have a good answer before the controller exists, so a test only replaces the one
// it wants to differ. c is declared last and so is released first, while the API double and the
// window are still there.
struct Fixture {
    hometest::ApiEnvironment env;
    hometest::AppWindow window;
    std::shared_ptr<PayableReceivableReportController> c;

    explicit Fixture(ReportBalanceType type = ReportBalanceType::receivable) {
        env.answer(QStringLiteral("receivable_report"), page(1, 1));
        env.answer(QStringLiteral("payable_report"),
                   R"({"status":1,"total_payable":99.5,"data":[{"id":1,"name":"Supplier"}]})");
        c = std::make_shared<PayableReceivableReportController>(type);
    }
    // Counts by endpoint and not by sender: requests that a screen's own controller makes for the
    // same report are included, which the screen tests rely on.
    [[nodiscard]] QList<testsupport::RecordedRequest> loads() const {
        return env.requestsTo(PayableReceivableReportController::endpointOf(c->balanceType));
    }
};

} // namespace

class PayableReceivableReportTest : public QObject {
    Q_OBJECT

private slots:
    // The keys are compared as a whole list, so an extra field would fail too. Clearing the range
    // drops both dates and leaves the search in the body.
    void requestBodies() {
        Fixture f;
        testsupport::runTask(f.c->forceRefreshOnOpen());
        QCOMPARE(hometest::keysOf(f.loads().last()), QStringList{"page"});
        f.c->search(QStringLiteral(" Ravi"));
        f.env.clock.advance(500);
        // Both conditions are needed: isLoading is still false before the second request starts,
        // and the count is already 2 while its answer is on the way.
        hometest::spinUntil([&f] { return f.loads().size() == 2 && !f.c->isLoading.get(); });
        // valueOf gives the JSON text, so a string comes with its quotes; the blank typed before
        // the name is sent as it is.
        QCOMPARE(hometest::valueOf(f.loads().last(), "search"), QStringLiteral("\" Ravi\""));
        testsupport::runTask(f.c->setCustomRange(QDate(2024, 2, 1), QDate(2024, 2, 29)));
        QCOMPARE(hometest::keysOf(f.loads().last()),
                 (QStringList{"page", "search", "start_date", "end_date"}));
        QCOMPARE(hometest::valueOf(f.loads().last(), "end_date"), QStringLiteral("\"2024-02-29\""));
        testsupport::runTask(f.c->clearDateFilter());
        QCOMPARE(hometest::keysOf(f.loads().last()), (QStringList{"page", "search"}));
    }

    void answers_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("http");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("total");
        QTest::newRow("status 1") << page(1, 1) << 200 << 3 << "1250.50";
        QTest::newRow("status true")
            << page(1, 1).replace(R"("status":1)", R"("status":true)") << 200 << 3 << "1250.50";
        QTest::newRow("status text")
            << page(1, 1).replace(R"("status":1)", R"("status":"1")") << 200 << 3 << "1250.50";
        // A missing total is shown as zero and does not cost the page its rows.
        QTest::newRow("total absent")
            << QByteArray(R"({"status":1,"data":[{"id":1}]})") << 200 << 1 << "0.00";
        // 1250.005 has no exact binary value, so the total must be rounded from its decimal digits
        // to come out as 1250.01 without depending on how a double falls.
        QTest::newRow("half a paisa rounds away from zero")
            << page(1, 1, "1250.005") << 200 << 3 << "1250.01";
        // The status decides before the data: the one row sent along is not shown.
        QTest::newRow("status 0") << QByteArray(R"({"status":0,"data":[{"id":1}]})") << 200 << 0
                                  << "0.00";
        // The body is a good page, so only the HTTP code can make this load fail.
        QTest::newRow("HTTP 500") << page(1, 1) << 500 << 0 << "0.00";
    }
    // The first load fills the list with 3 rows and 1250.50, so a failing second answer has to
    // clear them: 0 rows and 0.00 cannot come from a list that was empty all along. No row of the
    // table, failures included, may show a toast.
    void answers() {
        QFETCH(QByteArray, answer);
        QFETCH(int, http);
        QFETCH(int, rows);
        QFETCH(QString, total);
        Fixture f;
        testsupport::runTask(f.c->forceRefreshOnOpen());
        f.env.answer(QStringLiteral("receivable_report"), answer, http);
        testsupport::runTask(f.c->fetchReport(true));
        QCOMPARE(f.c->reportList.size(), rows);
        QCOMPARE(f.c->totalAmount.get(), total);
        QVERIFY(!f.c->isLoading.get());
        QCOMPARE(f.window.toast(), QString());
    }

    void transportFailureEmptiesThePage() {
        Fixture f;
        testsupport::runTask(f.c->forceRefreshOnOpen());
        // Points the app at a local port where no server is expected, so the connection itself
        // fails and there is no HTTP answer. It is a named local, so it lives until the test ends
        // and covers the load below.
        platform::config::AppConfig::ScopedOverride closed(QStringLiteral("http://127.0.0.1:1"));
        testsupport::runTask(f.c->fetchReport(true));
        QCOMPARE(f.c->reportList.size(), 0);
        QCOMPARE(f.c->totalAmount.get(), QStringLiteral("0.00"));
        QVERIFY(!f.c->hasMore.get());
    }

    void paging_data() {
        // A key for the branches in paging(), not a server text; empty means that page 2 arrives
        // well.
        QTest::addColumn<QString>("failure");
        QTest::newRow("all pages") << "";
        QTest::newRow("page 2 HTTP 500") << "500";
        QTest::newRow("page 2 status 0") << "status";
        QTest::newRow("page 2 unreadable") << "text";
    }
    // A failed further page keeps the 3 rows already shown, unlike a failed reload, and ends the
    // paging until the next reload. With all pages good the list grows 3, 6, 9 and stops at page 3
    // of 3.
    void paging() {
        QFETCH(QString, failure);
        Fixture f;
        f.env.answer(QStringLiteral("receivable_report"), page(1, 3));
        testsupport::runTask(f.c->forceRefreshOnOpen());
        QVERIFY(f.c->hasMore.get());
        if (failure == u"500")
            f.env.answer(QStringLiteral("receivable_report"), page(2, 3), 500);
        else if (failure == u"status")
            f.env.answer(QStringLiteral("receivable_report"), R"({"status":0})");
        else if (failure == u"text")
            f.env.server.setAnswer(QStringLiteral("/api/receivable_report"),
                                   testsupport::FakeAnswer::raw("oops", "text/plain"));
        else
            f.env.answer(QStringLiteral("receivable_report"), page(2, 3));
        testsupport::runTask(f.c->loadMore());
        QCOMPARE(hometest::valueOf(f.loads().last(), "page"), QStringLiteral("2"));
        if (!failure.isEmpty()) {
            QCOMPARE(f.c->reportList.size(), 3);
            QVERIFY(!f.c->hasMore.get());
            // With hasMore false this sends nothing, so the count stays at 2: the opening load and
            // the failed page 2.
            testsupport::runTask(f.c->loadMore());
            QCOMPARE(f.loads().size(), 2);
            // A reload starts again at page 1.
            f.env.answer(QStringLiteral("receivable_report"), page(1, 3));
            testsupport::runTask(f.c->fetchReport(true));
            QCOMPARE(hometest::valueOf(f.loads().last(), "page"), QStringLiteral("1"));
            QVERIFY(f.c->hasMore.get());
            return;
        }
        QCOMPARE(f.c->reportList.size(), 6);
        f.env.answer(QStringLiteral("receivable_report"), page(3, 3));
        testsupport::runTask(f.c->loadMore());
        QCOMPARE(f.c->reportList.size(), 9);
        QVERIFY(!f.c->hasMore.get());
        testsupport::runTask(f.c->loadMore());
        QCOMPARE(f.loads().size(), 3);
    }

    // The search comes while the first load has no answer yet. It must not be lost: a second
    // request follows, and its rows replace the first ones.
    void aSearchTypedDuringALoadIsShown() {
        Fixture f;
        f.env.server.setAnswer(QStringLiteral("/api/receivable_report"),
                               testsupport::FakeAnswer::json(page(1, 1)).heldBack());
        auto first = f.c->fetchReport(true);
        QVERIFY(f.env.server.waitForHeld(QStringLiteral("/api/receivable_report"), 1));
        f.c->search(QStringLiteral("Party 2"));
        f.env.clock.advance(500);
        // Changed before the release, because the second request may go out as soon as the first
        // load ends. Its first row is "Party 20", where the first load was set up with "Party 10".
        f.env.answer(QStringLiteral("receivable_report"), page(2, 1));
        f.env.server.releaseHeld(QStringLiteral("/api/receivable_report"));
        testsupport::runTask(std::move(first));
        hometest::spinUntil([&f] { return f.loads().size() == 2 && !f.c->isLoading.get(); });
        QCOMPARE(f.loads().size(), 2);
        QCOMPARE(f.c->reportList.at(0).name, QStringLiteral("Party 20"));
    }

    void cards_data() {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("footer");
        // An empty object still makes a card: a dash for the name, zero amounts, and no subtitle
        // or footer.
        QTest::newRow("everything absent")
            << QByteArray("{}") << "-"
            << "" << QStringList{"0.00", "0.00", "0.00", "₹0.00"} << "";
        // 0.105 lies half way between two paise and shows as ₹0.11; only the last column carries
        // the rupee sign.
        QTest::newRow("full with paise")
            << QByteArray(R"({"name":"Ravi","mobile":"98","group_name":"Debtors",)"
                          R"("opening_balance":10.5,"debit_amount":2,"credit_amount":0.1,)"
                          R"("receivable_amount":0.105,"last_transaction_date":"2024-02-01"})")
            << "Ravi"
            << "Mobile: 98\nGroup: Debtors" << QStringList{"10.50", "2.00", "0.10", "₹0.11"}
            << "Last Txn: 2024-02-01";
        // An empty mobile is treated like a missing one: no "Mobile:" line and no line break
        // before the group.
        QTest::newRow("group only")
            << QByteArray(R"({"name":"A","mobile":"","group_name":"G"})") << "A"
            << "Group: G" << QStringList{"0.00", "0.00", "0.00", "₹0.00"} << "";
    }
    void cards() {
        QFETCH(QByteArray, row);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        QFETCH(QStringList, values);
        QFETCH(QString, footer);
        const auto data = PayableReceivableReportData::fromJson(
            platform::json::tryParseJson(row.toStdString())->as_object());
        const corvane::AccountCardOptions options =
            PayableReceivableReportScreen::cardOptions(ReportBalanceType::receivable, data);
        QCOMPARE(options.title, title);
        QCOMPARE(options.subtitle, subtitle);
        QStringList shown;
        for (const auto& [label, value] : options.columns)
            shown << value;
        QCOMPARE(shown, values);
        QCOMPARE(options.columns.last().first, QStringLiteral("Receivable Amount"));
        QCOMPARE(options.footerTag, footer);
        QCOMPARE(options.typeText, QStringLiteral("Receivable"));
    }

    void screenPresetReloadsAndCardOpensTheLedger() {
        Fixture f;
        QList<platform::nav::RouteEntry> routes = f.window.navigator.routes();
        platform::nav::RouteEntry ledger;
        ledger.name = QStringLiteral("/personalLedger");
        ledger.page = [](const platform::nav::RouteSettings&) { return new QLabel("ledger"); };
        routes.append(ledger);
        f.window.navigator.setRoutes(routes);
        f.window.navigator.push(
            [](const auto&) {
                return new PayableReceivableReportScreen(ReportBalanceType::receivable);
            },
            QStringLiteral("/receivableReport"));
        f.window.window.resize(600, 900);
        f.window.window.show();
        auto* screen =
            qobject_cast<PayableReceivableReportScreen*>(f.window.navigator.currentPage());
        QVERIFY(screen);
        auto* c = screen->controller();
        hometest::spinUntil([&f, c] { return !f.loads().isEmpty() && !c->isLoading.get(); });
        QVERIFY(screen->totalCard() != nullptr);
        // The count is taken here because the test does not fix how many loads the opening makes;
        // the preset must add one to it.
        const qsizetype before = f.loads().size();
        QVERIFY(c->applyPreset(corvane::DatePresetHelper::kLast7Days));
        hometest::spinUntil([&f, before] { return f.loads().size() == before + 1; });
        // A fixed date, so the preset has to count back from the test's day and not from the real
        // one.
        QCOMPARE(hometest::valueOf(f.loads().last(), "start_date"),
                 QStringLiteral("\"2024-02-24\""));
        hometest::spinUntil(
            [&] { return !screen->findChildren<corvane::GenericAccountMobileCard*>().isEmpty(); });
        auto* card = screen->findChildren<corvane::GenericAccountMobileCard*>().first();
        QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(20, 20));
        hometest::spinUntil(
            [&f] { return f.window.navigator.currentRoute() == "/personalLedger"; });
        const QVariantMap arguments = f.window.navigator.arguments().toMap();
        // The first card is row 0 of page 1, so its id is 1 * 10 + 0 = 10.
        QCOMPARE(arguments.value(QStringLiteral("accountId")).toLongLong(), 10);
        QCOMPARE(arguments.value(QStringLiteral("accountName")).toString(),
                 QStringLiteral("Party 10"));
    }

    void emptyAnswerHidesTheTotal() {
        Fixture f;
        f.env.answer(QStringLiteral("receivable_report"), R"({"status":0})");
        f.window.navigator.push(
            [](const auto&) {
                return new PayableReceivableReportScreen(ReportBalanceType::receivable);
            },
            QStringLiteral("/receivableReport"));
        f.window.window.show();
        auto* screen =
            qobject_cast<PayableReceivableReportScreen*>(f.window.navigator.currentPage());
        // First the request, then the end of loading: isLoading alone could be false before the
        // load has begun.
        hometest::spinUntil([&f] { return !f.loads().isEmpty(); });
        hometest::spinUntil([screen] { return !screen->controller()->isLoading.get(); });
        // With nothing to show, totalCard() gives null, so there is no card that merely reads
        // 0.00.
        QVERIFY(screen->totalCard() == nullptr);
        QCOMPARE(screen->list()->shown(), corvane::PagedListView::Shown::Empty);
    }
};

VELKORA_TEST(PayableReceivableReportTest)
#include "tst_payable_receivable_report.moc"
