// The GST report: its request body ("type", search, dates), paging, failures and logs against
// the API double; what its rows, cards and badges show, exact to the paisa; the filter sheet
// and the row click driven offscreen.
#include "support/test_registry.h"

#include "corvane/account_report/report_fixture.h"
#include "corvane/gst_report/gst_fixtures.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/date_filter_control.h"
#include "corvane/widget/generic_filter_sheet.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/account/report/gst_report/gst_report_controller.h"
#include "corvane/widget/screen/account/report/gst_report/gst_report_rows.h"
#include "corvane/widget/screen/account/report/gst_report/gst_report_screen.h"
#include "corvane/widget/screen/account/report/gst_report/gst_summary_badges.h"
#include "platform/nav/navigator.h"
#include "support/log_capture.h"
#include "support/open_requests.h"
#include "support/run_task.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

using corvane::GstReportController;
using corvane::GstReportRows;
using corvane::GstReportScreen;
using platform::number::Money;

using corvane::AppDialogHelper;
using corvane::Shades;
using corvane::ThemeColors;

namespace {

// The tests drive the real controller or the whole screen against an API double and a clock moved
// by hand, then compare what was sent, stored and shown. Creating a report or pushing the screen
// sends the first request, each later change sends another, and settled() is called after a change
// with the running total of requests since the test began. An inserted step that sends a request
// therefore shifts every number after it. The answer for a request has to be set before the call
// that sends it. The card and badge layout tests at the end of the mapping part call static
// functions and need no traffic.
const QString kEndpoint = QStringLiteral("gst_report");

// initialize() already asks for page 1, so callers count that as request 1 and set any special
// answer beforehand.
std::shared_ptr<GstReportController> report() {
    auto c = std::make_shared<GstReportController>();
    c->initialize();
    return c;
}

// `count` requests in all have landed and the app has read every answer not held back: a page asked
// for again while the same one is still on its way joins it rather than sending a second request,
// so a check of what the next change sends starts from a report with nothing on its way.
bool settled(hometest::ApiEnvironment& env, int count) {
    // A count that is not reached in time gives false here, so the caller's QVERIFY fails instead
    // of the test reading a half-finished state.
    if (!env.server.waitForRequestsTo(QStringLiteral("/api/") + kEndpoint, count))
        return false;
    areporttest::settle(env.server);
    if (!testsupport::endOpenRequests(env.server))
        return false;
    // Equality, not "at least", is what makes a surplus request fail: a change that loads twice
    // passes the wait above but not this line.
    return env.requestsTo(kEndpoint).size() == count;
}

// Gives the whole body as text, so a comparison also catches a key too many and a changed key
// order, which looking up single fields would miss. At least one request must have arrived,
// because last() may not be called on an empty list.
QString lastBody(hometest::ApiEnvironment& env) {
    return QString::fromUtf8(
        hometest::jsonText(hometest::bodyOf(env.requestsTo(kEndpoint).last())));
}

// The routes a row click may open, as plain pages.
void addVoucherListRoutes(hometest::AppWindow& app) {
    QList<platform::nav::RouteEntry> routes;
    for (const char* name : {"/garage", "/salesEntry", "/purchaseEntry", "/gstExpenseEntry",
                             "/creditNoteWithStock", "/debitNoteWithStock"}) {
        platform::nav::RouteEntry route;
        route.name = QString::fromLatin1(name);
        route.page = [](const platform::nav::RouteSettings&) { return new QLabel("list"); };
        routes.append(route);
    }
    app.navigator.setRoutes(routes);
}

} // namespace

// Qt Test calls init() and cleanup() around each data row, not just around each test function, so
// every row starts with a new environment and a request count of zero.
class GstReportTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<hometest::ApiEnvironment> env;

