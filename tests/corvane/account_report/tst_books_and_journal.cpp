// The cash book, bank book and journal controllers against the API double (endpoint, body,
// paging, failures, totals) and what their rows and the journal's dialog show, exact to the
// paisa.
#include "support/test_registry.h"

#include "corvane/account_report/book_fixtures.h"
#include "corvane/account_report/report_fixture.h"
#include "corvane/account_report/report_test_helpers.h"

#include "corvane/pages/app_pages.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/report_force_refresh_helper.h"
#include "corvane/widget/screen/account/report/cash_bank_report/cash_bank_report_controller.h"
#include "corvane/widget/screen/account/report/cash_bank_report/cash_bank_report_rows.h"
#include "corvane/widget/screen/account/report/journal_report/journal_report_controller.h"
#include "corvane/widget/screen/account/report/journal_report/journal_report_rows.h"
#include "corvane/widget/screen/account/report/journal_report/journal_report_screen.h"
#include "corvane/widget/screen/account/widgets/accounting_stat_cards.h"
#include "support/run_task.h"

#include <QLabel>
#include <QTest>

using areporttest::bodyAt;
using areporttest::settled;
using corvane::CashBankReportController;
using corvane::CashBankReportRows;
using corvane::JournalReportController;
using corvane::JournalReportRows;
using testsupport::FakeAnswer;

