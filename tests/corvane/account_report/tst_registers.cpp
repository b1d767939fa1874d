// The six registers: the type table, their controllers against the API double (body, paging,
// refusals, unreadable answers, which answer wins), what a bill's card and the totals show,
// and the screen driven offscreen (a preset from the menu, the next page on scrolling).
#include "support/test_registry.h"

#include "corvane/account_report/register_fixtures.h"
#include "corvane/account_report/report_fixture.h"
#include "corvane/account_report/report_test_helpers.h"

#include "corvane/pages/app_pages.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/report_force_refresh_helper.h"
#include "corvane/widget/date_filter_control.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/account/report/register_report/register_report_controller.h"
#include "corvane/widget/screen/account/report/register_report/register_report_screen.h"
#include "corvane/widget/screen/account/report/register_report/register_type.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_stat_card.h"
#include "corvane/widget/screen/account/widgets/generic_account_mobile_card.h"
#include "corvane/widget/web_menu_item.h"
#include "corvane/widget/web_preset_dropdown.h"
#include "platform/state/registry.h"
#include "support/log_capture.h"
#include "support/run_task.h"

#include <QScrollBar>
#include <QTest>

using areporttest::drain;
using corvane::RegisterReportController;
using corvane::RegisterReportScreen;
using corvane::RegisterType;
using corvane::RegisterTypes;
using testsupport::FakeAnswer;

Q_DECLARE_METATYPE(RegisterType)

namespace {

// The controller goes into the shared registry under the tag of its type, so registers of
// different types can live there side by side. The tests below call no load after this: the first
// request for page 1 follows from the put alone. Answers, held ones too, must therefore be set on
// the server before this call.
std::shared_ptr<RegisterReportController> registerOf(RegisterType type) {
    return platform::state::Registry::instance().put<RegisterReportController>(
        [type] { return std::make_shared<RegisterReportController>(type); },
        RegisterReportController::tagFor(type));
}

// The type table keeps the bare endpoint name, so "sales_register_report" becomes
// "/api/sales_register_report", the form in which the server double counts and queues requests.
// env.answer() takes the bare name instead.
QString pathOf(RegisterType type) {
    return QStringLiteral("/api/") + RegisterTypes::of(type).endpoint;
}

// Waits for `count` requests to `path` in all and until the app has read every answer the
// server does not hold back.
bool settledAt(hometest::ApiEnvironment& env, const QString& path, int count) {
    // `count` is the total since the environment was made, not the number of new requests. After a
    // first load, a test that triggers one more request has to pass 2.
    if (!env.server.waitForRequestsTo(path, count))
        return false;
    areporttest::settle(env.server);
    if (!testsupport::endOpenRequests(env.server))
        return false;
    // The count is taken again after settling and must match exactly. With `count` 1, a screen
    // that loads twice makes 2 requests and the helper returns false, which waiting for the first
    // request alone would not show.
    return env.server.requestsTo(path).size() == count;
}

// A row without an id is listed as -1 rather than left out, so the result has one entry per row
// and a lost id shows up in the comparison.
QList<qint64> idsOf(const RegisterReportController& c) {
    QList<qint64> out;
    for (const corvane::RegisterReportData& row : c.list.items.get())
        out.append(row.id.value_or(-1));
    return out;
}

// The body of request `index` to `path` as JSON text.
QString bodyAtPath(hometest::ApiEnvironment& env, const QString& path, int index) {
    // `index` counts from 0 over the requests to this path, so the second one is 1. The request
    // must already have arrived, as at() does not accept an index past the end. Callers compare
    // the whole text, which also proves that unset filters are absent: {"page":2} carries no
    // search and no dates.
    return QString::fromUtf8(
        hometest::jsonText(hometest::bodyOf(env.server.requestsTo(path).at(index))));
}

} // namespace

