// The final accounts: the type table, the request body, the reading of the answer, the
// zero-balance filter (to the paisa), the summary cards and the difference banner, opening
// groups and accounts, failures and the newest request winning; the screen driven offscreen.
#include "support/test_registry.h"

#include "corvane/account_report/report_fixture.h"
#include "corvane/final_account_report/final_fixtures.h"

#include "corvane/pages/route_arguments.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/custom_segmented_tab_bar.h"
#include "corvane/widget/date_filter_control.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/screen/account/report/final_account_report/final_account_group_model.h"
#include "corvane/widget/screen/account/report/final_account_report/final_account_report_controller.h"
#include "corvane/widget/screen/account/report/final_account_report/final_account_report_screen.h"
#include "platform/async/fire_and_forget.h"
#include "platform/nav/navigator.h"
#include "platform/state/registry.h"
#include "support/log_capture.h"
#include "support/run_task.h"

#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QTest>

using corvane::FinalAccountGroup;
using corvane::FinalAccountReportController;
using corvane::FinalAccountReportScreen;
using corvane::FinalAccountReportType;
using corvane::FinalAccountReportTypes;
using Side = corvane::FinalAccountReportController::Side;

using corvane::AppDialogHelper;
using corvane::Shades;

namespace {

// Constructs the controller and runs initialize(), which starts the first load. A test that uses
// this therefore has one request to account for before it does anything itself.
std::shared_ptr<FinalAccountReportController> make(FinalAccountReportType type) {
    auto c = std::make_shared<FinalAccountReportController>(type);
    c->initialize();
    return c;
}

// Waits for `count` requests in all and until the app has read every answer the server does not
// hold back, so that what follows counts from there.
bool settled(hometest::ApiEnvironment& env, const QString& endpoint, int count) {
    // Too few requests end the wait with false, so a caller wraps this in QVERIFY and the test
    // stops there.
    if (!env.server.waitForRequestsTo(QStringLiteral("/api/") + endpoint, count))
        return false;
    // The settling comes before the count below, so a surplus request sent in the meantime is
    // still seen.
    areporttest::settle(env.server);
    if (!testsupport::endOpenRequests(env.server))
        return false;
    // Exact equality, not "at least": with a count of 2, a third request fails the test. The count
    // covers the whole test so far, not the time since the last call.
    return env.requestsTo(endpoint).size() == count;
}

// Needs at least one request, since last() on an empty list is not allowed; the tests call
// settled() first. The result is compared as text, so the order of the keys matters too.
QString lastBody(hometest::ApiEnvironment& env, const QString& endpoint) {
    return QString::fromUtf8(hometest::jsonText(hometest::bodyOf(env.requestsTo(endpoint).last())));
}

// A group without a name still adds an empty string, so comparing the list also checks the number
// of groups and their order.
QStringList names(const QList<FinalAccountGroup>& groups) {
    QStringList out;
    for (const FinalAccountGroup& g : groups)
        out.append(g.groupName.value_or(QString()));
    return out;
}

// Gives the navigator a plain label as the ledger page, so a test can follow an account click by
// route name and arguments without building the real ledger. Call it before the click that
// navigates.
void addLedgerRoute(hometest::AppWindow& app) {
    QList<platform::nav::RouteEntry> routes;
    for (const char* name : {"/garage", "/personalLedger"}) {
        platform::nav::RouteEntry route;
        route.name = QString::fromLatin1(name);
        route.page = [](const platform::nav::RouteSettings&) { return new QLabel("ledger"); };
        routes.append(route);
    }
    app.navigator.setRoutes(routes);
}

} // namespace

// Tests the final accounts at two levels: some tests drive a controller directly, others open the
// screen in a window and click. Qt Test calls init() and cleanup() around every test function and
// every data row, and a slot named X_data fills the rows for X. Each row thus starts with a new
// server, a request count of zero and the clock at 15 March 2024.
class FinalAccountReportTest : public QObject {
    Q_OBJECT
private:
    // Created in init() and dropped in cleanup(); the counts given to settled() rely on it being
    // new for each row.
    std::unique_ptr<hometest::ApiEnvironment> env;