namespace {

// The shown tests that call this wait for a first request without asking for a load, so
// initialize() is what sets page 1 going. Set the answer on the environment before calling it, or
// that first request meets no prepared answer. The caller must hold the returned pointer for as
// long as the test reads the controller.
std::shared_ptr<CashBankReportController> book(const QString& type) {
    auto c = std::make_shared<CashBankReportController>(type);
    c->initialize();
    return c;
}

// The search goes through the whole tree below root, not just its direct children, and leaves out
// root itself even if it is a label. Callers only test for a text being in the list, so they don't
// depend on the order of the labels.
QStringList labelsOf(QWidget* root) {
    QStringList out;
    for (auto* label : root->findChildren<QLabel*>())
        out.append(label->text());
    return out;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot with a matching _data slot once per row.
// Each run that talks to the API double builds its own ApiEnvironment, so request indices start at
// 0 and queued answers never reach the next row. The exception is the Registry in
// menuRefreshReloads, which is reached through a shared instance. Column names and types in a
// _data slot must match the QFETCH lines of its test.
class BooksAndJournalTest : public QObject {
    Q_OBJECT
private slots:
    // The book's start loads page 1 from its endpoint; page 2 of an unfiltered book sends only
    // the page; filters go inside "filter", the search as typed.
    void bookRequests_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("endpoint");
        QTest::newRow("cash") << "cash"
                              << "cash_report";
        // "other" is neither "cash" nor "bank", yet must give the bank endpoint: the cash book is
        // the special case and the bank book the fallback.
        QTest::newRow("any other type") << "other"
                                        << "bank_report";
    }
    void bookRequests() {
        QFETCH(QString, type);
        QFETCH(QString, endpoint);
        hometest::ApiEnvironment env;
        // The clock is fixed before the controller exists, so the date preset further down gives
        // the same range on whatever day the test runs.
        env.clock.setDateTime(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        // Both loads get this same two-row page. Its "3" pages in total leave room for loadMore()
        // to send page 2; with a total of 1 the request at index 1 would never be sent.
        env.server.setAnswer(QStringLiteral("/api/") + endpoint,
                             FakeAnswer::json(booktest::cashPage(2, 1, "3")));
        auto c = book(type);
        QCOMPARE(c->endpoint(), endpoint);
        QVERIFY(settled(env, endpoint, 1));
        // The count of requests says only what the server received. This waits, with the event
        // loop running, until the two rows are in the list, so that loadMore() starts from a
        // finished page 1.
        QTRY_COMPARE(c->load.list.items.size(), 2);
        QCOMPARE(bodyAt(env, endpoint, 0), QStringLiteral(R"({"page":1})"));
        testsupport::runTask(c->loadMore());
        QCOMPARE(bodyAt(env, endpoint, 1), QStringLiteral(R"({"page":2})"));

        // Two spaces are the hard case for "as typed": a trimmed search would be empty, and the
        // body would lose its filter. The test clock is moved on by 500 before the request is
        // awaited, a step the preset below does without. A changed filter also starts again at
        // page 1, although page 2 was loaded last.
        c->filters.onSearchChanged(QStringLiteral("  "));
        env.clock.advance(500);
        QVERIFY(settled(env, endpoint, 3));
        QCOMPARE(bodyAt(env, endpoint, 2),
                 QStringLiteral(R"({"page":1,"filter":{"search":"  "}})"));
        // The seven days include today: 15 March less six days is 9 March. The search set before
        // stays in the filter, so the two conditions are combined rather than the newer replacing
        // the older.
        c->filters.setPresetLast7Days();
        QVERIFY(settled(env, endpoint, 4));
        QCOMPARE(bodyAt(env, endpoint, 3),
                 QStringLiteral(R"({"page":1,"filter":{"search":"  ","start_date":"2024-03-09",)"
                                R"("end_date":"2024-03-15"}})"));
    }

    void journalRequests() {
        hometest::ApiEnvironment env;
        env.clock.setDateTime(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        const QString endpoint = QStringLiteral("journal_report");
        env.answer(endpoint, booktest::kJournalPage);
        auto c = std::make_shared<JournalReportController>();
        c->initialize();
        // initialize() and this fetch together must lead to one request: the next settled() call
        // expects exactly two in all, the second being the one the filters cause.
        testsupport::runTask(c->fetchReport(true));
        QCOMPARE(bodyAt(env, endpoint, 0), QStringLiteral(R"({"page":1})"));
        // Setting the text directly must send nothing by itself; the preset after it sends the one
        // request that carries both. Were the text to cause its own request, settled() would find
        // three instead of two. Unlike the books, the journal puts search and dates at the top
        // level of the body, with no "filter" object. The trailing space is kept here too.
        c->filters.searchText->set(QStringLiteral("rent "));
        c->filters.setPresetToday();
        QVERIFY(settled(env, endpoint, 2));
        QCOMPARE(bodyAt(env, endpoint, 1),
                 QStringLiteral(R"({"page":1,"search":"rent ","start_date":"2024-03-15",)"
                                R"("end_date":"2024-03-15"})"));
    }

    // Paging ends at "total_page" (1 when missing).
    void bookPaging_data() {
        QTest::addColumn<QString>("totalPage"); // "" : missing
        QTest::addColumn<int>("pages");
        QTest::newRow("no total") << "" << 1;
        QTest::newRow("three") << "3" << 3;
    }
    void bookPaging() {
        QFETCH(QString, totalPage);
        QFETCH(int, pages);
        hometest::ApiEnvironment env;
        // Owns the characters that constData() points to in the call below. The empty string of
        // the "no total" row is turned into a null pointer, which stands for leaving the field
        // out, not for sending an empty one.
        const QByteArray tp = totalPage.toLatin1();
        env.answer(QStringLiteral("cash_report"),
                   booktest::cashPage(10, 1, totalPage.isEmpty() ? nullptr : tp.constData()));
        auto c = book(QStringLiteral("cash"));
        QVERIFY(settled(env, QStringLiteral("cash_report"), 1));
        QTRY_COMPARE(c->load.list.items.size(), 10);
        // Five calls are more than either row can use. With three pages, the first two load pages
        // 2 and 3 and the other three send nothing: 3 requests and 30 rows. Without a total all
        // five send nothing: 1 request and 10 rows. The same answer serves every page, so the
        // repeated rows must be appended and not merged.
        for (int i = 0; i < 5; ++i)
            testsupport::runTask(c->loadMore());
        QCOMPARE(env.requestsTo(QStringLiteral("cash_report")).size(), pages);
        QCOMPARE(c->load.list.items.size(), 10 * pages);
    }

    // A refusal on page 1 empties the book (totals "0", no summary, the empty text by filter);
    // on page 2 it keeps the rows and stops paging.
    void bookRefusals() {
        hometest::ApiEnvironment env;
        const QString path = QStringLiteral("/api/cash_report");
        // Queued answers are used up in order: page 1 gets the ten rows and page 2 the refusal.
        // The total of "3" pages is needed, as otherwise loadMore() would stop before it ever met
        // the refusal.
        env.server.queueAnswer(path, FakeAnswer::json(booktest::cashPage(10, 1, "3")));
        env.server.queueAnswer(path, FakeAnswer::json(R"({"status":0})"));
        auto c = book(QStringLiteral("cash"));
        QVERIFY(settled(env, QStringLiteral("cash_report"), 1));
        // Waiting for the total, not just for the request, makes sure that page 1 has been applied
        // before the next page is asked for.
        QTRY_COMPARE(c->totalAmount.get(), QStringLiteral("1505.0"));
        testsupport::runTask(c->loadMore());
        QCOMPARE(c->load.list.items.size(), 10);
        // The first answer promised three pages, so it is the refusal that ends paging here and
        // not the page count.
        QVERIFY(!c->load.canLoadMore());
        QVERIFY(!c->summaryHidden());

        env.server.queueAnswer(path, FakeAnswer::json(R"({"status":0})"));
        // Passing through page 1 again is what turns the same refusal from "keep the rows" into
        // "empty the book". The totals go back to the text "0" and the summary hides; compare
        // bookTotals, where "0.0" with no rows keeps it in view.
        testsupport::runTask(c->fetchReport(true));
        QVERIFY(c->load.list.items.isEmpty());
        QCOMPARE(c->totalAmount.get(), QStringLiteral("0"));
        QCOMPARE(c->totalReceipted.get(), QStringLiteral("0"));
        QCOMPARE(c->totalPayment.get(), QStringLiteral("0"));
        QVERIFY(c->summaryHidden());
        QCOMPARE(c->emptyText(), QStringLiteral("No Data Found"));
        // The two empty texts differ only in the case of the last word, so the comparison must
        // stay case-sensitive. The text follows the filter at once, without a new load.
        c->filters.searchText->set(QStringLiteral("x"));
        QCOMPARE(c->emptyText(), QStringLiteral("No Data found"));
    }

    // Totals keep the number's own text: "0.00" reads as 0.0, so the summary stays with ₹0.
    void bookTotals() {
        hometest::ApiEnvironment env;
        env.answer(
            QStringLiteral("cash_report"),
            R"({"status":1,"total_amount":0.00,"total_receipted":0.00,"total_payment":0.00,"data":[]})");
        auto c = book(QStringLiteral("cash"));
        QVERIFY(settled(env, QStringLiteral("cash_report"), 1));
        QTRY_COMPARE(c->totalAmount.get(), QStringLiteral("0.0"));
        QVERIFY(!c->summaryHidden());
        // The card drops the empty fraction that the stored text keeps: "0.0" shows as "₹0". The
        // amounts in bookCards keep theirs, as in "₹1500.0".
        QCOMPARE(corvane::AccountingStatCards::statValueText(c->totalAmount.get()),
                 QStringLiteral("₹0"));
    }

    void bookCards_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("bank");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<QString>("amount");
        // Red is expected only for the payment voucher. Receipts are green, and so are rows
        // without a type, which makes green the fallback. The type text and the amount share the
        // colour.
        const QRgb red = corvane::Shades::alertRed;
        const QRgb green = corvane::Shades::green600;
        // With both accounts named, the opposite one is the title and the cash or bank account the
        // subtitle. The amount keeps the kind of number it was sent as: 1500.00 is read as a
        // decimal and shows "₹1500.0", while the whole 1500 in the next row shows "₹1500".
        QTest::newRow("payment voucher")
            << R"({"payment_receipt_type":"Payment Voucher","amount":1500.00,"remark":"Rent",
                  "opposite_account_detail":{"name":"Landlord"},
                  "cash_bank_account_detail":{"name":"Cash"}})"
            << false << "Landlord"
            << "Cash"
            << "Rent"
            << "Payment Voucher" << red << "₹1500.0";
        // A remark of "-" counts as none, so the detail is empty. The missing cash account shows
        // as "-" in the subtitle, because the title is already taken by the opposite account.
        QTest::newRow("receipt, whole amount")
            << R"({"payment_receipt_type":"Receipt","amount":1500,"remark":"-",
                  "opposite_account_detail":{"name":"Ravi"}})"
            << false << "Ravi"
            << "-"
            << ""
            << "Receipt" << green << "₹1500";
        // An opposite name of "-" is treated like a missing one: the cash or bank account moves up
        // to the title, and the subtitle is then left empty so the name isn't shown twice. A
        // missing type shows "-" and a missing amount "₹0".
        QTest::newRow("missing type and amount, opposite named -")
            << R"({"opposite_account_detail":{"name":"-"},"cash_bank_account_detail":{"name":"HDFC"}})"
            << false << "HDFC"
            << ""
            << ""
            << "-" << green << "₹0";
        QTest::newRow("no accounts") << R"({})" << false << "-"
                                     << ""
                                     << ""
                                     << "-" << green << "₹0";
        // The cheque line follows the remark on a line of its own, with the date in brackets. It
        // depends on the bank flag, not on the data alone: the next row has a cheque number too,
        // but with the flag false its detail stays empty.
        QTest::newRow("bank cheque with date")
            << R"({"payment_receipt_type":"Receipt","amount":99.5,"remark":"Advance",
                  "check_dd_number":"004512","check_dd_date":"2024-03-02",
                  "cash_bank_account_detail":{"name":"HDFC"}})"
            << true << "HDFC"
            << ""
            << "Advance\nCheque/DD: 004512 (2024-03-02)"
            << "Receipt" << green << "₹99.5";
        QTest::newRow("cash book shows no cheque")
            << R"({"check_dd_number":"004512"})" << false << "-"
            << ""
            << ""
            << "-" << green << "₹0";
    }
    void bookCards() {
        QFETCH(QString, json);
        QFETCH(bool, bank);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        QFETCH(QString, detail);
        QFETCH(QString, type);
        QFETCH(QRgb, colour);
        QFETCH(QString, amount);
        const QByteArray utf8 = json.toUtf8();
        const corvane::CashBankReportData row = booktest::cashRow(utf8.constData());
        const corvane::AccountCardOptions o = CashBankReportRows::cardOptions(row, bank);
        QVERIFY(o.useEntryLayout);
        QCOMPARE(o.title, title);
        QCOMPARE(o.subtitle, subtitle);
        QCOMPARE(o.detail, detail);
        QCOMPARE(o.typeText, type);
        QCOMPARE(o.typeColor->rgba(), colour);
        QCOMPARE(o.amountColor->rgba(), colour);
        // amountText is optional; a missing one becomes an empty string here, so the row fails
        // with a readable comparison instead of reading an empty optional.
        QCOMPARE(o.amountText.value_or(QString()), amount);
        QVERIFY(!CashBankReportRows::hasPdf(row));
    }

    // A voucher balances below 0.01; amounts are rounded to the paisa on the decimal value.
    void journalBalance_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("debit");
        QTest::addColumn<QString>("difference");
        // 100.004 rounds to 100.00, so the difference is 0.00 and the voucher balances even though
        // the raw numbers differ.
        QTest::newRow("a fraction of a paisa") << R"({"total_debit":100.004,"total_credit":100})"
                                               << "Balanced"
                                               << "₹100.00"
                                               << "₹0.00";
        QTest::newRow("half a rupee") << R"({"total_debit":1000,"total_credit":999.5})"
                                      << "Mismatch"
                                      << "₹1000.00"
                                      << "₹0.50";
        // The balance is judged on rounded amounts: the raw difference of 0.005 is below 0.01, yet
        // a mismatch is expected, since 0.105 becomes 0.11 and leaves 0.01. Rounding has to work
        // on the decimal text of the number, because the nearest binary double to 0.105 lies
        // slightly below it and would round to 0.10.
        QTest::newRow("half a paisa up") << R"({"total_debit":0.105,"total_credit":0.1})"
                                         << "Mismatch"
                                         << "₹0.11"
                                         << "₹0.01";
        QTest::newRow("missing amounts") << R"({})"
                                         << "Balanced"
                                         << "₹0.00"
                                         << "₹0.00";
    }
    void journalBalance() {
        QFETCH(QString, json);
        QFETCH(QString, badge);
        QFETCH(QString, debit);
        QFETCH(QString, difference);
        const QByteArray utf8 = json.toUtf8();
        const corvane::AccountCardOptions o =
            JournalReportRows::cardOptions(booktest::journalRow(utf8.constData()));
        QCOMPARE(o.badgeText, badge);
        QCOMPARE(o.badgeColor->rgba(), badge == u"Balanced" ? corvane::Shades::materialGreen
                                                            : corvane::Shades::materialRed);
        // A failed QCOMPARE leaves the test function, so this check also guards the at() calls
        // below against an index out of range.
        QCOMPARE(o.columns.size(), 3);
        QCOMPARE(o.columns.at(0).second, debit);
        QCOMPARE(o.columns.at(2), qMakePair(QStringLiteral("Difference"), difference));
    }

    // The period's totals with two decimals (half a paisa away from zero) and their difference.
    void journalTotals_data() {
        QTest::addColumn<QString>("debit");
        QTest::addColumn<QString>("credit");
        QTest::addColumn<QString>("storedDebit");
        QTest::addColumn<QString>("difference");
        QTest::newRow("difference") << "500"
                                    << "200"
                                    << "500.00"
                                    << "300.00";
        // The same value written as 200.5 and 200.50 must give a zero difference, and the stored
        // text always gets its two decimals whatever form was sent.
        QTest::newRow("equal") << "200.5"
                               << "200.50"
                               << "200.50"
                               << "0.00";
        // 1000.005 is stored as 1000.01, and the difference is taken to the same two decimals:
        // 1000.01 less 1000.00 is 0.01.
        QTest::newRow("half a paisa") << "1000.005"
                                      << "1000"
                                      << "1000.01"
                                      << "0.01";
    }
    void journalTotals() {
        QFETCH(QString, debit);
        QFETCH(QString, credit);
        QFETCH(QString, storedDebit);
        QFETCH(QString, difference);
        hometest::ApiEnvironment env;
        // The placeholders stand without quotes, so the texts from the table reach the controller
        // as JSON numbers with their digits exactly as written.
        env.answer(QStringLiteral("journal_report"),
                   QStringLiteral(R"({"status":1,"total_debit":%1,"total_credit":%2,"data":[]})")
                       .arg(debit, credit)
                       .toUtf8());
        auto c = std::make_shared<JournalReportController>();
        c->initialize();
        testsupport::runTask(c->fetchReport(true));
        QCOMPARE(c->totalDebit.get(), storedDebit);
        QCOMPARE(c->periodDifference().toFixed2(), difference);
        // The list is empty in every row, and in the "equal" row the difference is zero as well;
        // totals other than zero are enough to keep the summary in view.
        QCOMPARE(c->summaryHidden(), false);
    }

    // A refused page 1 empties the journal and sets both totals to "0.00".
    void journalRefusal() {
        hometest::ApiEnvironment env;
        const QString path = QStringLiteral("/api/journal_report");
        env.server.queueAnswer(path, FakeAnswer::json(booktest::kJournalPage));
        // The body claims status 1 while the answer carries the code 500, so the refusal must be
        // recognised from the HTTP status and not from the body alone.
        env.server.queueAnswer(path, FakeAnswer::json(R"({"status":1})", 500));
        auto c = std::make_shared<JournalReportController>();
        c->initialize();
        testsupport::runTask(c->fetchReport(true));
        QCOMPARE(c->load.list.items.size(), qsizetype(2));
        testsupport::runTask(c->fetchReport(true));
        QVERIFY(c->load.list.items.isEmpty());
        // The journal resets to "0.00", in keeping with its two-decimal totals, where the books
        // reset to "0". Both forms hide the summary of their own report.
        QCOMPARE(c->totalDebit.get(), QStringLiteral("0.00"));
        QVERIFY(c->summaryHidden());
    }

    // The "Dashboard" menu's refresh reloads page 1 of the book or journal registered for the
    // route, and nothing when none is. A book the opening has just made loads page 1 on its
    // own: the menu's refresh, at once, joins that load and sends nothing more.
    void menuRefreshReloads_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<bool>("registered");
        QTest::addColumn<bool>("justOpened");
        QTest::newRow("cash book") << "/cashReport"
                                   << "cash_report" << true << false;
        QTest::newRow("bank book") << "/bankReport"
                                   << "bank_report" << true << false;
        QTest::newRow("journal") << "/journalReport"
                                 << "journal_report" << true << false;
        QTest::newRow("bank book not open") << "/bankReport"
                                            << "bank_report" << false << false;
        QTest::newRow("cash book just opened") << "/cashReport"
                                               << "cash_report" << true << true;
        QTest::newRow("bank book just opened") << "/bankReport"
                                               << "bank_report" << true << true;
    }
    void menuRefreshReloads() {
        QFETCH(QString, route);
        QFETCH(QString, endpoint);
        QFETCH(bool, registered);
        QFETCH(bool, justOpened);
        hometest::ApiEnvironment env;
        env.answer(endpoint, endpoint == u"journal_report" ? QByteArray(booktest::kJournalPage)
                                                           : booktest::cashPage(2, 1, "1"));
        (void)corvane::AppPages::routes();
        auto& registry = platform::state::Registry::instance();
        // Keeps the controller alive past the block that makes it, until the refresh has been
        // checked. The common base type lets one variable hold a journal or a book.
        std::shared_ptr<platform::state::Controller> held;
        if (registered && endpoint == u"journal_report") {
            auto journal = registry.put<JournalReportController>(
                [] { return std::make_shared<JournalReportController>(); });
            journal->filters.searchText->set(QStringLiteral("rent"));
            held = journal;
        } else if (registered) {
            // The part before the underscore is the book's type: "cash_report" gives "cash" and
            // "bank_report" gives "bank".
            const QString type = endpoint.section(u'_', 0, 0);
            // Cash and bank books are the same class, so the tag is what tells them apart in the
            // registry. The journal has a class to itself and is put there without one.
            auto c = registry.put<CashBankReportController>(
                [type] { return std::make_shared<CashBankReportController>(type); },
                CashBankReportController::tagFor(type));
            if (justOpened) {
                // The load must already be running when put() returns; otherwise the refresh would
                // have nothing to join and the check for a single request would prove nothing. The
                // early return is needed because the common check at the end expects one request
                // more.
                QVERIFY(c->load.list.loading.get());
                testsupport::runTask(corvane::ReportForceRefreshHelper::refreshByRoute(route));
                areporttest::settle(env.server);
                QCOMPARE(int(env.requestsTo(endpoint).size()), 1);
                QVERIFY(!c->load.list.loading.get());
                QCOMPARE(c->load.list.items.size(), qsizetype(2));
                return;
            }
            // The book's own first load has to be over before the refresh. If it were still on its
            // way, the refresh would join it and the count below would not go up.
            QVERIFY(settled(env, endpoint, 1));
            QTRY_VERIFY(!c->load.list.loading.get());
            // Set directly, without a request of its own, so that the word can turn up only in the
            // body the refresh sends. That shows the reload keeps the filters in force.
            c->filters.searchText->set(QStringLiteral("rent"));
            held = c;
        }
        // Taken after any first load has ended, so the check counts only what the refresh adds:
        // one for a registered report, none for the row without one.
        const int before = int(env.requestsTo(endpoint).size());
        testsupport::runTask(corvane::ReportForceRefreshHelper::refreshByRoute(route));
        areporttest::settle(env.server);
        if (registered)
            QVERIFY(env.server.waitForRequestsTo(QStringLiteral("/api/") + endpoint, before + 1));
        QCOMPARE(int(env.requestsTo(endpoint).size()), before + (registered ? 1 : 0));
        if (registered) {
            const auto& sent = env.requestsTo(endpoint).last();
            QCOMPARE(hometest::textOf(sent, "page"), QStringLiteral("1"));
            QVERIFY(hometest::jsonText(hometest::bodyOf(sent)).contains("rent"));
        }
    }

    void accountsLine_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("line");
        // At most two names are written out and the rest are counted: three names less the two
        // shown gives "+1 more".
        QTest::newRow("three")
            << R"({"items":[{"account_name":"A"},{"account_name":"B"},{"account_name":"C"}]})"
            << "Accounts: A, B +1 more";
        QTest::newRow("two") << R"({"items":[{"account_name":"A"},{"account_name":"B"}]})"
                             << "Accounts: A, B";
        // Empty and missing names are dropped before the counting. Three items with one usable
        // name give just "B", with no "+2 more" for the blanks.
        QTest::newRow("empty names skipped")
            << R"({"items":[{"account_name":""},{"account_name":"B"},{}]})"
            << "Accounts: B";
        QTest::newRow("only empty names") << R"({"items":[{"account_name":""}]})"
                                          << "";
        QTest::newRow("no items") << R"({})"
                                  << "";
    }
    void accountsLine() {
        QFETCH(QString, json);
        QFETCH(QString, line);
        // The line is optional, and the comparison below treats an absent one like an empty one,
        // so the last two rows hold for either.
        const QByteArray utf8 = json.toUtf8();
        QCOMPARE(JournalReportRows::accountsLine(booktest::journalRow(utf8.constData()))
                     .value_or(QString()),
                 line);
    }

    void dialogLines_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("debit");
        QTest::addColumn<QString>("amount");
        // Both amounts are filled in with different values, here and in the next row, so that
        // reading the wrong side would show: a debit line takes 12.5 and ignores the 3.
        QTest::newRow("Debit") << R"({"entry_type":"Debit","debit_amount":12.5,"credit_amount":3})"
                               << true << "12.50";
        QTest::newRow("credit") << R"({"entry_type":"credit","debit_amount":1,"credit_amount":7})"
                                << false << "7.00";
        // Without a type the line counts as credit. Its amount is then the missing credit_amount,
        // "0.00", and not the debit_amount of 1 that is there.
        QTest::newRow("missing type") << R"({"debit_amount":1})" << false << "0.00";
        // The type must match as a whole: "debit note" begins with "debit" but is still a credit
        // line.
        QTest::newRow("other type")
            << R"({"entry_type":"debit note","credit_amount":2})" << false << "2.00";
    }
    void dialogLines() {
        QFETCH(QString, json);
        QFETCH(bool, debit);
        QFETCH(QString, amount);
        const QByteArray utf8 = json.toUtf8();
        const auto line = JournalReportRows::itemLine(booktest::journalItem(utf8.constData()));
        QCOMPARE(line.debit, debit);
        QCOMPARE(line.amount, amount);
    }

    // The dialog: "DR"/"CR" lines, the header line and totals; "No entries found" without
    // items; "-" for a missing number.
    void detailsDialog() {
        hometest::ApiEnvironment env;
        // The values are copied out with plain auto, so page and rows own their data after the
        // temporary returned by parse() is gone.
        const auto page = boost::json::parse(booktest::kJournalPage).as_object();
        const auto rows = page.at("data").as_array();
        // The dialog's content is built without being shown. The unique_ptr owns the widget and
        // deletes it, with its children, when the test ends, including after a failed check.
        std::unique_ptr<QWidget> full(corvane::JournalReportScreen::buildDetails(
            corvane::JournalReportData::fromJson(rows.at(0).as_object())));
        QVERIFY(full->maximumWidth() <= 600 && full->maximumHeight() <= 500);
        QStringList marks;
        // The labels are found by object name and come in the order they were added to the parent,
        // so the marks here and the amounts below line up item by item: DR 0.11, CR 0.10, CR 0.00.
        for (auto* label : full->findChildren<QLabel*>(QStringLiteral("journalItemMark")))
            marks.append(label->text());
        QCOMPARE(marks, (QStringList{"DR", "CR", "CR"}));
        QStringList amounts;
        for (auto* label : full->findChildren<QLabel*>(QStringLiteral("journalItemAmount")))
            amounts.append(label->text());
        QCOMPARE(amounts, (QStringList{"0.11", "0.10", "0.00"}));
        QVERIFY(labelsOf(full.get()).contains(QStringLiteral("Voucher No: JV-1")));
        QVERIFY(labelsOf(full.get()).contains(QStringLiteral("Total Debit: 0.11")));
        QVERIFY(labelsOf(full.get()).contains(QStringLiteral("Indirect Expenses")));

        // The second voucher on the page has no number, date or items, so it takes the fallback
        // for each of them, in the card's title as well as in the dialog.
        const corvane::JournalReportData bare =
            corvane::JournalReportData::fromJson(rows.at(1).as_object());
        QCOMPARE(JournalReportRows::title(bare), QStringLiteral("Voucher #-"));
        std::unique_ptr<QWidget> empty(corvane::JournalReportScreen::buildDetails(bare));
        const QStringList shown = labelsOf(empty.get());
        QVERIFY(shown.contains(QStringLiteral("No entries found")));
        QVERIFY(shown.contains(QStringLiteral("Voucher No: -")));
        QVERIFY(shown.contains(QStringLiteral("Date: -")));
    }
};

// The .moc include has to follow, because a class with Q_OBJECT is defined in a .cpp file and its
// generated code needs the full definition above it.
VELKORA_TEST(BooksAndJournalTest)
#include "tst_books_and_journal.moc"