private slots:
    void init() {
        // The dialog lock is static and outlives the environment, so one left over from an earlier
        // test could otherwise affect the next sheet to be opened.
        AppDialogHelper::resetLock();
        env = std::make_unique<hometest::ApiEnvironment>();
        // The presets count from this day. "Last 7 Days" includes today, so the period runs from
        // 15 March back six days to 9 March, which are the dates the bodies below expect.
        env->clock.setDateTime(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        // The default answer is two rows with a page total of 1, so a test that sets nothing else
        // has a list that ends after its first page.
        env->answer(kEndpoint, gsttest::page(2));
    }
    void cleanup() {
        env.reset();
        AppDialogHelper::resetLock();
    }

    // The kind goes out as "type" by the table; an unknown text trimmed; none or blanks "all".
    void typeSentByTheTable_data() {
        QTest::addColumn<QString>("filter"); // "(none)": no filter
        QTest::addColumn<QString>("type");
        QTest::newRow("none") << "(none)"
                              << "all";
        QTest::newRow("All") << "All"
                             << "all";
        QTest::newRow("blanks") << "   "
                                << "all";
        QTest::newRow("Sales Invoice") << "Sales Invoice"
                                       << "sales";
        QTest::newRow("sales key") << " sales "
                                   << "sales";
        QTest::newRow("Purchase Invoice") << "Purchase Invoice"
                                          << "purchase";
        QTest::newRow("GST Expenses") << "GST Expenses"
                                      << "expense";
        QTest::newRow("Sales Return") << "Sales Return"
                                      << "sales_return";
        QTest::newRow("Purchase Return") << "Purchase Return"
                                         << "purchase_return";
        QTest::newRow("unknown, trimmed") << " credit "
                                          << "credit";
    }
    void typeSentByTheTable() {
        QFETCH(QString, filter);
        QFETCH(QString, type);
        auto c = report();
        // The first request goes out with no kind chosen. Waiting for it keeps the next one from
        // being joined to it.
        QVERIFY(settled(*env, 1));
        c->applyTypeFilter(filter == QLatin1String("(none)") ? std::nullopt
                                                             : std::optional<QString>(filter));
        // Two requests are needed in every row, also where the kind stays "all": applying no
        // filter, "All" or blanks still reloads the report.
        QVERIFY(settled(*env, 2));
        QCOMPARE(hometest::textOf(env->requestsTo(kEndpoint).last(), "type"), type);
    }

    // Keys in order; the search trimmed and left out when blank; dates only when set.
    void body() {
        auto c = report();
        QVERIFY(settled(*env, 1));
        QCOMPARE(lastBody(*env), QStringLiteral(R"json({"page":1,"type":"all"})json"));
        c->onSearchChanged(QStringLiteral(" abc "));
        // The search is held back by a debounce on the test clock, so no second request would come
        // without moving it on.
        env->clock.advance(500);
        QVERIFY(settled(*env, 2));
        QCOMPARE(lastBody(*env),
                 QStringLiteral(R"json({"page":1,"search":"abc","type":"all"})json"));
        // Blanks after a real search count as a change too: a third request goes out, and its body
        // is the same as the first one.
        c->onSearchChanged(QStringLiteral("   "));
        env->clock.advance(500);
        QVERIFY(settled(*env, 3));
        QCOMPARE(lastBody(*env), QStringLiteral(R"json({"page":1,"type":"all"})json"));
        // Setting a preset reloads by itself and at once, so neither a fetch nor a step of the
        // clock follows here.
        c->filters.setPresetLast7Days();
        QVERIFY(settled(*env, 4));
        QCOMPARE(
            lastBody(*env),
            QStringLiteral(
                R"json({"page":1,"start_date":"2024-03-09","end_date":"2024-03-15","type":"all"})json"));
    }

    // Without a page total, a full page of 10 may have more; with one, below it.
    void paging_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("totalPage"); // 0: missing
        QTest::addColumn<int>("pages");     // pages asked in all
        // Nine rows are fewer than a full page, so page 1 is the last. With ten rows page 2 is
        // asked for, brings three and ends the list, which makes two requests. A total of -1 is
        // sent as it is and is treated like a missing one. With a total of 3 the pages 1, 2 and 3
        // are asked for.
        QTest::newRow("no total, 9 rows") << 9 << 0 << 1;
        QTest::newRow("no total, 10 rows") << 10 << 0 << 2;
        QTest::newRow("total below 1, 10 rows") << 10 << -1 << 2;
        QTest::newRow("total 3") << 10 << 3 << 3;
    }
    void paging() {
        QFETCH(int, rows);
        QFETCH(int, totalPage);
        QFETCH(int, pages);
        // The 0 of the table becomes the marker that leaves the key out, while -1 passes through
        // and really stands in the answer.
        const int total = totalPage == 0 ? gsttest::kNoTotal : totalPage;
        env->answer(kEndpoint, gsttest::page(rows, 1, total));
        auto c = report();
        QVERIFY(settled(*env, 1));
        // Page 1 has to be in the list before the answer is replaced, as the rows counted here are
        // those of the first answer.
        QTRY_COMPARE(c->load.list.items.size(), rows);
        // A later page without a total brings fewer rows and ends the list.
        env->answer(kEndpoint,
                    gsttest::page(totalPage == 0 || totalPage == -1 ? 3 : rows, rows + 1, total));
        // Five calls are more than any row needs, so the spare ones check that loadMore() sends
        // nothing once the list has ended. With a total of 3 the same full answer of ten rows
        // serves pages 2 and 3, so it is the total that stops the paging there, not a short page.
        for (int i = 0; i < 5; ++i)
            testsupport::runTask(c->loadMore());
        QCOMPARE(env->requestsTo(kEndpoint).size(), pages);
        QVERIFY(!c->load.list.hasMore.get());
        // The last page number equals the number of requests, so the pages were asked for one by
        // one with none skipped or repeated.
        QCOMPARE(hometest::textOf(env->requestsTo(kEndpoint).last(), "page"),
                 QString::number(pages));
    }

    // A refusal of page 1 empties the list and the totals (the empty text by filter); of page
    // 2 keeps the rows and stops paging. Nothing is shown to the user.
    void refusals_data() {
        QTest::addColumn<bool>("filtered");
        QTest::addColumn<QString>("emptyText");
        QTest::newRow("no filter") << false << "No GST Data Found";
        QTest::newRow("a kind") << true << "No Data found";
    }
    void refusals() {
        QFETCH(bool, filtered);
        QFETCH(QString, emptyText);
        // Three pages leave something for loadMore() to ask for, and the CGST of 90 differs from
        // the 0 in the refusal, which shows later whose totals are held.
        env->answer(kEndpoint, gsttest::page(10, 1, 3, "250", "90"));
        auto c = report();
        QVERIFY(settled(*env, 1));
        QTRY_COMPARE(c->load.list.items.size(), 10);
        QCOMPARE(c->totalCgst.get(), Money::rupees(90));
        // Status 0 marks the refusal. The answer still names three pages, yet paging must stop,
        // and its CGST of 0 must not replace the 90 read from page 1.
        env->answer(kEndpoint, gsttest::page(0, 1, 3, "0", "0", 0));
        testsupport::runTask(c->loadMore());
        QCOMPARE(c->load.list.items.size(), 10);
        QVERIFY(!c->load.list.hasMore.get());
        QCOMPARE(c->totalCgst.get(), Money::rupees(90));

        // Both branches ask for page 1 again as the third request. They differ in whether a kind
        // is set, and that decides which empty text is shown.
        if (filtered)
            c->applyTypeFilter(QStringLiteral("Sales Invoice"));
        else
            testsupport::runTask(c->fetchReport(true));
        QVERIFY(settled(*env, 3));
        QTRY_COMPARE(c->load.list.items.size(), 0);
        QCOMPARE(c->totalCgst.get(), Money{});
        QCOMPARE(c->netGstPayable.get(), Money{});
        // The refused answer also carries a summary, with sales_gst 1234.5, so this holds only if
        // the controller drops the content of a refusal and does not read it.
        QVERIFY(!c->summary.get().present);
        QCOMPARE(c->emptyText(), emptyText);
    }

    // The debug line before each request; the failures at error level; no toast.
    void logs() {
        // The window is there so that a toast would have a place to appear; the empty toast at the
        // end would prove little without it.
        hometest::AppWindow app;
        // The capture has to start before report(), because the first debug line is written while
        // the controller initializes.
        testsupport::LogCapture log;
        auto c = report();
        QVERIFY(settled(*env, 1));
        QCOMPARE(log.withStart(QStringLiteral("Fetching GST Report page 1 with body: ")).size(), 1);
        QVERIFY(log.joined().contains(QStringLiteral(
            R"json(Fetching GST Report page 1 with body: {"page":1,"type":"all"})json")));

        // An HTTP failure and an unreadable body take different paths. Status 500 is logged with
        // its code under "Error fetching", while a 200 whose text is not JSON ends up under
        // "Exception fetching".
        env->answer(kEndpoint, "{}", 500);
        testsupport::runTask(c->fetchReport(true));
        QTRY_VERIFY(log.joined().contains(QStringLiteral("Error fetching GST report: 500")));

        env->server.setAnswer(QStringLiteral("/api/") + kEndpoint,
                              testsupport::FakeAnswer::json("not json", 200));
        testsupport::runTask(c->fetchReport(true));
        QTRY_VERIFY(log.joined().contains(QStringLiteral("Exception fetching GST report: ")));
        QCOMPARE(app.toast(), QString());
    }

    // The net card by sign, to the paisa by Money (half a paisa away from zero), and the
    // other cards the same way.
    void netCard_data() {
        QTest::addColumn<QString>("net");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QRgb>("colour");
        // The amount is shown without its sign, so -250 reads as ₹250 and only the title and the
        // colour tell a credit from a payment.
        QTest::newRow("credit") << "-250"
                                << "GST Credit"
                                << "₹250" << Shades::green600;
        QTest::newRow("zero") << "0"
                              << "Net GST"
                              << "₹0" << Shades::sky600;
        // A whole amount has no decimals, but as soon as there are paise both places are written:
        // 1250.5 becomes 1250.50.
        QTest::newRow("payable") << "1250.5"
                                 << "Net GST Payable"
                                 << "₹1250.50" << Shades::alertRed;
        // As a binary double 1.005 lies just below the half, so plain rounding to two places would
        // give 1.00. The expected 1.01 needs the amount to be handled as a decimal.
        QTest::newRow("half paisa payable") << "1.005"
                                            << "Net GST Payable"
                                            << "₹1.01" << Shades::alertRed;
        QTest::newRow("half paisa credit") << "-1.005"
                                           << "GST Credit"
                                           << "₹1.01" << Shades::green600;
    }
    void netCard() {
        QFETCH(QString, net);
        QFETCH(QString, title);
        QFETCH(QString, shown);
        QFETCH(QRgb, colour);
        // The bytes are kept in a variable because page() takes a bare pointer, which must stay
        // valid until the call has parsed it.
        const QByteArray netText = net.toLatin1();
        env->answer(kEndpoint, gsttest::page(1, 1, 1, netText.constData(), "13.545"));
        hometest::AppWindow app;
        auto* screen = new GstReportScreen;
        app.navigator.push([screen](const platform::nav::RouteSettings&) { return screen; },
                           QStringLiteral("/gstReport"));
        QVERIFY(settled(*env, 1));
        // value() gives an empty string for an index that does not exist yet, so the retry can
        // poll while the cards are still being filled. The net card is the one at index 5.
        QTRY_COMPARE(screen->cardTitles().value(5), title);
        QCOMPARE(screen->cardValues().value(5), shown);
        QCOMPARE(GstReportRows::netCard(screen->controller()->netGstPayable.get()).colour,
                 QColor::fromRgba(colour));
        QCOMPARE(screen->cardTitles().value(1), QStringLiteral("CGST"));
        // CGST was sent as 13.545, which lies half a paisa above 13.54 and is rounded up like the
        // net amount.
        QCOMPARE(screen->cardValues().value(1), QStringLiteral("₹13.55"));
        // Badges: the number's own text, 0 for a kind the summary leaves out.
        QCOMPARE(screen->badgeTexts(),
                 (QStringList{"Sales GST: ₹1234.5", "Purchase GST: ₹200", "Expense GST: ₹0",
                              "Sales Return GST: ₹0", "Purchase Return GST: ₹0"}));
    }

    // Label and colour by equality of the normalised type; the click's list by containment.
    void rowKinds_data() {
        QTest::addColumn<QString>("type"); // "(none)": missing
        QTest::addColumn<QString>("label");
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<QString>("route"); // "": nothing opens
        QTest::newRow("Credit Note")
            << "Credit Note"
            << "Sales Return" << Shades::green600 << "/creditNoteWithStock";
        QTest::newRow("Journal") << "Journal"
                                 << "Journal" << Shades::gray500 << "";
        // This text equals no known kind, so it keeps its own wording in gray, but it contains the
        // sales invoice key and therefore still opens the sales list. "sales_x" below opens
        // nothing: the bare word "sales" counts only as the whole text.
        QTest::newRow("sales_invoice_x") << "sales_invoice_x"
                                         << "sales_invoice_x" << Shades::gray500 << "/salesEntry";
        QTest::newRow("sales_x") << "sales_x"
                                 << "sales_x" << Shades::gray500 << "";
        QTest::newRow("Sales") << "Sales"
                               << "Sales Invoice" << Shades::teal600 << "/salesEntry";
        QTest::newRow("Purchase Invoice")
            << "Purchase Invoice"
            << "Purchase Invoice" << Shades::violet600 << "/purchaseEntry";
        QTest::newRow("GST Expense") << "GST Expense"
                                     << "GST Expenses" << Shades::amber600 << "/gstExpenseEntry";
        QTest::newRow("debit note")
            << "debit note"
            << "Purchase Return" << Shades::alertRed << "/debitNoteWithStock";
        QTest::newRow("missing") << "(none)"
                                 << "-" << Shades::gray500 << "";
    }
    void rowKinds() {
        QFETCH(QString, type);
        QFETCH(QString, label);
        QFETCH(QRgb, colour);
        QFETCH(QString, route);
        const std::optional<QString> entryType =
            type == QLatin1String("(none)") ? std::nullopt : std::optional<QString>(type);
        QCOMPARE(GstReportRows::kindOf(entryType).label, label);
        QCOMPARE(GstReportRows::kindOf(entryType).colour, QColor::fromRgba(colour));
        QCOMPARE(GstReportRows::sourceRoute(entryType).value_or(QString()), route);

        // A click on the row opens the list from the dashboard, or nothing.
        boost::json::object row;
        // For the missing case the key is left out altogether and not sent as an empty text.
        if (entryType)
            row["entry_type"] = entryType->toStdString();
        row["account_name"] = "Patel";
        // The answer is built by hand because page() gives all its rows the type "Sales Invoice".
        boost::json::object answer;
        answer["status"] = 1;
        answer["total_page"] = 1;
        answer["data"] = boost::json::array{row};
        env->answer(kEndpoint, hometest::jsonText(answer));
        hometest::AppWindow app;
        addVoucherListRoutes(app);
        auto* screen = new GstReportScreen;
        app.navigator.push([screen](const platform::nav::RouteSettings&) { return screen; },
                           QStringLiteral("/gstReport"));
        // The window gets a size and is shown before the click, since the card has to be laid out
        // inside it to be hit.
        app.window.resize(520, 760);
        app.window.show();
        QVERIFY(settled(*env, 1));
        QTRY_COMPARE(screen->controller()->load.list.items.size(), 1);
        screen->list()->layoutNow();
        QWidget* card = nullptr;
        // cardAt() may give null while the card is not built yet, so the pointer is fetched again
        // on every try.
        QTRY_VERIFY((card = screen->list()->cardAt(0)) != nullptr);
        // The position is in the card's own coordinates, near its top left corner; without one the
        // click would go to the middle.
        QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(20, 20));
        // Where nothing should open there is no change to wait for, so pending events are run once
        // and the route must still be the report.
        if (route.isEmpty()) {
            QCoreApplication::processEvents();
            QCOMPARE(app.navigator.currentRoute(), QStringLiteral("/gstReport"));
            return;
        }
        QTRY_COMPARE(app.navigator.currentRoute(), route);
        const QVariantMap args = app.navigator.currentSettings().arguments.toMap();
        QCOMPARE(args.value(QStringLiteral("from_dashboard")).toBool(), true);
    }

    // The top line: the row's date, else the start day; the number unless it reads as none.
    void rowCard_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("startSet");
        QTest::addColumn<QString>("date");   // "(none)"
        QTest::addColumn<QString>("number"); // "(none)"
        QTest::addColumn<QString>("gstLine");
        // The start day is set here as well, so the row shows that the row's own date wins over
        // it.
        QTest::newRow("own date") << R"json({"invoice_date":"2024-03-02","invoice_number":"S-1",
            "gst_number":"24AB"})json"
                                  << true << "2024-03-02"
                                  << "S-1"
                                  << "GST No: 24AB";
        // The text "null" and a single dash both count as no value, so the number and the GST line
        // disappear. With no date of its own the row takes the start day, 1 April.
        QTest::newRow("start day")
            << R"json({"invoice_number":"null","gst_number":"-"})json" << true << "2024-04-01"
            << "(none)"
            << "";
        QTest::newRow("neither") << R"json({"invoice_number":"  "})json" << false << "(none)"
                                 << "(none)"
                                 << "";
    }
    void rowCard() {
        QFETCH(QString, json);
        QFETCH(bool, startSet);
        QFETCH(QString, date);
        QFETCH(QString, number);
        QFETCH(QString, gstLine);
        const QByteArray text = json.toUtf8();
        const corvane::GstReportData row = gsttest::row(text.constData());
        const std::optional<QDate> start =
            startSet ? std::optional(QDate(2024, 4, 1)) : std::nullopt;
        const corvane::AccountCardOptions o = GstReportRows::cardOptions(row, start);
        QCOMPARE(o.dateText.value_or(QStringLiteral("(none)")), date);
        QCOMPARE(o.numberText.value_or(QStringLiteral("(none)")), number);
        QCOMPARE(o.subtitle, gstLine);
        // None of the rows names an account or an amount, so the title falls back to a dash and
        // each missing amount is written as ₹0.
        QCOMPARE(o.title, QStringLiteral("-"));
        QCOMPARE(o.detail, QStringLiteral("Taxable: ₹0 | CGST: ₹0 | SGST: ₹0 | IGST: ₹0"));
        QCOMPARE(o.amountText.value_or(QString()), QStringLiteral("₹0"));
    }

    // Unlike the total cards, a row keeps the number as it came: 111.105 is not rounded to 111.11,
    // and 1234.5 is not filled up to 1234.50.
    void rowAmountsAsTheirOwnText() {
        const corvane::GstReportData row = gsttest::row(
            R"json({"account_name":"Shree","taxable_amount":1234.5,"cgst_amount":111.105,
                "sgst_amount":111.105,"igst_amount":0,"total_amount":1456.71})json");
        const corvane::AccountCardOptions o = GstReportRows::cardOptions(row, std::nullopt);
        QCOMPARE(o.title, QStringLiteral("Shree"));
        QCOMPARE(o.detail,
                 QStringLiteral("Taxable: ₹1234.5 | CGST: ₹111.105 | SGST: ₹111.105 | IGST: ₹0"));
        QCOMPARE(o.amountText.value_or(QString()), QStringLiteral("₹1456.71"));
        QCOMPARE(*o.amountColor, ThemeColors::accent());
    }

    // From 600 wide the badges flow; below, two halves a row.
    void badgeLayout_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<QRect>>("rects");
        const QSize s(120, 30);
        // With a gap of 8 each half is (599 - 8) / 2 = 295 after rounding down, so the right one
        // starts at 303. Rows are 30 high with 6 between them, giving tops of 0, 36 and 72. The
        // fifth badge stands alone but keeps the half width.
        QTest::newRow("599") << 599
                             << QList<QRect>{QRect(0, 0, 295, 30), QRect(303, 0, 295, 30),
                                             QRect(0, 36, 295, 30), QRect(303, 36, 295, 30),
                                             QRect(0, 72, 295, 30)};
        // Badges keep their own width of 120 with a gap of 10, so the fourth ends at 510. A fifth
        // would start at 520 and end at 640, past the 600, so it wraps to the top 30 + 8 = 38.
        QTest::newRow("600") << 600
                             << QList<QRect>{QRect(0, 0, 120, 30), QRect(130, 0, 120, 30),
                                             QRect(260, 0, 120, 30), QRect(390, 0, 120, 30),
                                             QRect(0, 38, 120, 30)};
        Q_UNUSED(s);
    }
    void badgeLayout() {
        QFETCH(int, width);
        QFETCH(QList<QRect>, rects);
        QCOMPARE(corvane::GstSummaryBadges::layoutRects(width, QList<QSize>(5, QSize(120, 30))),
                 rects);
    }

    // Filter button, a chip and Apply send the kind; a preset inside the sheet reloads at
    // once; clearing the date there clears every filter, from the row only the period.
    void filterSheetByClicks() {
        hometest::AppWindow app;
        auto* screen = new GstReportScreen;
        app.navigator.push([screen](const platform::nav::RouteSettings&) { return screen; },
                           QStringLiteral("/gstReport"));
        app.window.resize(520, 760);
        app.window.show();
        QVERIFY(settled(*env, 1));
        GstReportController* c = screen->controller();

        QTest::mouseClick(screen->searchRow()->filterButton(), Qt::LeftButton);
        corvane::GenericFilterSheet* sheet = nullptr;
        QTRY_VERIFY((sheet = app.window.findChild<corvane::GenericFilterSheet*>()) != nullptr);
        QCOMPARE(sheet->config().title, QStringLiteral("Filter GST Report"));
        QCOMPARE(sheet->config().filterTabs.at(0).title, QStringLiteral("Entry Type"));
        QCOMPARE(sheet->config().filterTabs.at(0).selectedOptions->get(), QStringList{"All"});
        // The chip is found by its "option" property, so the test does not depend on the order of
        // the buttons in the sheet.
        QAbstractButton* chip = nullptr;
        for (QAbstractButton* button : sheet->findChildren<QAbstractButton*>())
            if (button->property("option").toString() == QLatin1String("Purchase Return"))
                chip = button;
        QVERIFY(chip);
        QTest::mouseClick(chip, Qt::LeftButton);
        // The round trip gives a request wrongly sent by the chip time to arrive; without it the
        // count below could be read too early.
        QVERIFY(env->server.roundTrip());
        QCOMPARE(env->requestsTo(kEndpoint).size(), 1); // the chip waits for Apply
        QTest::mouseClick(sheet->applyButton(), Qt::LeftButton);
        QVERIFY(settled(*env, 2));
        QCOMPARE(hometest::textOf(env->requestsTo(kEndpoint).last(), "type"),
                 QStringLiteral("purchase_return"));

        // A search is added so that the two ways of clearing below can be told apart by whether it
        // survives.
        c->onSearchChanged(QStringLiteral("shree"));
        env->clock.advance(500);
        QVERIFY(settled(*env, 3));
        // The old sheet has to be gone first, or findChild() could return it in place of the one
        // opened next.
        QTRY_VERIFY(app.window.findChild<corvane::GenericFilterSheet*>() == nullptr);
        QTest::mouseClick(screen->searchRow()->filterButton(), Qt::LeftButton);
        QTRY_VERIFY((sheet = app.window.findChild<corvane::GenericFilterSheet*>()) != nullptr);
        QCOMPARE(sheet->config().filterTabs.at(0).selectedOptions->get(),
                 QStringList{"Purchase Return"});
        // No Apply follows: the preset sends request 4 by itself and carries the search and the
        // kind along.
        sheet->dateControl()->choose(QStringLiteral("Last 7 Days"));
        QVERIFY(settled(*env, 4));
        QCOMPARE(
            lastBody(*env),
            QStringLiteral(R"json({"page":1,"start_date":"2024-03-09","end_date":"2024-03-15",)json"
                           R"json("search":"shree","type":"purchase_return"})json"));

        // From the row: the period goes, search and kind stay.
        sheet->closeSheet();
        // The dialog lock is released on the app's clock once the sheet has closed.
        QTRY_VERIFY(app.window.findChild<corvane::GenericFilterSheet*>() == nullptr);
        env->clock.advance(1000);
        QVERIFY(!AppDialogHelper::isLocked());
        screen->searchRow()->dateControl()->choose(QStringLiteral("Today"));
        QVERIFY(settled(*env, 5));
        // This is the callback of the row's date control. It differs from the one in the sheet's
        // config, which is called further down.
        c->filters.binding().onClearDateFilter();
        QVERIFY(settled(*env, 6));
        QCOMPARE(lastBody(*env),
                 QStringLiteral(R"json({"page":1,"search":"shree","type":"purchase_return"})json"));

        // In the sheet: everything goes.
        c->filters.setPresetToday();
        // A period is set again so that the sheet has a date, a search and a kind to clear. They
        // go together in one request, the eighth, and not in one for each.
        QVERIFY(settled(*env, 7));
        QTest::mouseClick(screen->searchRow()->filterButton(), Qt::LeftButton);
        QTRY_VERIFY((sheet = app.window.findChild<corvane::GenericFilterSheet*>()) != nullptr);
        sheet->config().date.onClearDateFilter();
        QVERIFY(settled(*env, 8));
        QCOMPARE(lastBody(*env), QStringLiteral(R"json({"page":1,"type":"all"})json"));
        // The stored texts are checked as well, since a body without the keys does not show that
        // the filter state itself was emptied.
        QCOMPARE(c->filters.searchText->get(), QString());
        QCOMPARE(c->filters.presetLabel->get(), QString());
    }

    // The debounce is cancelled when the controller closes: no search fires after it.
    void closeCancelsTheSearch() {
        auto c = report();
        QVERIFY(settled(*env, 1));
        c->onSearchChanged(QStringLiteral("abc"));
        c->close();
        // The clock moves twice as far as the 500 that lets a search out elsewhere. The test still
        // holds the controller here, so it is close() that stops the search and not the end of the
        // object.
        env->clock.advance(1000);
        areporttest::settle(env->server);
        QCOMPARE(env->requestsTo(kEndpoint).size(), 1);
    }
};

VELKORA_TEST(GstReportTest)
#include "tst_gst_report.moc"