// Qt Test runs the private slots as tests and feeds a test from the slot of the same name ending
// in _data, once per row. Tests that talk to the server build their own environment as a local, so
// queued answers and request counts start afresh. Controllers and screens come after the
// environment, because they send a request as soon as they exist.
class RegistersTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before and cleanup after each test function and each data row, also when
    // the test failed. Resetting on both sides keeps a dialog lock from carrying over into the
    // next test.
    void init() { corvane::AppDialogHelper::resetLock(); }
    void cleanup() { corvane::AppDialogHelper::resetLock(); }

    // Each register's route builds its screen with its title, asks its own endpoint and keeps
    // its controller under its own tag, which the menu's refresh finds.
    void typeTable_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("tag");
        // The expected values are spelled out here instead of being read from RegisterTypes, so a
        // changed endpoint or tag there fails the row. A new register needs a row of its own.
        QTest::newRow("sales") << "/salesRegisterReport"
                               << "Sales Register"
                               << "sales_register_report"
                               << "RegisterType.sales";
        QTest::newRow("purchase") << "/purchaseRegisterReport"
                                  << "Purchase Register"
                                  << "purchase_register_report"
                                  << "RegisterType.purchase";
        QTest::newRow("credit with stock") << "/creditNoteWithStockRegisterReport"
                                           << "Credit Note With Stock"
                                           << "credit_note_with_stock_register_report"
                                           << "RegisterType.creditNoteWithStock";
        QTest::newRow("credit without stock") << "/creditNoteWithoutStockRegisterReport"
                                              << "Credit Note Without Stock"
                                              << "credit_note_without_stock_register_report"
                                              << "RegisterType.creditNoteWithoutStock";
        QTest::newRow("debit with stock") << "/debitNoteWithStockRegisterReport"
                                          << "Debit Note With Stock"
                                          << "debit_note_with_stock_register_report"
                                          << "RegisterType.debitNoteWithStock";
        QTest::newRow("debit without stock") << "/debitNoteWithoutStockRegisterReport"
                                             << "Debit Note Without Stock"
                                             << "debit_note_without_stock_register_report"
                                             << "RegisterType.debitNoteWithoutStock";
    }
    void typeTable() {
        QFETCH(QString, route);
        QFETCH(QString, title);
        QFETCH(QString, endpoint);
        QFETCH(QString, tag);
        const std::optional<RegisterType> type = RegisterTypes::byRoute(route);
        // QVERIFY leaves the function on failure, so an unknown route ends here before the empty
        // optional is dereferenced below.
        QVERIFY(type.has_value());
        QCOMPARE(RegisterTypes::of(*type).title, title);
        QCOMPARE(RegisterTypes::of(*type).endpoint, endpoint);
        QCOMPARE(RegisterTypes::of(*type).tag(), tag);

        // Locals are destroyed in reverse order: the environment is made first so that it outlives
        // the window and the screens that send requests to it.
        hometest::ApiEnvironment env;
        env.answer(endpoint, registertest::page({1}));
        hometest::AppWindow app;
        // The route table installs the menu's refreshers.
        QVERIFY(!corvane::AppPages::routes().isEmpty());
        // The screen is built from the type found by route and pushed under that same route, the
        // name by which refreshByRoute is later asked to find the controller.
        app.navigator.push(
            [type](const platform::nav::RouteSettings&) -> QWidget* {
                return new RegisterReportScreen(*type);
            },
            route);
        QVERIFY(settledAt(env, QStringLiteral("/api/") + endpoint, 1));
        auto& registry = platform::state::Registry::instance();
        // The lookup uses the literal tag of the data row, not tagFor(), so it proves that the
        // screen put its controller under exactly that text.
        QVERIFY(registry.isRegistered<RegisterReportController>(tag));
        // The answer is read after the request was counted; on a loaded machine it can come
        // after the settling turns.
        QTRY_COMPARE(registry.find<RegisterReportController>(tag)->list.items.size(), 1);
        // The menu's refresh reloads this register's controller.
        testsupport::runTask(corvane::ReportForceRefreshHelper::refreshByRoute(route));
        // The first request came from opening the screen, the second from the refresh. No wait
        // stands between the task and this count, so the refresh must not finish before its
        // request has reached the server.
        QCOMPARE(env.server.requestsTo(QStringLiteral("/api/") + endpoint).size(), 2);
    }

    // Two registers keep their own searches and rows.
    void separateControllers() {
        hometest::ApiEnvironment env;
        env.answer(QStringLiteral("sales_register_report"), registertest::page({1}));
        env.answer(QStringLiteral("purchase_register_report"), registertest::page({2, 3}));
        auto sales = registerOf(RegisterType::sales);
        auto purchase = registerOf(RegisterType::purchase);
        // This compares the two shared pointers, that is, whether they are one and the same
        // object. A registry that ignored the tag would hand back the sales controller for both.
        QVERIFY(sales != purchase);
        QVERIFY(settledAt(env, pathOf(RegisterType::purchase), 1));
        sales->onSearchChanged(QStringLiteral("ravi"));
        // Moving the test clock stands for the pause after typing, so the search goes out without
        // the test having to sleep.
        env.clock.advance(500);
        QVERIFY(settledAt(env, pathOf(RegisterType::sales), 2));
        // Request 0 was the plain first load; request 1 carries the search and starts again at
        // page 1.
        QCOMPARE(bodyAtPath(env, pathOf(RegisterType::sales), 1),
                 QStringLiteral(R"json({"page":1,"search":"ravi"})json"));
        // A null and an empty QString compare equal, so this checks that no search text reached
        // the other register, whichever of the two it holds.
        QCOMPARE(purchase->filters.searchText->get(), QString());
        QTRY_COMPARE(idsOf(*sales), QList<qint64>{1});
        // The list stands in parentheses because the preprocessor does not treat braces as
        // grouping: the comma in {2, 3} would otherwise split the macro's arguments. A list of one
        // element needs none.
        QTRY_COMPARE(idsOf(*purchase), (QList<qint64>{2, 3}));
    }

    // Paging goes on while a page brings rows; an empty page ends it. A refusal of page 1
    // empties the list and ends paging, keeping the totals.
    void paging() {
        hometest::ApiEnvironment env;
        const QString path = pathOf(RegisterType::sales);
        // The queue is served in request order: row 1, row 2, an empty page 3, and the refusal for
        // the refresh that follows. A request too many or too few would shift the later answers to
        // the wrong step.
        env.server.queueAnswer(path, FakeAnswer::json(registertest::page({1})));
        env.server.queueAnswer(path, FakeAnswer::json(registertest::page({2})));
        env.server.queueAnswer(path, FakeAnswer::json(registertest::page({})));
        env.server.queueAnswer(path, FakeAnswer::json(R"json({"status":0,"message":"no"})json"));
        auto c = registerOf(RegisterType::sales);
        QVERIFY(settledAt(env, path, 1));
        // A further page is asked for once page 1 is read.
        QTRY_VERIFY(c->canLoadMore());
        testsupport::runTask(c->loadMore());
        QCOMPARE(bodyAtPath(env, path, 1), QStringLiteral(R"json({"page":2})json"));
        QCOMPARE(idsOf(*c), (QList<qint64>{1, 2}));
        // Page 2 brought a single row and paging still goes on, so a short page does not end it.
        QVERIFY(c->canLoadMore());
        testsupport::runTask(c->loadMore());
        QCOMPARE(bodyAtPath(env, path, 2), QStringLiteral(R"json({"page":3})json"));
        QVERIFY(!c->canLoadMore());
        // With paging ended, loadMore() must return without a request. The count stays at 3, and
        // the refusal stays in the queue for the refresh below.
        testsupport::runTask(c->loadMore());
        QCOMPARE(env.server.requestsTo(path).size(), 3);

        // The refresh asks for page 1 and receives the queued status 0.
        testsupport::runTask(c->forceRefreshOnOpen());
        QVERIFY(c->list.items.isEmpty());
        QVERIFY(!c->canLoadMore());
        // The refusal carries no totals, so 1180 can only come from the pages read before it. The
        // controller holds the bare text; the rupee sign appears in the screen's footer.
        QCOMPARE(c->totalBillAmount.get(), QStringLiteral("1180"));
    }

    // A further page that fails by an exception keeps the rows and paging, and the next
    // further page asks for the same page again.
    void failedFurtherPageIsAskedAgain() {
        hometest::ApiEnvironment env;
        const QString path = pathOf(RegisterType::purchase);
        env.server.queueAnswer(path, FakeAnswer::json(registertest::page({1, 2})));
        // This body cannot be parsed, so the load fails by an exception and not by a refusal with
        // a status.
        env.server.queueAnswer(path, FakeAnswer::json("not json"));
        env.server.queueAnswer(path, FakeAnswer::json(registertest::page({3})));
        auto c = registerOf(RegisterType::purchase);
        QVERIFY(settledAt(env, path, 1));
        QTRY_VERIFY(c->canLoadMore());
        testsupport::runTask(c->loadMore());
        QCOMPARE(idsOf(*c), (QList<qint64>{1, 2}));
        // The failed load has to give up its loading state as well as keep paging on; otherwise
        // the next loadMore() would do nothing and page 3's place in the queue would stay unused.
        QVERIFY(c->canLoadMore());
        testsupport::runTask(c->loadMore());
        // Both requests name page 2. The page number may move on only once a page has been read:
        // if it moved with the request, the second try would ask for page 3 and the rows of page 2
        // would be missing from the list.
        QCOMPARE(bodyAtPath(env, path, 1), QStringLiteral(R"json({"page":2})json"));
        QCOMPARE(bodyAtPath(env, path, 2), QStringLiteral(R"json({"page":2})json"));
        QCOMPARE(idsOf(*c), (QList<qint64>{1, 2, 3}));
    }

    // Answers that cannot be read count as failures: logged, rows of a page 1 emptied, paging
    // left on.
    void unreadableAnswers_data() {
        QTest::addColumn<QByteArray>("answer");
        // The row in this answer is well formed; it is the status, the text "1" instead of the
        // number 1, that makes the answer unreadable.
        QTest::newRow("status as text")
            << QByteArray(R"json({"status":"1","data":[{"id":9,"party_name":"A"}]})json");
        // Here the status is right and a number stands where the party's text belongs. One such
        // row fails the whole answer instead of being skipped.
        QTest::newRow("numeric party")
            << QByteArray(R"json({"status":1,"data":[{"id":9,"party_name":12}]})json");
    }
    void unreadableAnswers() {
        QFETCH(QByteArray, answer);
        hometest::ApiEnvironment env;
        const QString path = pathOf(RegisterType::sales);
        env.server.queueAnswer(path, FakeAnswer::json(registertest::page({1})));
        env.server.queueAnswer(path, FakeAnswer::json(answer));
        auto c = registerOf(RegisterType::sales);
        QVERIFY(settledAt(env, path, 1));
        // Waiting for the first row makes the empty list below mean something: it was emptied by
        // the refresh, not still waiting for its first answer.
        QTRY_COMPARE(idsOf(*c), QList<qint64>{1});
        // The capture starts after page 1 was read, so the message found below belongs to the
        // refresh.
        testsupport::LogCapture log;
        testsupport::runTask(c->forceRefreshOnOpen());
        QVERIFY(c->list.items.isEmpty());
        // This is where a failure differs from a refusal: the list is empty in both cases, but
        // paging stays on here and ends after a status 0.
        QVERIFY(c->list.hasMore.get());
        QVERIFY2(!log.withStart(QStringLiteral("Error fetching register report: ")).isEmpty(),
                 qPrintable(log.joined()));
    }

    // A search typed while page 1 still loads is sent and its rows shown; the slower first
    // answer is dropped.
    void searchWhileLoadingWins() {
        hometest::ApiEnvironment env;
        const QString path = pathOf(RegisterType::sales);
        // The first answer is held until releaseHeld(), which makes the first request the slower
        // one on any machine.
        env.server.queueAnswer(path, FakeAnswer::json(registertest::page({1})).heldBack());
        env.server.queueAnswer(path, FakeAnswer::json(registertest::page({5})));
        auto c = registerOf(RegisterType::sales);
        // The first request must have taken the held answer before the search is sent. Otherwise
        // the two requests could take the queued answers the other way round.
        QVERIFY(env.server.waitForHeld(path, 1));
        c->onSearchChanged(QStringLiteral("INV-5"));
        env.clock.advance(500);
        // Two requests are counted although the first is still unanswered, since the helper does
        // not wait for answers that are held back.
        QVERIFY(settledAt(env, path, 2));
        QCOMPARE(hometest::textOf(env.server.requestsTo(path).at(1), "search"),
                 QStringLiteral("INV-5"));
        QTRY_COMPARE(idsOf(*c), QList<qint64>{5});
        QVERIFY(env.server.releaseHeld(path));
        // The late answer has to be read before the rows are compared again; without this wait the
        // check would pass simply because row 1 had not arrived yet.
        QTRY_VERIFY(areporttest::answersRead());
        QCOMPARE(idsOf(*c), QList<qint64>{5});
        // Dropping the outdated answer must not leave the list marked as loading, which would
        // block further pages.
        QVERIFY(!c->list.loading.get());
    }

    // A bill's card: the party ("No Name" without one), the GSTIN badge only when given, the
    // five amounts as sent.
    void cards_data() {
        QTest::addColumn<bool>("party");
        QTest::addColumn<QString>("gstin");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("badge");
        QTest::newRow("party and gstin") << true << "27AAAPR4321Q1Z9"
                                         << "Ravi Traders"
                                         << "27AAAPR4321Q1Z9";
        // A missing party is passed as a null pointer, a missing GSTIN as an empty string, so the
        // two kinds of absence are both covered.
        QTest::newRow("no party, empty gstin") << false << ""
                                               << "No Name"
                                               << "";
    }
    void cards() {
        QFETCH(bool, party);
        QFETCH(QString, gstin);
        QFETCH(QString, title);
        QFETCH(QString, badge);
        // The bytes need a named variable because bill() receives a bare pointer into them, which
        // must stay valid during the call.
        const QByteArray g = gstin.toLatin1();
        const auto row = corvane::RegisterReportData::fromJson(
            registertest::bill(4, party ? "Ravi Traders" : nullptr, g.constData()));
        const corvane::AccountCardOptions o = RegisterReportScreen::cardOptions(row);
        QCOMPARE(o.title, title);
        QCOMPARE(o.badgeText, badge);
        // The colour follows the badge text: without a GSTIN there is neither, so a card cannot
        // show an empty coloured badge.
        QCOMPARE(o.badgeColor.has_value(), !badge.isEmpty());
        QCOMPARE(o.dateText, std::optional<QString>(QStringLiteral("15-03-2024")));
        QCOMPARE(o.numberText, std::optional<QString>(QStringLiteral("INV-4")));
        QCOMPARE(o.columns.size(), 5);
        // The last of the five columns. The amount gets a rupee sign and is otherwise left as
        // sent.
        QCOMPARE(o.columns.at(4), (QPair<QString, QString>{"Bill Amount", "₹1180"}));
        QVERIFY(!corvane::GenericAccountMobileCard::hasActions(o));
    }

    // The totals keep their paise, rounded half a paisa away from zero on the decimal value; a
    // blank or unreadable total shows ₹0.
    void totals_data() {
        QTest::addColumn<QByteArray>("total"); // JSON of "total_bill_amount"
        QTest::addColumn<QString>("shown");
        QTest::newRow("half a rupee") << QByteArray(R"json("1234.50")json") << "₹1234.50";
        // The third decimal decides: 1234.494 goes down to 1234.49, while 1234.495 in the next row
        // goes up to 1234.50. A double cannot hold 1234.495 exactly, so the rounding has to work
        // on the decimal digits.
        QTest::newRow("below half a paisa") << QByteArray(R"json("1234.494")json") << "₹1234.49";
        QTest::newRow("half a paisa") << QByteArray(R"json("1234.495")json") << "₹1234.50";
        // No quotes here: the total may come as a JSON number as well as text, and 1234.5 is
        // padded to two places. The whole number in the next row gets no ".00".
        QTest::newRow("number") << QByteArray("1234.5") << "₹1234.50";
        QTest::newRow("whole number") << QByteArray("1234") << "₹1234";
        QTest::newRow("blank") << QByteArray(R"json("")json") << "₹0";
        QTest::newRow("unreadable") << QByteArray(R"json("abc")json") << "₹0";
    }
    void totals() {
        QFETCH(QByteArray, total);
        QFETCH(QString, shown);
        hometest::ApiEnvironment env;
        env.answer(QStringLiteral("sales_register_report"),
                   registertest::page({1}, boost::json::parse(total.toStdString())));
        hometest::AppWindow app;
        // The screen is made before the push and handed out by the builder, so the test keeps a
        // pointer through which it can read the footer.
        auto* screen = new RegisterReportScreen(RegisterType::sales);
        app.navigator.push([screen](const platform::nav::RouteSettings&) { return screen; },
                           QStringLiteral("/salesRegisterReport"));
        QVERIFY(settledAt(env, pathOf(RegisterType::sales), 1));
        QTRY_COMPARE(screen->footerTitles(), (QStringList{"Taxable", "State Tax", "Central Tax",
                                                          "Int. Tax", "Bill Amount"}));
        // Titles and values run in the same order: index 4 is "Bill Amount", the total under test,
        // and index 2 is "Central Tax", whose 90.50 comes from the fixture.
        QCOMPARE(screen->footerValues().at(4), shown);
        QCOMPARE(screen->footerValues().at(2), QStringLiteral("₹90.50"));
        // Each card in its title's colour: taxable orange, the taxes red, the bill indigo.
        QList<QRgb> colours;
        for (const QString& title : screen->footerTitles())
            colours.append(corvane::account_report::ReportStatCard::colourFor(title).rgba());
        using corvane::Shades;
        QCOMPARE(colours,
                 (QList<QRgb>{Shades::materialOrange, Shades::materialRed, Shades::materialRed,
                              Shades::materialRed, Shades::materialIndigo}));
    }

    // "/purchaseRegisterReport" offscreen: a preset from the menu loads page 1 with its dates;
    // scrolling to the end asks for page 2.
    void screenPresetAndScrolling() {
        hometest::ApiEnvironment env;
        // The fixed date makes the preset predictable: on 15 March 2024 "Yesterday" starts and
        // ends on 2024-03-14.
        env.clock.setDateTime(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        const QString path = pathOf(RegisterType::purchase);
        // Twelve rows are meant to be more than the window of height 700 can show, as the list
        // needs something to scroll. The same page answers every request to this path, page 2
        // included.
        QList<int> many;
        for (int i = 1; i <= 12; ++i)
            many.append(i);
        env.server.setAnswer(path, FakeAnswer::json(registertest::page(many)));
        hometest::AppWindow app;
        RegisterReportScreen* screen = nullptr;
        app.navigator.push(
            [&screen](const platform::nav::RouteSettings&) -> QWidget* {
                screen = new RegisterReportScreen(RegisterType::purchase);
                return screen;
            },
            QStringLiteral("/purchaseRegisterReport"));
        app.window.resize(900, 700);
        app.window.show();
        drain();
        QVERIFY(settledAt(env, path, 1));
        QTRY_COMPARE(screen->controller()->list.items.size(), 12);
        auto* row = screen->searchRow();
        QVERIFY(row->filterButton() != nullptr);
        // The click opens the menu, and the events are drained before its items are read.
        QTest::mouseClick(row->dateControl()->dropdown()->calendarButton(), Qt::LeftButton);
        drain();
        const QList<corvane::WebMenuItem*> items = row->dateControl()->dropdown()->menuItems();
        QTest::mouseClick(items.at(1), Qt::LeftButton); // "Yesterday"
        QVERIFY(settledAt(env, path, 2));
        QCOMPARE(bodyAtPath(env, path, 1),
                 QStringLiteral(
                     R"json({"page":1,"start_date":"2024-03-14","end_date":"2024-03-14"})json"));
        QTRY_COMPARE(screen->controller()->list.items.size(), 12);
        // Both loads bring twelve rows, so the size alone cannot tell the old rows from the new
        // ones. The cleared loading flag shows that the preset's load is done before the test
        // scrolls.
        QTRY_VERIFY(!screen->controller()->list.loading.get());
        corvane::PagedListView* list = screen->list();
        // The scroll range depends on the laid-out rows, so the layout is forced before the bar is
        // read.
        list->layoutNow();
        QScrollBar* bar = list->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        // Setting the value stands for the user's scrolling. It needs a maximum above 0, since a
        // bar already at 0 reports no change when set to 0 again.
        bar->setValue(bar->maximum());
        QVERIFY(settledAt(env, path, 3));
        // Request 2 is the third: first load, preset, then the further page.
        QCOMPARE(hometest::textOf(env.server.requestsTo(path).at(2), "page"), QStringLiteral("2"));
    }
};

// The .moc file is included below because a Q_OBJECT class defined in a source file needs its
// generated code in that same file.
VELKORA_TEST(RegistersTest)
#include "tst_registers.moc"
