/*
 * Drives the salesman's garage list and its business card with simulated clicks, keystrokes and a
 * clock moved by hand, then checks which requests, page openings or callbacks followed. Tests of
 * the whole screen build an Environment first, then the home controller with its rows, and show
 * the screen last, so that it opens on lists already filled. After an input, settle() lets queued
 * work run and clock->advance() lets the typing pauses end; roundTrip() or waitFor() comes before
 * requests are counted. The filter, the operations without a screen and the card's busy states are
 * tested without showing the list.
 */
#include "salesmen_lists_fixture.h"

#include "corvane/controllers_customer/customer_fixture.h"
#include "corvane/screens/salesmen/controllers/generic_salesmen_home_controller.h"
#include "corvane/screens/salesmen/sales_garage_list_screen.h"
#include "corvane/widget/action_icon_button.h"
#include "corvane/widget/cards/sales/sales_garage_card.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/screen/sales/generic_sales_garage_list.h"
#include "platform/async/completion.h"
#include "platform/state/registry.h"
#include "support/log_capture.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

using corvane::GenericSalesmenHomeController;
using corvane::SalesGarageCard;
using corvane::SalesGarageListScreen;
using customertest::Environment;
using customertest::valueOf;
using salesmenlists::garageOf;
using salesmenlists::salesman;

namespace {

// These names serve both to set the server's answers and to count requests. A sum of zero over the
// three means that no list was fetched, whichever tab is open.
const QString kAdd = QStringLiteral("garage_shop_add_list");
const QString kNearMe = QStringLiteral("garage_shop_nearby_list");
const QString kLead = QStringLiteral("garage_shop_with_out_otp_list");

// The navigator's routes the list opens.
QStringList* routeArguments(Environment& env) {
    // Static because the page builders below append to it long after this function has returned.
    // There is one list for all callers, so a second call empties what an earlier pointer shows.
    static QStringList opened;
    opened.clear();
    QList<platform::nav::RouteEntry> routes;
    for (const QString& name : {QStringLiteral("/salesmen"), QStringLiteral("/salesgarageeditlist"),
                                QStringLiteral("/garageShopProfile")}) {
        platform::nav::RouteEntry route;
        route.name = name;
        route.page = [](const platform::nav::RouteSettings& settings) {
            // A QVariantMap iterates in key order, so the recorded text does not depend on how the
            // caller filled it: "garage" comes before "tabIndex". A value that cannot become a
            // string, such as a garage, is written as "record".
            const QVariantMap arguments = settings.arguments.toMap();
            QStringList parts{settings.name};
            for (auto it = arguments.cbegin(); it != arguments.cend(); ++it)
                parts.append(it.key() + QLatin1Char('=') +
                             (it.value().canConvert<QString>() ? it.value().toString()
                                                               : QStringLiteral("record")));
            opened.append(parts.join(QLatin1Char(' ')));
            return new QLabel(settings.name);
        };
        routes.append(route);
    }
    env.app->navigator.setRoutes(routes);
    // Puts a page underneath, so that back() in the tests has somewhere to return to. Building it
    // records "/salesmen", which the clear below drops; the tests can then expect size 1 after
    // their first navigation.
    env.app->navigator.pushNamed(QStringLiteral("/salesmen"));
    customertest::settle();
    opened.clear();
    return &opened;
}

// Gives one row to each of two lists. The lead list gets none, yet the tests that expect silence
// count its requests as well.
void fillLists(GenericSalesmenHomeController& home) {
    home.addGarageList.assignAll({garageOf(salesmenlists::kFullBusiness)});
    home.nearMeGarageList.assignAll({garageOf(salesmenlists::kBareBusiness)});
}

// The screen has two owners, its parent widget and the unique_ptr. A Shown must therefore be
// declared after the Environment whose window it uses: it is then destroyed first, and the screen
// leaves its parent before the window goes.
struct Shown {
    std::unique_ptr<SalesGarageListScreen> screen;
    explicit Shown(QWidget* host) {
        screen = std::make_unique<SalesGarageListScreen>();
        screen->setParent(host);
        screen->resize(480, 760);
        screen->show();
        customertest::settle();
    }
};

} // namespace

// The slots share no fields: those that need a server or clock build their own Environment, so
// request counts start at zero in each. Only the list behind routeArguments outlives a test.
class SalesGarageListScreenTest : public QObject {
    Q_OBJECT

private slots:
    // Rows held: opening sends nothing, and neither does the clear after the first frame.
    void firstOpenWithRowsSendsNothing() {
        Environment env;
        auto home = salesman();
        fillLists(*home);
        Shown shown(&env.app->window);
        // 1100 ms is longer than the two typing pauses of 500 ms together, so a search set off by
        // that clear would have had time to go out.
        env.clock->advance(1100);
        customertest::settle();
        QVERIFY(env.server->roundTrip());
        QCOMPARE(env.countOf(kAdd) + env.countOf(kNearMe) + env.countOf(kLead), 0);
    }