    // Pushes the screen under the route name of its type, the name that currentRoute() gives again
    // after going back from the ledger. The page function hands out this one screen, so it serves
    // a single build. Answers that a test wants for the first load must be set before this call.
    FinalAccountReportScreen* open(hometest::AppWindow& app, FinalAccountReportType type) {
        auto* screen = new FinalAccountReportScreen(type);
        app.navigator.push([screen](const platform::nav::RouteSettings&) { return screen; },
                           FinalAccountReportTypes::of(type).route);
        // A shown window with a fixed size gives the widgets real geometry, which the simulated
        // clicks and visualRect() depend on.
        app.window.resize(520, 800);
        app.window.show();
        return screen;
    }

private slots:
    // The fixed date decides what "this month" means in body(). All three endpoints get the
    // balance sheet as their default answer; a test that needs another one replaces it before its
    // first request.
    void init() {
        AppDialogHelper::resetLock();
        env = std::make_unique<hometest::ApiEnvironment>();
        env->clock.setDateTime(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        for (const char* endpoint :
             {"profit_loss_report", "trading_report", "balance_sheet_report"})
            env->answer(QString::fromLatin1(endpoint), finaltest::text(finaltest::kBalanceSheet));
    }
    // The environment is dropped here and not left to the next init(): the assignment there builds
    // the new one before it destroys the old, so the two would overlap. The lock is reset last, so
    // nothing the teardown does can leave it taken.
    void cleanup() {
        env.reset();
        AppDialogHelper::resetLock();
    }

    // Route, endpoint (= registry tag), title and the tabs with the counts of shown groups.
    void typeTable_data() {
        // The enum travels as an int and is cast back in the test.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("tabs");
        // Of the three liabilities Loans is zero in the group and in its account, so 2 are
        // counted. Both assets count, because Closing Stock stays even at 0.
        QTest::newRow("balance sheet")
            << int(FinalAccountReportType::balanceSheet) << "/balanceSheetReport"
            << "balance_sheet_report"
            << "Balance Sheet" << QStringList{"Liabilities (2)", "Assets (2)"};
        // The counts come from the debit and credit answer set in typeTable(): Freight at 0 is
        // hidden, which leaves Purchase on one side and Sales on the other.
        QTest::newRow("trading") << int(FinalAccountReportType::trading) << "/tradingReport"
                                 << "trading_report"
                                 << "Trading Report" << QStringList{"Debit (1)", "Credit (1)"};
        QTest::newRow("profit and loss")
            << int(FinalAccountReportType::profitLoss) << "/profitLossReport"
            << "profit_loss_report"
            << "Profit & Loss Report" << QStringList{"Debit (1)", "Credit (1)"};
    }
    void typeTable() {
        QFETCH(int, type);
        QFETCH(QString, route);
        QFETCH(QString, endpoint);
        QFETCH(QString, title);
        QFETCH(QStringList, tabs);
        const auto t = static_cast<FinalAccountReportType>(type);
        const corvane::FinalAccountReportTypeInfo info = FinalAccountReportTypes::of(t);
        QCOMPARE(info.route, route);
        QCOMPARE(info.endpoint, endpoint);
        QCOMPARE(info.title, title);
        // The way back from the route must give the same type; the result is an optional, hence
        // the wrapped value.
        QCOMPARE(FinalAccountReportTypes::fromRoute(route), std::optional(t));
        // The default answer has liabilities and assets, while these two types read debit and
        // credit. It must be replaced before open(), which sends the request.
        if (t != FinalAccountReportType::balanceSheet)
            env->answer(endpoint,
                        R"json({"status":1,"debit":[{"group_name":"Purchase","amount":5},
                {"group_name":"Freight","amount":0}],"credit":[{"group_name":"Sales","amount":9}]})json");
        hometest::AppWindow app;
        FinalAccountReportScreen* screen = open(app, t);
        QVERIFY(settled(*env, endpoint, 1));
        QTRY_COMPARE(screen->tabLabels(), tabs);
        // The endpoint doubles as the registry tag, so the controllers of the three types are
        // registered under different tags.
        QVERIFY(platform::state::Registry::instance().isRegistered<FinalAccountReportController>(
            endpoint));
    }

    // Each key only when set; the search as typed; no page.
    void body() {
        // The first load of a new controller has no filter set, so its body is an empty object.
        auto c = make(FinalAccountReportType::profitLoss);
        const QString endpoint = QStringLiteral("profit_loss_report");
        QVERIFY(settled(*env, endpoint, 1));
        QCOMPARE(lastBody(*env, endpoint), QStringLiteral("{}"));
        c->onSearchChanged(QStringLiteral(" cash "));
        // The search waits on the test clock, so it goes out when the clock is moved on and needs
        // no real waiting. The spaces around "cash" must survive into the body.
        env->clock.advance(500);
        QVERIFY(settled(*env, endpoint, 2));
        QCOMPARE(lastBody(*env, endpoint), QStringLiteral(R"json({"search":" cash "})json"));
        // Setting the group and choosing the preset add one request together: the total goes from
        // 2 to 3. With the clock at 15 March the preset covers the full month, 1 to 31 March, and
        // does not stop at the current day.
        c->groupId.set(QStringLiteral("7"));
        c->filters.setPresetThisMonth();
        QVERIFY(settled(*env, endpoint, 3));
        QCOMPARE(lastBody(*env, endpoint),
                 QStringLiteral(R"json({"start_date":"2024-03-01","end_date":"2024-03-31",)json"
                                R"json("group_id":"7","search":" cash "})json"));
        // Clearing the date clears every filter and loads.
        c->binding().onClearDateFilter();
        // The empty body shows that the group and the search went along with the dates; the search
        // text itself is checked as well, since the next request would be built from it.
        QVERIFY(settled(*env, endpoint, 4));
        QCOMPARE(lastBody(*env, endpoint), QStringLiteral("{}"));
        QCOMPARE(c->filters.searchText->get(), QString());
    }

    // Which groups stay with "Show Zero Balance" off; amounts read as money to the paisa.
    void zeroBalance_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("shown");
        // This name keeps its group at amount 0 even without accounts.
        QTest::newRow("closing stock line")
            << R"json({"group_name":"Closing Stock","amount":0})json" << true;
        // The group's own amount is zero, but one account with 1,200 is enough to keep it.
        QTest::newRow("account not zero") << R"json({"group_name":"Sundry Debtors","amount":"0.00",
                  "accounts":[{"account_name":"A","amount":"1,200"}]})json"
                                          << true;
        // Hidden only because the group and both accounts are zero, whether written as a number or
        // as text.
        QTest::newRow("all zero") << R"json({"group_name":"Loans","amount":0,
                  "accounts":[{"account_name":"A","amount":0},{"account_name":"B","amount":"0"}]})json"
                                  << false;
        // 0.004 is 0.4 paisa and counts as zero; 0.005 in the next row is half a paisa and counts
        // as an amount. The pair fixes the limit from both sides.
        QTest::newRow("below half a paisa") << R"json({"group_name":"Misc","amount":"0.004",
                  "accounts":[{"account_name":"A","amount":0}]})json"
                                            << false;
        QTest::newRow("half a paisa") << R"json({"group_name":"Misc","amount":"0.005",
                  "accounts":[{"account_name":"A","amount":0}]})json"
                                      << true;
        // The same limit must hold when the amount comes as a JSON number and not as text.
        QTest::newRow("half a paisa as a number")
            << R"json({"group_name":"Misc","amount":0.005})json" << true;
        // The text "NaN" is treated as not zero and keeps the group, while text that cannot be
        // read as a number, as in the next row, is treated as zero and hides it.
        QTest::newRow("NaN") << R"json({"group_name":"Misc","amount":"NaN"})json" << true;
        QTest::newRow("unreadable text")
            << R"json({"group_name":"Misc","amount":"n/a"})json" << false;
        // The name is matched without regard to case or to the spaces around it.
        QTest::newRow("net profit line, any case")
            << R"json({"group_name":"  NET Profit ","amount":0})json" << true;
    }
    void zeroBalance() {
        QFETCH(QString, group);
        QFETCH(bool, shown);
        const QByteArray json = group.toUtf8();
        // initialize() is not called: the filter works on the list it is given and on the switch,
        // so no server answer is involved.
        FinalAccountReportController c(FinalAccountReportType::balanceSheet);
        const QList<FinalAccountGroup> groups{finaltest::group(json.constData())};
        // One group goes in, so the size is 1 when it is kept and 0 when it is filtered out.
        QCOMPARE(c.filterGroups(groups).size(), shown ? 1 : 0);
        // With the switch on, every row must come through, also those that were hidden a moment
        // ago.
        c.showZeroBalance.set(true);
        QCOMPARE(c.filterGroups(groups).size(), 1);
    }

    // Hidden groups are not counted; ticking the box lists them (a click on the check box).
    void zeroGroupsAndTheBox() {
        hometest::AppWindow app;
        FinalAccountReportScreen* screen = open(app, FinalAccountReportType::balanceSheet);
        QVERIFY(settled(*env, QStringLiteral("balance_sheet_report"), 1));
        QTRY_COMPARE(screen->tabLabels(), (QStringList{"Liabilities (2)", "Assets (2)"}));
        // Loans is the group left out; the others keep the order of the answer.
        QCOMPARE(names(screen->controller()->filteredLeftGroups()),
                 (QStringList{"Capital Account", "Sundry Creditors"}));
        // The click goes near the left edge, where the indicator is. A check box reacts only on
        // its indicator and label, so the centre of a wide one could miss.
        QTest::mouseClick(screen->zeroBalanceBox(), Qt::LeftButton, {},
                          QPoint(8, screen->zeroBalanceBox()->height() / 2));
        QVERIFY(screen->controller()->showZeroBalance.get());
        // Checked without waiting, since the box refilters the report already loaded. Only the
        // liabilities grow, from 2 to 3, because no asset was hidden.
        QCOMPARE(screen->tabLabels(), (QStringList{"Liabilities (3)", "Assets (2)"}));
        // All groups are closed, so there is one row for each group.
        QCOMPARE(screen->groupModel()->rowCount(), 3);
    }

    // The result card: profit when present and not the number 0 (a text counts), else loss.
    void resultCard_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("value"); // of the last card
        QTest::addColumn<QRgb>("colour");
        // A card appears for a total only when the answer has its key, so the list of titles
        // differs from row to row.
        const int pl = int(FinalAccountReportType::profitLoss);
        // net_profit is the number 0, so the loss is shown: 1500 in red. A whole amount has no
        // decimals, while 2500.5 in the next row is written with two.
        QTest::newRow("net loss") << pl
                                  << R"json({"total_debit":100,"total_credit":90,"net_profit":0,
                                        "net_loss":1500})json"
                                  << QStringList{"Total Debit", "Total Credit", "Net Loss"}
                                  << "₹1500" << Shades::materialRed;
        QTest::newRow("net profit")
            << pl << R"json({"total_debit":100,"net_profit":2500.5})json"
            << QStringList{"Total Debit", "Net Profit"} << "₹2500.50" << Shades::materialGreen;
        // Without a profit or a loss key there is no result card, and the last card is the blue
        // Total Credit.
        QTest::newRow("neither") << pl << R"json({"total_debit":100,"total_credit":100})json"
                                 << QStringList{"Total Debit", "Total Credit"} << "₹100"
                                 << Shades::materialBlue;
        // A profit of 0 selects the loss card even though no loss was sent; the missing amount is
        // shown as ₹0.
        QTest::newRow("loss missing") << pl << R"json({"net_profit":0})json"
                                      << QStringList{"Net Loss"} << "₹0" << Shades::materialRed;
        // The text "0" is not the number 0, so it counts as a profit and gives a green card with
        // ₹0.
        QTest::newRow("gross profit text 0")
            << int(FinalAccountReportType::trading) << R"json({"gross_profit":"0"})json"
            << QStringList{"Gross Profit"} << "₹0" << Shades::materialGreen;
    }
    void resultCard() {
        QFETCH(int, type);
        QFETCH(QString, answer);
        QFETCH(QStringList, titles);
        QFETCH(QString, value);
        QFETCH(QRgb, colour);
        const auto t = static_cast<FinalAccountReportType>(type);
        // Must come before open(), because the screen asks for its report as soon as it is shown.
        env->answer(FinalAccountReportTypes::of(t).endpoint, answer.toUtf8());
        hometest::AppWindow app;
        FinalAccountReportScreen* screen = open(app, t);
        QVERIFY(settled(*env, FinalAccountReportTypes::of(t).endpoint, 1));
        QTRY_COMPARE(screen->cardTitles(), titles);
        QCOMPARE(screen->cardValues().last(), value);
        // fromRgba() keeps the alpha of the colour value; the plain QColor constructor for a QRgb
        // would ignore it.
        QCOMPARE(screen->cardColours().last(), QColor::fromRgba(colour));
        // These answers have no difference flag, so the banner stays empty.
        QCOMPARE(screen->bannerText(), QString());
    }

    // The difference banner and card of the balance sheet.
    void balanceSheetDifference_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("banner");
        QTest::addColumn<QString>("bannerAmount");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QRgb>("colour");
        // Both rows send the same difference, so only the flag decides on the banner and the
        // colour. The banner writes 10.5 as it came, the card with two decimals.
        QTest::newRow("found") << R"json({"difference_found":"yes","difference":10.5})json"
                               << "Balance Sheet difference found!"
                               << "₹10.5"
                               << "₹10.50" << Shades::materialRed;
        QTest::newRow("not found") << R"json({"difference_found":false,"difference":10.5})json"
                                   << ""
                                   << ""
                                   << "₹10.50" << Shades::grey500;
    }
    void balanceSheetDifference() {
        QFETCH(QString, answer);
        QFETCH(QString, banner);
        QFETCH(QString, bannerAmount);
        QFETCH(QString, card);
        QFETCH(QRgb, colour);
        env->answer(QStringLiteral("balance_sheet_report"), answer.toUtf8());
        hometest::AppWindow app;
        FinalAccountReportScreen* screen = open(app, FinalAccountReportType::balanceSheet);
        QVERIFY(settled(*env, QStringLiteral("balance_sheet_report"), 1));
        // The answer has no totals, so the difference is the only card.
        QTRY_COMPARE(screen->cardTitles(), QStringList{"Difference"});
        QCOMPARE(screen->cardValues(), QStringList{card});
        QCOMPARE(screen->cardColours(), QList<QColor>{QColor::fromRgba(colour)});
        QCOMPARE(screen->bannerText(), banner);
        QCOMPARE(screen->bannerAmount(), bannerAmount);
        // No group on either side: the empty block.
        QCOMPARE(screen->body(), FinalAccountReportScreen::Body::Empty);
        QCOMPARE(screen->emptyText(), QStringLiteral("No accounting data available."));
    }

    // The flag's reading, names by their fallbacks, and a side that is not a list.
    void reading_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QStringList>("left");
        // The flag may be a number, and a group with only a title takes that as its name; the row
        // "no" does the same with the key "name".
        QTest::newRow("1") << R"json({"difference_found":1,"liabilities":[{"title":"Only Title",
                               "amount":5}]})json"
                           << true << QStringList{"Only Title"};
        // The flag text is read without regard to case or trailing space. A side that holds a text
        // gives no groups and is no error.
        QTest::newRow("TRUE blank")
            << R"json({"difference_found":"TRUE ","liabilities":"none"})json" << true
            << QStringList{};
        QTest::newRow("no") << R"json({"difference_found":"no","liabilities":[{"name":"By Name",
                                "amount":1}]})json"
                            << false << QStringList{"By Name"};
        // An object in place of the list also gives an empty side.
        QTest::newRow("0") << R"json({"difference_found":0,"liabilities":{"a":1}})json" << false
                           << QStringList{};
    }
    void reading() {
        QFETCH(QString, answer);
        QFETCH(bool, found);
        QFETCH(QStringList, left);
        const QByteArray json = answer.toUtf8();
        FinalAccountReportController c(FinalAccountReportType::balanceSheet);
        // The report is set by hand, so this covers the reading of the JSON and the filter without
        // any request.
        c.report.set(finaltest::entity(json.constData()));
        // value_or(false) treats a flag that was not read like one that is false.
        QCOMPARE(c.report.get()->differenceFound.value_or(false), found);
        QCOMPARE(names(c.filteredLeftGroups()), left);
        // No row sends assets, so this covers a side whose key is missing.
        QCOMPARE(c.rawRightGroups().size(), 0);
    }

    // Expand All opens every shown group on both sides (keys by shown position); Collapse All
    // closes them; a group without accounts ignores clicks.
    void expandAndCollapse() {
        hometest::AppWindow app;
        FinalAccountReportScreen* screen = open(app, FinalAccountReportType::balanceSheet);
        QVERIFY(settled(*env, QStringLiteral("balance_sheet_report"), 1));
        FinalAccountReportController* c = screen->controller();
        QTRY_COMPARE(c->filteredLeftGroups().size(), 2);
        QTest::mouseClick(screen->expandAllButton(), Qt::LeftButton);
        // A key is made of side, shown position and group id. Sundry Creditors is third in the
        // answer but second on screen, as Loans is hidden, so its key is left_1_13. Closing Stock
        // gets a key too, though it has no accounts to show.
        QCOMPARE(c->expandedKeys.get(),
                 (QSet<QString>{"left_0_11", "left_1_13", "right_0_21", "right_1_22"}));
        // Capital Account, its account, Sundry Creditors, its account.
        QCOMPARE(screen->groupModel()->rowCount(), 4);
        QTest::mouseClick(screen->collapseAllButton(), Qt::LeftButton);
        QVERIFY(c->expandedKeys.get().isEmpty());
        QCOMPARE(screen->groupModel()->rowCount(), 2);
        screen->selectTab(1);
        QCOMPARE(screen->groupModel()->rowCount(), 2);
        // With everything closed, row 1 is the second group.
        screen->activateRow(1); // Closing Stock: no accounts
        QVERIFY(c->expandedKeys.get().isEmpty());
    }

    void accountIds_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<qint64>("number");
        // The column holds JSON source, so the inner quotes make this a text; the row "number" has
        // none. Text that is no number and null both give 0.
        QTest::newRow("text 42") << R"json("42")json" << qint64(42);
        QTest::newRow("text abc") << R"json("abc")json" << qint64(0);
        QTest::newRow("number") << "17" << qint64(17);
        QTest::newRow("null") << "null" << qint64(0);
    }
    void accountIds() {
        QFETCH(QString, id);
        QFETCH(qint64, number);
        const QByteArray json = id.toUtf8();
        QCOMPARE(FinalAccountReportController::accountIdOf(boost::json::parse(json.constData())),
                 number);
    }

    // Clicks: a tab, a group opened, an account -> the personal ledger with id and name.
    void clicksOpenTheLedger() {
        hometest::AppWindow app;
        // The ledger route must be known before an account is clicked.
        addLedgerRoute(app);
        FinalAccountReportScreen* screen = open(app, FinalAccountReportType::balanceSheet);
        QVERIFY(settled(*env, QStringLiteral("balance_sheet_report"), 1));
        QTRY_COMPARE(screen->body(), FinalAccountReportScreen::Body::Tabs);
        auto* bar = screen->findChild<corvane::CustomSegmentedTabBar*>();
        // findChild() returns null when there is no such bar, and the next line would then use it.
        QVERIFY(bar);
        QTest::mouseClick(bar->segment(1), Qt::LeftButton);
        QCOMPARE(screen->selectedTab(), 1);
        QListView* list = screen->groupList();
        // visualRect() is given in viewport coordinates, so the click goes to the viewport and not
        // to the list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(screen->groupModel()->index(0)).center());
        // Fixed Assets, its two accounts and Closing Stock make 4 rows, so row 1 is now the
        // account Workshop Equipment.
        QCOMPARE(screen->groupModel()->rowCount(), 4); // Fixed Assets open, then Closing Stock
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(screen->groupModel()->index(1)).center());
        QTRY_COMPARE(app.navigator.currentRoute(), QStringLiteral("/personalLedger"));
        corvane::PersonalLedgerRouteArgs args =
            corvane::PersonalLedgerRouteArgs::from(app.navigator.currentSettings());
        // An id that is no number does not stop the navigation: the ledger opens with 0 and the
        // account's name.
        QCOMPARE(args.accountId, qint64(0)); // "abc"
        QCOMPARE(args.accountName, QStringLiteral("Workshop Equipment"));
        // The pushed page must be gone before the next step, so the test waits for the report's
        // route to return.
        QVERIFY(app.navigator.back());
        QTRY_COMPARE(app.navigator.currentRoute(), QStringLiteral("/balanceSheetReport"));
        screen->selectTab(0);
        // Opens the groups on the left: Capital Account, Owner Capital, Sundry Creditors and Shree
        // Auto Spares are rows 0 to 3.
        screen->controller()->expandAll();
        screen->activateRow(3); // Shree Auto Spares, id "42"
        QTRY_COMPARE(app.navigator.currentRoute(), QStringLiteral("/personalLedger"));
        args = corvane::PersonalLedgerRouteArgs::from(app.navigator.currentSettings());
        QCOMPARE(args.accountId, qint64(42));
    }

    // Another HTTP status keeps the last report and prints its line; a failed request too.
    void failuresKeepTheReport() {
        // Created before the controller, so it also catches what the first load prints.
        testsupport::LogCapture log;
        auto c = make(FinalAccountReportType::balanceSheet);
        const QString endpoint = QStringLiteral("balance_sheet_report");
        QVERIFY(settled(*env, endpoint, 1));
        // A report must be there first; otherwise the checks below could not show that it was
        // kept.
        QTRY_VERIFY(c->report.get().has_value());
        env->answer(endpoint, "{}", 500);
        // runTask() runs the fetch to its end, so the log and the report can be checked right
        // after it.
        testsupport::runTask(c->fetchReport());
        QVERIFY(
            log.joined().contains(QStringLiteral("Failed to fetch report for Balance Sheet: 500")));
        QCOMPARE(c->filteredLeftGroups().size(), 2);
        // The status is 200 but the body is not valid JSON, so this takes the error path and not
        // the one for another HTTP status.
        env->server.setAnswer(QStringLiteral("/api/") + endpoint,
                              testsupport::FakeAnswer::json("oops", 200));
        testsupport::runTask(c->fetchReport());
        QVERIFY(log.joined().contains(QStringLiteral("Error fetching Balance Sheet: ")));
        QCOMPARE(c->filteredLeftGroups().size(), 2);
        // The loading flag must be cleared after a failure too, or the page would stay in its
        // loading state.
        QVERIFY(!c->loading.get());
        // An HTTP 200 refusal is shown as it is: empty sides.
        env->answer(endpoint, R"json({"status":0,"message":"No data"})json");
        // This answer can be read, so it replaces the report and the two groups from before
        // disappear.
        testsupport::runTask(c->fetchReport());
        QCOMPARE(c->filteredLeftGroups().size(), 0);
    }

    // A search typed while the first load is held is sent at once, and only its answer shows.
    void newestRequestWins() {
        const QString endpoint = QStringLiteral("balance_sheet_report");
        const QString path = QStringLiteral("/api/") + endpoint;
        // Held back, so the first request stays open while the search is typed.
        env->server.setAnswer(path,
                              testsupport::FakeAnswer::json(finaltest::kBalanceSheet).heldBack());
        auto c = make(FinalAccountReportType::balanceSheet);
        QVERIFY(env->server.waitForHeld(path, 1));
        QVERIFY(c->loading.get());
        // Applies to the next request; the one already held keeps the balance sheet, so the two
        // answers can be told apart by their groups.
        env->server.setAnswer(
            path, testsupport::FakeAnswer::json(
                      R"json({"liabilities":[{"group_name":"Searched","amount":1}]})json")
                      .heldBack());
        c->onSearchChanged(QStringLiteral("sea"));
        env->clock.advance(500);
        QVERIFY(env->server.waitForHeld(path, 2));
        QCOMPARE(hometest::textOf(env->requestsTo(endpoint).last(), "search"),
                 QStringLiteral("sea"));
        // The answers arrive in reverse order. Loading ends with the newest one, although the
        // older request is still open.
        QVERIFY(env->server.releaseNewestHeld(path));
        QTRY_VERIFY(!c->loading.get());
        QCOMPARE(names(c->filteredLeftGroups()), QStringList{"Searched"});
        // The older answer comes last and is dropped.
        QVERIFY(env->server.releaseHeld(path));
        // Waits until the late answer has really been read; without this the next check would pass
        // simply because nothing had arrived yet.
        QTRY_VERIFY(areporttest::answersRead());
        QCOMPARE(names(c->filteredLeftGroups()), QStringList{"Searched"});
        // Asking the same question again while it runs sends nothing more.
        env->server.setAnswer(path,
                              testsupport::FakeAnswer::json(finaltest::kBalanceSheet).heldBack());
        // Two refreshes in a row with the same filters: the second has to join the first while
        // that is still running.
        platform::async::fireAndForget(c->refreshReport());
        platform::async::fireAndForget(c->refreshReport());
        QVERIFY(env->server.waitForHeld(path, 1));
        // A round trip to the server gives a wrongly sent second request time to arrive, so the
        // count below means something.
        QVERIFY(env->server.roundTrip());
        // The first load, the search and one refresh make 3.
        QCOMPARE(env->requestsTo(endpoint).size(), 3);
        QVERIFY(env->server.releaseHeld(path));
        QTRY_VERIFY(!c->loading.get());
    }
};

// The class with Q_OBJECT is declared in this .cpp, so its generated moc code has to be included
// after it.
VELKORA_TEST(FinalAccountReportTest)
#include "tst_final_account_report.moc"
