/*
 * Checks back presses, route pushes, the shortcut registry, the web form layout, report refreshes
 * and a few text and list helpers. Slots that depend on time install a FakeClock through
 * ScopedClock and move it by hand, so limits such as 2,000 ms are tested to the millisecond
 * without waiting. Coroutines are started through small wrappers that write their results into
 * locals of the slot, so those locals must outlive them. Controllers and shortcut configs sit in
 * singletons shared by the slots, which is why cleanup() empties both before the next slot or data
 * row.
 */
#include "nav_test_events.h"

#include "support/refused_port.h"
#include "support/test_registry.h"

#include "corvane/utils/app_navigation.h"
#include "corvane/utils/back_button_handler.h"
#include "corvane/utils/report_force_refresh_helper.h"
#include "corvane/utils/small_utils.h"
#include "corvane/web/web_form_layout.h"
#include "corvane/web/web_shortcut_helper.h"
#include "corvane/web/web_theme.h"
#include "corvane/widget/screen/account/controllers/vouchers/credit_note_controller.h"
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"
#include "platform/config/app_config.h"
#include "platform/nav/navigator.h"
#include "platform/state/registry.h"
#include "platform/ui/overlay_host.h"
#include "platform/ui/toast_bar.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTest>

using corvane::AppNavigation;
using corvane::BackButtonHandler;
using corvane::WebShortcutConfig;
using corvane::WebShortcutHelper;
using navtest::drainEvents;

namespace {

// The page builder makes a new label on every call and ignores the route settings, so the tests
// judge navigation by route name, depth and arguments, not by what a page shows.
platform::nav::RouteEntry plainRoute(const QString& name) {
    platform::nav::RouteEntry entry;
    entry.name = name;
    entry.page = [](const platform::nav::RouteSettings&) { return new QLabel(); };
    return entry;
}

// Callers drop the returned task and read *into on the next line. That works because a QCoro task
// starts running at once and these presses finish without suspending; a press that has to wait
// needs pressBackAndMark() instead.
QCoro::Task<> pressBack(BackButtonHandler* handler, QWidget* context, bool* into) {
    *into = co_await handler->handleBackButton(context);
}

// The separate flag is needed because *into holds a plausible value before the handler has
// answered. The handler, both targets and the context must stay alive until *finished is true.
QCoro::Task<> pressBackAndMark(BackButtonHandler* handler, QWidget* context, bool* into,
                               bool* finished) {
    *into = co_await handler->handleBackButton(context);
    *finished = true;
}

// The route is taken by value so that the coroutine keeps its own copy while it is suspended; a
// reference could outlive the caller's string.
QCoro::Task<> refreshAndMark(QString route, bool* finished) {
    co_await corvane::ReportForceRefreshHelper::refreshByRoute(route);
    *finished = true;
}

} // namespace

class NavigationHelpersTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each slot and each data row, also after a failed one. The
    // singletons are emptied first and the events drained last, so that deletes or events queued
    // by the emptying run here and not in the next test.
    void cleanup() {
        platform::state::Registry::instance().removeAll();
        WebShortcutHelper::instance().reset();
        drainEvents();
    }

    // The exit window includes its end: a gap of 2,000 ms still closes the app, 2,001 ms does not.
    void backTwiceClosesTheApp_data() {
        QTest::addColumn<int>("gapMs");
        QTest::addColumn<bool>("closes");
        QTest::newRow("1,500 ms apart") << 1500 << true;
        QTest::newRow("exactly 2,000 ms") << 2000 << true;
        QTest::newRow("2,001 ms apart") << 2001 << false;
        QTest::newRow("2,500 ms apart") << 2500 << false;
    }
    void backTwiceClosesTheApp() {
        QFETCH(int, gapMs);
        QFETCH(bool, closes);
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        QWidget screen;
        int warnings = 0;
        BackButtonHandler handler(
            {.exitWarning = [&warnings](QWidget*) { ++warnings; }, .onTabChange = {}});
        // Starts as true so that the check after the first press proves the handler really wrote
        // false.
        bool result = true;
        pressBack(&handler, &screen, &result);
        QVERIFY(!result);
        QCOMPARE(warnings, 1);
        clock.advance(gapMs);
        pressBack(&handler, &screen, &result);
        QCOMPARE(result, closes);
        // A press that closes the app gives no second warning, so 1,500 ms leaves the count at 1.
        // After 2,001 ms the press counts as a new first press and warns again, which makes 2.
        QCOMPARE(warnings, closes ? 1 : 2);
    }

    void exitWarningIsTheToastText() {
        QMainWindow window;
        // The host is installed on the window while the call gets only the label inside it, so the
        // toast has to find its host from a child widget.
        platform::ui::OverlayHost* overlays = platform::ui::OverlayHost::install(&window);
        auto* screen = new QLabel(&window);
        window.setCentralWidget(screen);
        BackButtonHandler::showExitWarning(screen);
        QVERIFY(overlays->toast() != nullptr);
        QCOMPARE(overlays->toast()->text(), QStringLiteral("Press back again to exit"));
        // Without a window the toast shows nothing, but the call must not fail.
        BackButtonHandler::showExitWarning(nullptr);
    }

    // The second press comes after 500 ms, well inside the exit window, so it would return true if
    // reset() had not dropped the time of the first one.
    void resetForgetsTheFirstPress() {
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        QWidget screen;
        BackButtonHandler handler({.exitWarning = [](QWidget*) {}, .onTabChange = {}});
        bool result = false;
        pressBack(&handler, &screen, &result);
        handler.reset();
        clock.advance(500);
        pressBack(&handler, &screen, &result);
        QVERIFY(!result);
    }

    // Follows one handler across a tab change. The press on tab 0 warns and is remembered; the
    // press on tab 2 asks for tab 0 through onTabChange, returns false and leaves the warning
    // count at 1.
    void secondaryTabGoesToTheFirstTab() {
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        QWidget screen;
        int warnings = 0;
        QList<int> tabChanges;
        BackButtonHandler shell({.exitWarning = [&warnings](QWidget*) { ++warnings; },
                                 .onTabChange = [&tabChanges](int i) { tabChanges.append(i); }});
        bool result = true;
        pressBack(&shell, &screen, &result); // first press on tab 0
        // The handler learns the current tab only from this call. The clock is not moved, so the
        // next press is 0 ms after the first and would close the app if the handler still believed
        // it was on tab 0.
        shell.updateCurrentTabIndex(2);
        pressBack(&shell, &screen, &result);
        QVERIFY(!result);
        QCOMPARE(tabChanges, QList<int>{0});
        QCOMPARE(warnings, 1);
        // The back press on the secondary tab forgot the first press on tab 0.
        QVERIFY(!shell.lastBackPressMs().has_value());
    }

    // A request for tab 0 must reach listeners as a change. From 3 a single step to 0 is enough;
    // when the value is already 0 it goes to -1 first, so listeners see -1 and then 0.
    void tabRequestNotifier_data() {
        QTest::addColumn<int>("requestValue");
        QTest::addColumn<QList<int>>("seen");
        QTest::newRow("other value") << 3 << QList<int>{0};
        QTest::newRow("already 0") << 0 << QList<int>{-1, 0};
    }
    void tabRequestNotifier() {
        QFETCH(int, requestValue);
        QFETCH(QList<int>, seen);
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        QWidget screen;
        platform::state::Rx<int> request(requestValue);
        QList<int> got;
        // The subscription is held until the slot ends so that listening goes on. The starting
        // value is not reported to the listener, otherwise the first row would give 3, 0 instead
        // of 0.
        const auto subscription = request.listen([&got](const int& v) { got.append(v); });
        BackButtonHandler home(
            {.exitWarning = [](QWidget*) {}, .onTabChange = {}, .tabRequest = &request});
        home.updateCurrentTabIndex(1);
        bool result = true;
        bool finished = false;
        pressBackAndMark(&home, &screen, &result, &finished);
        // Draining events does not move the fake clock, so the 50 ms wait inside the handler
        // cannot end here, however long the drain takes in real time.
        drainEvents();
        QVERIFY(!finished); // waits 50 ms
        clock.advance(50);
        // Moving the clock makes the wait due; the drain then runs whatever the resumed coroutine
        // has posted before the result is read.
        drainEvents();
        QVERIFY(finished);
        QVERIFY(!result);
        QCOMPARE(got, seen);
    }

    void dashboardArguments() {
        platform::nav::Navigator navigator;
        navigator.makeCurrent();
        navigator.setRoutes({plainRoute("/garage"), plainRoute("/stockReport")});
        const QVariantMap callers{{"id", 5}};
        // Nothing has been pushed yet, so there is no current route and parent_route falls back to
        // "/garage".
        const QVariantMap noRoute = AppNavigation::withDashboardArguments({});
        QCOMPARE(noRoute.value("parent_route"), QVariant("/garage"));

        // The query tells the real current route apart from the fallback: parent_route must come
        // out as "/garage?tab=2", with the query kept.
        navigator.pushNamed("/garage?tab=2");
        AppNavigation::toNamedFromDashboard("/stockReport", callers);
        QCOMPARE(navigator.currentRoute(), QString("/stockReport"));
        const QVariantMap pushed = navigator.arguments().toMap();
        QCOMPARE(pushed.value("id"), QVariant(5));
        QCOMPARE(pushed.value("from_dashboard"), QVariant(true));
        QCOMPARE(pushed.value("show_back_to_list"), QVariant(true));
        QCOMPARE(pushed.value("parent_route"), QVariant("/garage?tab=2"));
        // The dashboard keys are added to a copy, so a caller can use the same map for several
        // pushes.
        QCOMPARE(callers, (QVariantMap{{"id", 5}}));
    }

    // Depth is 1 after "/garage" and 2 after the first page. Pushing the same page again leaves it
    // at 2, also when the repeat comes through toFromDashboard(). After back() it is 1, so the
    // last push goes through and makes 2 again.
    void toPreventsDuplicates() {
        platform::nav::Navigator navigator;
        navigator.makeCurrent();
        navigator.setRoutes({plainRoute("/garage")});
        navigator.pushNamed("/garage");
        const auto page = [](const platform::nav::RouteSettings&) { return new QLabel(); };
        AppNavigation::to(page, "const AccountSettingPage()");
        AppNavigation::to(page, "const AccountSettingPage()");
        QCOMPARE(navigator.depth(), 2);
        AppNavigation::toFromDashboard(page, "const AccountSettingPage()");
        QCOMPARE(navigator.depth(), 2);
        AppNavigation::back();
        AppNavigation::toFromDashboard(page, "const AccountSettingPage()");
        QCOMPARE(navigator.depth(), 2);
        // Depth alone would not show which call pushed the page; the flag shows that the one on
        // top came from toFromDashboard().
        QCOMPARE(navigator.arguments().toMap().value("from_dashboard"), QVariant(true));
    }

    void shortcutRegistryLayers() {
        WebShortcutHelper& registry = WebShortcutHelper::instance();
        QVERIFY(!registry.activeConfig().has_value());
        registry.init();
        // A repeated init() has to be harmless, because the registry is shared and more than one
        // caller may start it.
        registry.init();
        QVERIFY(registry.isInitialized());

        QObject formA;
        QObject dialogB;
        int backs = 0;
        // Changes names just the fields to override, and copyWith() lays them over a base. With an
        // empty registry activeOrDefault() supplies a default config as that base.
        WebShortcutConfig::Changes a;
        a.isFormPage = true;
        a.onBack = [&backs] { ++backs; };
        registry.registerConfig(&formA, registry.activeOrDefault().copyWith(a));
        WebShortcutConfig::Changes b;
        b.isDialog = true;
        b.onSubmit = [] {};
        // B's config is built on the active one, which is A's. It therefore inherits isFormPage
        // and onBack, and calling onBack with the dialog on top still raises A's counter.
        registry.registerConfig(&dialogB, registry.activeOrDefault().copyWith(b));
        QVERIFY(registry.activeConfig()->isDialog);
        QVERIFY(registry.activeConfig()->isFormPage);
        registry.activeConfig()->onBack();
        QCOMPARE(backs, 1);

        // A registering again under B keeps B in force.
        WebShortcutConfig::Changes again;
        again.addLabel = QStringLiteral("Add");
        // A registered owner gets its config replaced in its old place, not moved to the top. The
        // new label shows up only once B is gone.
        registry.registerConfig(&formA, WebShortcutConfig{}.copyWith(a).copyWith(again));
        QVERIFY(registry.activeConfig()->isDialog);

        registry.unregister(&dialogB);
        QVERIFY(!registry.activeConfig()->isDialog);
        QCOMPARE(registry.activeConfig()->addLabel, QString("Add"));
        QObject stranger;
        // An owner that was never registered is ignored. The count of 1 also proves that
        // registering A twice did not leave two entries.
        registry.unregister(&stranger);
        QCOMPARE(registry.entryCount(), 1);
    }

    // A field left unset in Changes keeps the value of the base, so onRefresh survives. A flag
    // explicitly set to false counts as set, so isListPage can still be switched off.
    void copyWithSetsButNeverClears() {
        WebShortcutConfig base;
        base.isListPage = true;
        base.onRefresh = [] {};
        WebShortcutConfig::Changes changes;
        changes.isDialog = true;
        const WebShortcutConfig copy = base.copyWith(changes);
        QVERIFY(copy.isListPage);
        QVERIFY(copy.isDialog);
        QVERIFY(static_cast<bool>(copy.onRefresh));
        WebShortcutConfig::Changes clearing;
        clearing.isListPage = false;
        QVERIFY(!base.copyWith(clearing).isListPage);
    }

    void formLayoutRegistersAsAFormPage() {
        WebShortcutHelper& registry = WebShortcutHelper::instance();
        int firstBack = 0;
        int secondBack = 0;
        {
            // The layout lives in its own block because its destruction must remove its config
            // from the registry, which is checked right after the block.
            corvane::WebFormLayout layout(new QLabel("body"));
            layout.setOnBack([&firstBack] { ++firstBack; });
            QVERIFY(registry.activeConfig()->isFormPage);
            // Its own earlier config already holds an onBack, so a new one is not taken.
            layout.setOnBack([&secondBack] { ++secondBack; });
            registry.activeConfig()->onBack();
            QCOMPARE(firstBack, 1);
            QCOMPARE(secondBack, 0);

            auto* bar = new QLabel("bar");
            auto* bottom = new QLabel("bottom");
            layout.setAppBar(bar);
            layout.setBottomBar(bottom);
            // Embedding hides the bars but keeps them, so leaving it can show them again.
            // isHidden() is used because it reads the widget's own flag; isVisible() would be
            // false throughout, as the layout is never shown.
            layout.setEmbedded(true);
            QVERIFY(bar->isHidden());
            QVERIFY(bottom->isHidden());
            layout.setEmbedded(false);
            QVERIFY(!bar->isHidden());
            QCOMPARE(layout.effectiveBackground(), QColor(0xFFF7F6F2));
        }
        QVERIFY(!registry.activeConfig().has_value());
    }

    void webHelpers() {
        const auto shadow = corvane::WebTheme::cardShadow();
        QCOMPARE(shadow.size(), 1);
        QCOMPARE(shadow.first().offset, QPointF(0, 6));
        QCOMPARE(shadow.first().blurRadius, 14.0);
        // The tolerance allows for rounding of the colour channel: 0.035 stored in 8 bits becomes
        // 9/255, about 0.0353.
        QVERIFY(qAbs(shadow.first().color.alphaF() - 0.035) < 0.005);
        QCOMPARE(corvane::WebScreenTitles::getTransactionBreadcrumbs("Sales Invoice"),
                 (QStringList{"Transaction", "Sales Invoice"}));
    }

    // An empty tag means a controller registered without one, while "-" means none at all. The
    // route without stock accepts an untagged controller when its own tag is missing; the route
    // with stock accepts only its own tag.
    void refreshByRoute_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("registered"); // tag of the one controller put, "-" for none
        QTest::addColumn<bool>("refreshed");
        QTest::newRow("first visit") << "/creditNoteWithStock"
                                     << "-" << false;
        QTest::newRow("second visit") << "/creditNoteWithStock"
                                      << "credit_with_stock" << true;
        QTest::newRow("without stock falls back to untagged") << "/creditNoteWithoutStock"
                                                              << "" << true;
        QTest::newRow("with stock does not") << "/creditNoteWithStock"
                                             << "" << false;
        QTest::newRow("other tag left alone") << "/creditNoteWithoutStock"
                                              << "credit_with_stock" << false;
        QTest::newRow("not in the table") << "/garage"
                                          << "" << false;
    }
    // Sees a refresh by its traces. The controller is put at page 4 with hasMore false; a reload
    // sets these to 1 and true, and a route that finds no matching controller leaves them alone.
    void refreshByRoute() {
        QFETCH(QString, route);
        QFETCH(QString, registered);
        QFETCH(bool, refreshed);
        using corvane::CreditNoteController;
        std::shared_ptr<CreditNoteController> controller;
        if (registered != "-") {
            controller = platform::state::Registry::instance().put<CreditNoteController>(
                std::make_shared<CreditNoteController>("Credit Note"), registered);
            // A reload starts again at page 1.
            controller->currentPage.set(4);
            controller->hasMore.set(false);
        }
        // The reload asks a service that refuses the connection: it ends without a page.
        testsupport::RefusedPort refused;
        platform::config::AppConfig::ScopedOverride offline(refused.baseUrl());
        bool finished = false;
        refreshAndMark(route, &finished);
        // This wait runs in real time with a live event loop, because the refused connection is
        // reported by the network code and no fake clock is installed here.
        QTRY_VERIFY(finished);
        // In the "-" row the controller is null, so the expression stops at its first part and
        // gives false instead of reading through a null pointer.
        QCOMPARE(controller != nullptr && controller->currentPage.get() == 1 &&
                     controller->hasMore.get(),
                 refreshed);
    }

    // A route may stand in one row only, since a second entry would leave it unclear which
    // controller to refresh. Adding or removing a route in the table means changing the count here
    // too.
    void refreshTableCoversTheRoutes() {
        QSet<QString> routes;
        for (const auto& row : corvane::ReportForceRefreshHelper::rows()) {
            for (const QString& route : row.routes) {
                QVERIFY2(!routes.contains(route), qPrintable(route));
                routes.insert(route);
            }
        }
        QCOMPARE(routes.size(), 36);
        QVERIFY(routes.contains("/gstReport"));
        QVERIFY(!routes.contains("/garage"));
    }

    // The first letter of each word is raised and the rest lowered, so "wORLD" becomes "World".
    // Spaces are kept as they are, at the start as well as in runs.
    void titleCase_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("words") << "hello wORLD"
                               << "Hello World";
        QTest::newRow("blank runs kept") << "a  b   c"
                                         << "A  B   C";
        QTest::newRow("edges") << " leading"
                               << " Leading";
        QTest::newRow("one letter") << "x"
                                    << "X";
    }
    void titleCase() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(corvane::toTitleCase(text), expected);
    }

    // The lookup is case-sensitive and returns an unknown kind unchanged: "Sales" becomes "Sales
    // Invoice", but "sales" stays "sales".
    void voucherTitles_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::newRow("Cash") << "Cash"
                              << "Cash Entry";
        QTest::newRow("Bank") << "Bank"
                              << "Bank Entry";
        QTest::newRow("GstExpense") << "GstExpense"
                                    << "GST Expenses";
        QTest::newRow("Purchase") << "Purchase"
                                  << "Purchase Entry";
        QTest::newRow("Sales") << "Sales"
                               << "Sales Invoice";
        QTest::newRow("sales") << "sales"
                               << "sales";
        QTest::newRow("Credit Note") << "Credit Note"
                                     << "Credit Note";
        QTest::newRow("Journal") << "Journal"
                                 << "Journal Entry";
        QTest::newRow("unknown") << "Contra"
                                 << "Contra";
    }
    void voucherTitles() {
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QCOMPARE(corvane::AccountStrings::getTitle(kind), title);
    }

    // The predicate must not be called for an empty list. In 1, 4, 6, 8 the first even value is 4,
    // and a search without a match gives an empty optional instead of an error.
    void firstWhereOrNull() {
        int calls = 0;
        const QList<int> empty;
        QVERIFY(!corvane::firstWhereOrNull(empty, [&calls](int) {
                     ++calls;
                     return true;
                 }).has_value());
        QCOMPARE(calls, 0);
        const QList<int> values{1, 4, 6, 8};
        QCOMPARE(corvane::firstWhereOrNull(values, [](int v) { return v % 2 == 0; }).value(), 4);
        QVERIFY(!corvane::firstWhereOrNull(values, [](int v) { return v > 10; }).has_value());
        // The predicate appends to the very list being searched and returns false, so the search
        // would go on. The helper must notice the change and throw instead of walking a list that
        // is changing under it.
        QList<int> growing{1, 2, 3};
        QVERIFY_THROWS_EXCEPTION(corvane::ConcurrentModificationError,
                                 (void)corvane::firstWhereOrNull(growing, [&growing](int) {
                                     growing.append(0);
                                     return false;
                                 }));
    }
};

VELKORA_TEST(NavigationHelpersTest)
#include "tst_navigation_helpers.moc"