    // Typing "ab" then "abc": only "abc" reaches each list, once, after both pauses.
    void searchReachesEachListOnce() {
        Environment env;
        for (const QString& endpoint : {kAdd, kNearMe, kLead})
            env.answer(endpoint, customertest::pageOf("garage", 1));
        auto home = salesman();
        fillLists(*home);
        Shown shown(&env.app->window);
        auto* editor = shown.screen->list()->searchField()->editor();
        QTest::keyClicks(editor, QStringLiteral("ab"));
        // Shorter than the box's 500 ms pause, so the "c" starts that pause again. With "ab" at 0
        // and "c" at 300, the box passes the text on at 800 and the screen's own pause ends at
        // 1300, when the requests go out.
        env.clock->advance(300);
        QTest::keyClicks(editor, QStringLiteral("c"));
        env.clock->advance(500);
        customertest::settle();
        QVERIFY(env.server->roundTrip());
        QCOMPARE(env.countOf(kAdd), 0); // the screen's own pause still runs
        env.clock->advance(500);
        for (const QString& endpoint : {kAdd, kNearMe, kLead}) {
            QVERIFY(env.waitFor(endpoint, 1));
            // The search box capitalises the first letter.
            QCOMPARE(valueOf(env.requestsTo(endpoint).constFirst(), "search"),
                     QStringLiteral("abc"));
            QCOMPARE(valueOf(env.requestsTo(endpoint).constFirst(), "latitude"),
                     QStringLiteral("23.02"));
        }
        // Leaves time for a late or repeated search; the count must stay at the one request
        // already seen.
        env.clock->advance(2000);
        QVERIFY(env.server->roundTrip());
        QCOMPARE(env.countOf(kAdd), 1);

        // The box's clear button: page 1 of each list without "search".
        QToolButton* clear = shown.screen->list()->searchField()->clearButton();
        QVERIFY(clear != nullptr);
        env.answer(kAdd, customertest::pageOf("garage", 0));
        // The rows are removed so that the emptied search finds nothing held. With filled lists an
        // emptied box may send nothing, as backFromAPushedPageClearsTheSearch expects.
        home->addGarageList.clear();
        home->nearMeGarageList.clear();
        home->leadGarageList.clear();
        QTest::mouseClick(clear, Qt::LeftButton);
        customertest::settle();
        // Both 500 ms pauses in one step.
        env.clock->advance(1000);
        for (const QString& endpoint : {kAdd, kNearMe, kLead}) {
            // The count includes the "abc" request, so the one after the clear is the second, at
            // index 1. Its "search" key must be absent, not merely empty.
            QVERIFY(env.waitFor(endpoint, 2));
            QVERIFY(!customertest::keysOf(env.requestsTo(endpoint).at(1)).contains("search"));
        }
    }

