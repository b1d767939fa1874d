// The tabbed home's operations for the shells: scroll to top, the back press, the filter sheet
// and the shortcut registration over the home's life.
#include "generic_home_fixture.h"

#include "corvane/widget_dates/picker_test_support.h"

#include "corvane/utils/back_button_handler.h"
#include "corvane/web/web_shortcut_helper.h"
#include "corvane/widget/generic_filter_sheet.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/generic_home/generic_home.h"
#include "corvane/widget/screen/generic_home/home_tab_page.h"
#include "platform/state/registry.h"
#include "platform/ui/overlay_host.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QMainWindow>
#include <QScrollBar>
#include <QTest>
#include <QVariantAnimation>

using corvane::GenericHome;
using corvane::GenericHomeConfig;
using generichometest::TabData;
using generichometest::textRows;

// Drives a GenericHome through the calls a shell or a user would make and checks the effects on
// callbacks, the scroll offset, the filter sheet and the registered shortcuts. Tab data comes from
// TabData, whose config() goes into a GenericHomeConfig before the home is built; results are then
// read back through the home, the fixture or counters captured by the callbacks. The state
// registry and the shortcut helper are process-wide, so cleanup empties both after each test and
// no test sees another's entries.
class HomeOperationsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        platform::state::Registry::instance().removeAll();
        corvane::WebShortcutHelper::instance().reset();
    }

    void scrollToTopGlidesInHalfASecond() {
        TabData data;
        data.items->assignAll(textRows(60));
        GenericHomeConfig config;
        config.tabs.append(data.config());
        GenericHome home(config);
        home.resize(400, 600);
        home.show();
        auto* list = home.page(0)->list();
        // The scroll bar clamps values to its range, so the rows must be laid out before it can
        // take 2000.
        list->layoutNow();
        list->verticalScrollBar()->setValue(2000);
        QCOMPARE(data.scroll->offset(), 2000);
        home.scrollToTop();
        QVariantAnimation* glide = data.scroll->animation();
        QVERIFY(glide);
        QCOMPARE(glide->duration(), 500);
        QCOMPARE(glide->easingCurve().type(), QEasingCurve::BezierSpline);
        // Moving the animation's clock by hand avoids waiting in real time. At 250 of 500 ms the
        // offset only has to lie strictly between 0 and 2000, because a Bezier curve need not put
        // it at 1000.
        glide->setCurrentTime(250);
        QVERIFY(data.scroll->offset() > 0 && data.scroll->offset() < 2000);
        glide->setCurrentTime(500);
        QCOMPARE(data.scroll->offset(), 0);
    }

    void doubleClickOnTheTitleRefreshes() {
        TabData a;
        GenericHomeConfig config;
        config.title = QStringLiteral("Shop Reports");
        config.subtitle = QStringLiteral("Track your business insights");
        config.tabs.append(a.config());
        int refreshed = 0;
        config.onRefresh = [&refreshed]() -> QCoro::Task<> {
            ++refreshed;
            co_return;
        };
        GenericHome home(config);
        home.resize(400, 600);
        home.show();
        auto* title = home.findChild<QWidget*>(QStringLiteral("homeTitleArea"));
        QVERIFY(title);
        QCOMPARE(home.findChild<QLabel*>(QStringLiteral("homeTitle"))->text(),
                 QStringLiteral("Shop Reports"));
        QVERIFY(home.findChild<QWidget*>(QStringLiteral("homeLeadingIcon")) != nullptr);
        QTest::mouseDClick(title, Qt::LeftButton);
        QCOMPARE(refreshed, 1);
        // A single click does nothing.
        QTest::mouseClick(title, Qt::LeftButton);
        QCOMPARE(refreshed, 1);
    }

    void backPressAsksTheShellOnlyOffTheFirstTab() {
        TabData a;
        TabData b;
        QList<int> asked;
        corvane::BackButtonHandler handler(
            {.exitWarning = {}, .onTabChange = [&asked](int index) { asked.append(index); }});
        // The handler keeps its own tab index, apart from the home's. With 1 here it would ask for
        // tab 0 if it were consulted, so the empty list after the first press shows that a home on
        // its first tab leaves it alone.
        handler.updateCurrentTabIndex(1);
        GenericHomeConfig config;
        config.tabs = {a.config(), b.config()};
        config.backButtonHandler = &handler;
        QWidget window;
        auto* home = new GenericHome(config, &window);
        window.show();
        QVERIFY(!testsupport::runTask(home->handleBackPress()));
        QVERIFY(asked.isEmpty());
        home->changeTab(1);
        QVERIFY(!testsupport::runTask(home->handleBackPress()));
        // The callback only records the request, so the test itself must tell the handler about
        // index 0 before the next presses.
        QCOMPARE(asked, QList<int>{0});
        // The shell's policy answers true on a second press: the app's window closes.
        handler.updateCurrentTabIndex(0);
        QVERIFY(!testsupport::runTask(home->handleBackPress()));
        QVERIFY(window.isVisible());
        // The result is false even for the press that closes the window, so a caller can't tell
        // from it that the window has gone.
        QVERIFY(!testsupport::runTask(home->handleBackPress()));
        QVERIFY(!window.isVisible());
    }

    void filterSheetIsTitledAfterTheTab() {
        TabData a;
        auto config = a.config();
        corvane::GenericFilterTab status;
        status.title = QStringLiteral("Status");
        status.options = {QStringLiteral("Open"), QStringLiteral("Closed")};
        // A tab without filter tabs gets no filter button, so this has to be set before the home
        // is built.
        config.filterTabs = QList<corvane::GenericFilterTab>{status};
        int applied = 0;
        config.onFilterApply = [&applied] { ++applied; };
        GenericHomeConfig homeConfig;
        homeConfig.tabs.append(config);
        datetest::TestWindow w;
        auto* home = w.add(new GenericHome(homeConfig));
        w.show();
        QAbstractButton* filter = home->page(0)->searchRow()->filterButton();
        QVERIFY(filter);
        filter->click();
        datetest::drain();
        auto* sheet = qobject_cast<corvane::GenericFilterSheet*>(w.top());
        QVERIFY(sheet);
        QCOMPARE(sheet->config().title, QStringLiteral("Filter Job Card"));
        QVERIFY(sheet->config().showDateFilter);
        sheet->applyButton()->click();
        // The apply callback has already run when click() returns, before the sheet is checked as
        // gone.
        QCOMPARE(applied, 1);
        w.releaseLock();
        QVERIFY(w.top() == nullptr);
        // Reset without a callback only closes the sheet.
        filter->click();
        datetest::drain();
        sheet = qobject_cast<corvane::GenericFilterSheet*>(w.top());
        QVERIFY(sheet);
        sheet->resetButton()->click();
        w.releaseLock();
        QVERIFY(w.top() == nullptr);
        QCOMPARE(applied, 1);
    }

    void shortcutsFollowTheHome() {
        auto& registry = corvane::WebShortcutHelper::instance();
        TabData a;
        a.items->assignAll(textRows(2));
        TabData b;
        auto withFilter = b.config();
        // One filter tab with nothing filled in is enough for the filter panel action. With the
        // date picker off, this tab offers the opposite pair to the first one: filter panel yes,
        // date filter no.
        withFilter.filterTabs = QList<corvane::GenericFilterTab>{corvane::GenericFilterTab{}};
        withFilter.showDatePicker = false;
        auto withRowTap = a.config();
        withRowTap.onRowTap = [](const QString&) {};
        withRowTap.onAdd = [] {};
        withRowTap.addButtonLabel = QStringLiteral("New Job Card");
        GenericHomeConfig config;
        config.tabs = {withRowTap, withFilter};
        auto home = std::make_unique<GenericHome>(config);
        home->show();
        // Registration may come after show() returns, so the count is polled while events run. The
        // later tab change and the destruction are checked at once, without polling.
        QTRY_COMPARE(registry.entryCount(), 1);
        auto active = *registry.activeConfig();
        QVERIFY(active.isListPage && active.isSelectableTable);
        QVERIFY(active.onOpenSelectedRow && active.onAdd && active.onOpenDateFilter);
        QVERIFY(!active.onOpenFilterPanel);
        QCOMPARE(active.addLabel, QStringLiteral("New Job Card"));
        QCOMPARE(active.activeScrollController.data(), home->page(0)->list()->scrollArea());
        // The other tab's actions replace these, and none of the first tab's stay behind.
        home->changeTab(1);
        // The earlier value is a copy and would still hold the first tab's callbacks, so the
        // config has to be read again.
        active = *registry.activeConfig();
        QVERIFY(!active.onOpenSelectedRow && !active.onAdd && !active.onOpenDateFilter);
        QVERIFY(active.addLabel.isEmpty());
        QVERIFY(active.onOpenFilterPanel);
        QVERIFY(!home->isFilterPanelOpen.get());
        active.onOpenFilterPanel();
        QVERIFY(home->isFilterPanelOpen.get());
        home->changeTab(0);
        QVERIFY(!home->isFilterPanelOpen.get());
        // Destroying the home must take its entry out of the registry at once. The local copy
        // still holds callbacks made for that home, so none of them may be called after this line.
        home.reset();
        QCOMPARE(registry.entryCount(), 0);
    }
};

VELKORA_TEST(HomeOperationsTest)
#include "tst_home_operations.moc"