    // A plain string literal is stored by QTest as a QString, which suits the query column. The
    // JSON column needs values that already are QByteArray, or the row's type would not match the
    // column.
    void localFilter_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("kept");
        QTest::newRow("partner name") << salesmenlists::kFullBusiness << "ramesh" << true;
        QTest::newRow("partner e-mail") << salesmenlists::kFullBusiness << "RAMESH@EX" << true;
        QTest::newRow("business e-mail without partner")
            << salesmenlists::kBareBusiness << "Krishna@" << true;
        QTest::newRow("phone") << salesmenlists::kFullBusiness << "98110" << true;
        // The query is matched as typed: the country prefix is not removed from it, so "+91982"
        // misses a number stored without the prefix.
        QTest::newRow("+91 against a phone stored without it")
            << salesmenlists::kBareBusiness << "+91982" << false;
        QTest::newRow("business name") << salesmenlists::kBareBusiness << "motors" << true;
        // The same query keeps the full business in the first row; here there is no partner whose
        // name could match.
        QTest::newRow("no partner: no contact name")
            << salesmenlists::kBareBusiness << "ramesh" << false;
        QTest::newRow("no match") << salesmenlists::kFullBusiness << "zzz" << false;
        QTest::newRow("empty query") << salesmenlists::kFullBusiness << "" << true;
    }
    void localFilter() {
        QFETCH(QByteArray, json);
        QFETCH(QString, query);
        QFETCH(bool, kept);
        QCOMPARE(SalesGarageListScreen::searchFilter(garageOf(json), query), kept);
    }

    // The two buttons open the lead form with their arguments; a card opens the business page
    // with its tab.
    void buttonsAndCardsNavigate() {
        Environment env;
        QStringList* opened = routeArguments(env);
        auto home = salesman();
        fillLists(*home);
        Shown shown(&env.app->window);
        shown.screen->list()->addLeadButton()->click();
        QVERIFY(customertest::spinUntil([&] { return opened->size() == 1; }));
        QCOMPARE(
            opened->constLast(),
            QStringLiteral("/salesgarageeditlist isFromAlreadyAddedTab=false withoutOtp=true"));
        // Returns to the list before the next button is clicked. Going back records nothing, so
        // the expected size grows by one with each page opened.
        env.app->navigator.back();
        customertest::settle();
        shown.screen->list()->addGarageButton()->click();
        QVERIFY(customertest::spinUntil([&] { return opened->size() == 2; }));
        QCOMPARE(opened->constLast(), QStringLiteral("/salesgarageeditlist withoutOtp=false"));
        env.app->navigator.back();
        customertest::settle();

        shown.screen->list()->selectTab(1);
        customertest::settle();
        SalesGarageCard* card = nullptr;
        QVERIFY(customertest::spinUntil([&] {
            // findChildren also returns hidden widgets, so visibility and id are both needed to
            // pick the card on the tab just selected.
            for (auto* each : shown.screen->findChildren<SalesGarageCard*>())
                if (each->isVisible() && each->values().id == QLatin1String("12"))
                    card = each;
            return card != nullptr;
        }));
        // This point lies on the card's texts, away from the round buttons, so the click counts as
        // a tap on the card itself.
        QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(20, 150));
        QVERIFY(customertest::spinUntil([&] { return opened->size() == 3; }));
        QCOMPARE(opened->constLast(),
                 QStringLiteral("/garageShopProfile garage=record tabIndex=1"));
    }

    // Back from a pushed page with a query typed: the box is emptied, nothing is fetched while
    // the lists hold rows.
    void backFromAPushedPageClearsTheSearch() {
        Environment env;
        routeArguments(env);
        auto home = salesman();
        fillLists(*home);
        auto* screen = new SalesGarageListScreen();
        env.app->navigator.pushNamed(QStringLiteral("/salesgarageeditlist"));
        customertest::settle();
        env.app->navigator.back();
        delete screen;
        platform::nav::RouteEntry own;
        own.name = SalesGarageListScreen::kRoute;
        // The screen is built by its route here, unlike in Shown, because it must be a page that
        // another can be pushed over and uncovered from. The navigator holds it, and the QPointer
        // turns null should the page be deleted.
        QPointer<SalesGarageListScreen> built;
        own.page = [&built](const platform::nav::RouteSettings&) {
            built = new SalesGarageListScreen();
            return built.data();
        };
        platform::nav::RouteEntry pushed;
        pushed.name = QStringLiteral("/garageShopProfile");
        pushed.page = [](const platform::nav::RouteSettings& s) { return new QLabel(s.name); };
        env.app->navigator.setRoutes({own, pushed});
        env.app->navigator.pushNamed(SalesGarageListScreen::kRoute);
        QVERIFY(customertest::spinUntil([&] { return built && built->isVisible(); }));
        customertest::settle();
        QTest::keyClicks(built->list()->searchField()->editor(), QStringLiteral("abc"));
        // The clock has not moved since the typing: the query takes the text at once, and only the
        // requests wait for the pauses.
        QCOMPARE(built->searchQuery().get(), QStringLiteral("abc"));
        env.app->navigator.pushNamed(QStringLiteral("/garageShopProfile"));
        customertest::settle();
        env.app->navigator.back();
        QVERIFY(customertest::spinUntil([&] { return built->searchQuery().get().isEmpty(); }));
        QVERIFY(built->list()->searchField()->editor()->text().isEmpty());
        // The pauses begun by typing "abc" had not ended when the page was pushed. This step would
        // let them end, so it shows that neither the old text nor the emptied box leads to a
        // request.
        env.clock->advance(2000);
        customertest::settle();
        QVERIFY(env.server->roundTrip());
        QCOMPARE(env.countOf(kAdd) + env.countOf(kNearMe) + env.countOf(kLead), 0);
    }

    // Both operations are called on the class, with no screen or home controller made by the test.
    // They must finish quietly, and here requests to any endpoint are counted, not only the three
    // lists.
    void classOperationsWithoutALiveScreen() {
        Environment env;
        SalesGarageListScreen::scrollToTop();
        testsupport::runTask(SalesGarageListScreen::refresh());
        QVERIFY(env.server->roundTrip());
        QCOMPARE(env.server->requests().size(), 0);
    }

    // The card's two busy states: a second call tap while one runs is ignored; WhatsApp runs
    // meanwhile; the card's own tap is not held; a failing action clears its state.
    void busyStatesOfTheCard() {
        // Holds the call action open until complete() is called, so the busy state can be examined
        // for as long as needed. The callback keeps its own share of it.
        auto holdCall = std::make_shared<platform::async::detail::Completion>();
        int calls = 0;
        int messages = 0;
        int taps = 0;
        SalesGarageCard::Params params;
        params.layout = SalesGarageCard::Layout::Business;
        params.values.phone = QStringLiteral("9800000000");
        params.onCall = [&calls, holdCall]() -> QCoro::Task<> {
            ++calls;
            co_await platform::async::detail::Completion::wait(holdCall);
        };
        params.onWhatsApp = [&messages]() -> QCoro::Task<> {
            ++messages;
            throw std::runtime_error("no WhatsApp");
            // Never reached, but it makes the lambda a coroutine. Without it the exception would
            // leave the call itself instead of being carried by the returned task.
            co_return;
        };
        params.onTap = [&taps]() -> QCoro::Task<> {
            ++taps;
            co_return;
        };
        // Declared after the counters, which the callbacks hold by reference, so the card is
        // destroyed before them.
        SalesGarageCard card(std::move(params));
        card.resize(360, 320);
        card.show();
        customertest::settle();
        testsupport::LogCapture log;
        using CardAction = SalesGarageCard::CardAction;
        // Taken before the button turns busy, to compare with its place afterwards and to aim the
        // second click at the same spot.
        const QRect callPlace = card.actionRect(CardAction::Call);
        QTest::mouseClick(&card, Qt::LeftButton, {}, callPlace.center());
        customertest::settle();
        QVERIFY(card.isCalling());
        QVERIFY(card.isActionBusy(CardAction::Call));
        // The spinner takes the busy button's place, shown in its middle.
        QWidget* spinner = card.actionSpinner(CardAction::Call);
        QVERIFY(spinner != nullptr && spinner->isVisible());
        QVERIFY(callPlace.contains(spinner->geometry()));
        // The spinner is centred with whole-number division: in a button 48 wide, a spinner 20
        // wide would start 14 from the left edge.
        QCOMPARE(spinner->geometry().topLeft(),
                 callPlace.topLeft() + QPoint((callPlace.width() - spinner->width()) / 2,
                                              (callPlace.height() - spinner->height()) / 2));
        QCOMPARE(card.actionRect(CardAction::Call), callPlace);
        QTest::mouseClick(&card, Qt::LeftButton, {}, callPlace.center());
        customertest::settle();
        QCOMPARE(calls, 1);
        QTest::mouseClick(&card, Qt::LeftButton, {},
                          card.actionRect(CardAction::WhatsApp).center());
        customertest::settle();
        // The failed action ran once, left its busy state and was logged once, all while the call
        // was still held.
        QCOMPARE(messages, 1);
        QVERIFY(!card.isSendingWhatsApp());
        QCOMPARE(log.withStart("Business card action failed: ").size(), 1);
        QTest::mouseClick(&card, Qt::LeftButton, {}, QPoint(20, 150));
        customertest::settle();
        QCOMPARE(taps, 1);
        // Lets the waiting call finish; its busy state ends and the spinner is no longer offered.
        holdCall->complete();
        customertest::settle();
        QVERIFY(!card.isCalling());
        QVERIFY(card.actionSpinner(CardAction::Call) == nullptr);
    }

    // The visit history of a business asks the server for its visits; a branch card does
    // nothing.
    void visitHistory() {
        Environment env;
        // An empty history is enough, since only the request is checked.
        env.answer(QStringLiteral("salesman_user_history"), R"({"status":1,"data":[]})");
        auto home = salesman();
        fillLists(*home);
        Shown shown(&env.app->window);
        SalesGarageCard* card = nullptr;
        QVERIFY(customertest::spinUntil([&] {
            for (auto* each : shown.screen->findChildren<SalesGarageCard*>())
                if (each->isVisible())
                    card = each;
            return card != nullptr;
        }));
        QTest::mouseClick(card, Qt::LeftButton, {},
                          card->actionRect(SalesGarageCard::CardAction::History).center());
        QVERIFY(env.waitFor(QStringLiteral("salesman_user_history"), 1));

        // No onHistory is given, so the click on the history button has nothing to run.
        SalesGarageCard::Params branch;
        branch.layout = SalesGarageCard::Layout::Business;
        SalesGarageCard branchCard(std::move(branch));
        // The card is given the height it asks for at this width, as no layout does it here.
        branchCard.resize(360, branchCard.heightForWidth(360));
        branchCard.show();
        QTest::mouseClick(&branchCard, Qt::LeftButton, {},
                          branchCard.actionRect(SalesGarageCard::CardAction::History).center());
        QVERIFY(env.server->roundTrip());
        // Still the one request from the business card above.
        QCOMPARE(env.countOf(QStringLiteral("salesman_user_history")), 1);
    }
};

// The test class is declared in a source file, so the moc output included below is what supplies
// its meta-object, through which QTest finds the slots.
VELKORA_TEST(SalesGarageListScreenTest)
#include "tst_sales_garage_list_screen.moc"
