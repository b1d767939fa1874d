// The tabbed home without a home controller: the list states, the filter-active test, the
// floating add button, row selection shortcuts and tab changes.
#include "generic_home_fixture.h"

#include "corvane/web/web_shortcut_helper.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/generic_home/generic_home.h"
#include "corvane/widget/screen/generic_home/generic_home_state.h"
#include "corvane/widget/screen/generic_home/home_chip_tab_bar.h"
#include "corvane/widget/screen/generic_home/home_tab_page.h"
#include "platform/state/registry.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QAbstractButton>
#include <QTest>
#include <QToolButton>

using corvane::GenericHome;
using corvane::GenericHomeConfig;
using corvane::HomeTab;
using corvane::HomeTabPage;
using generichometest::TabData;
using generichometest::textRows;

namespace {

// Checks how a tab page and a whole home follow the observable values of a TabData, mostly with no
// home controller registered. homeOf turns fixtures into a home config with one tab each, in the
// same order, while the narrower tests build a HomeTabPage or HomeTab straight from data.config().
// A test changes values such as loading, search or items on the fixture and reads the outcome from
// the page or home; the fixture's calls list records what was called back. Methods ending in _data
// supply the rows for the test of the same name.
GenericHomeConfig homeOf(const QList<TabData>& tabs) {
    GenericHomeConfig config;
    config.title = QStringLiteral("Employee Dashboard");
    // The list holds copies of the callers' fixtures, yet tests go on changing and reading their
    // own TabData afterwards. That works only because the observable values and the calls list are
    // held by pointer and shared between copies.
    for (const TabData& tab : tabs)
        config.tabs.append(tab.config());
    return config;
}

} // namespace

class HomeTabStatesTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each data row as well as after each plain test, so every row starts
    // with an empty registry and no shortcuts.
    void cleanup() {
        platform::state::Registry::instance().removeAll();
        corvane::WebShortcutHelper::instance().reset();
    }

    // Existing rows win over both flags. Without rows, loading gives the skeleton when the initial
    // flag is set and the spinner when it is not; without loading the state is empty and the
    // initial flag has no effect. The search text only chooses the wording of the empty state, so
    // the expected text is blank in the other states.
    void listState_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<bool>("initial");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("text");
        // Serves both as no search and as no expected text; QString compares a null and an empty
        // string as equal.
        const QString none;
        const QString plain = QStringLiteral("No Job Cards Found");
        const QString searched = QStringLiteral("No Job Cards are currently available");
        QTest::newRow("first load") << 0 << true << true << none << "skeleton" << none;
        QTest::newRow("first load, search") << 0 << true << true << "ab"
                                            << "skeleton" << none;
        QTest::newRow("later load") << 0 << true << false << none << "spinner" << none;
        QTest::newRow("initial flag alone") << 0 << false << true << none << "empty" << plain;
        QTest::newRow("empty") << 0 << false << false << none << "empty" << plain;
        QTest::newRow("empty, search") << 0 << false << false << "ab"
                                       << "empty" << searched;
        QTest::newRow("rows") << 3 << false << false << none << "rows" << none;
        QTest::newRow("rows while loading") << 3 << true << true << none << "rows" << none;
        QTest::newRow("rows, search") << 2 << false << false << "ab"
                                      << "rows" << none;
    }
    void listState() {
        QFETCH(int, rows);
        QFETCH(bool, loading);
        QFETCH(bool, initial);
        QFETCH(QString, search);
        QFETCH(QString, state);
        QFETCH(QString, text);
        TabData data;
        data.items->assignAll(textRows(rows));
        data.loading->set(loading);
        data.initial->set(initial);
        data.search->set(search);
        HomeTabPage page(data.config(), {});
        QCOMPARE(page.listState(), state);
        QCOMPARE(page.emptyText(), text);
        // The same state reached by changes after the page was built.
        TabData later;
        HomeTabPage followed(later.config(), {});
        // The rows arrive last, so the page passes through other states on the way. For "rows
        // while loading" it goes from empty to skeleton when loading is set, then to rows, and
        // nothing of the earlier states may remain.
        later.search->set(search);
        later.initial->set(initial);
        later.loading->set(loading);
        later.items->assignAll(textRows(rows));
        QCOMPARE(followed.listState(), state);
        QCOMPARE(followed.emptyText(), text);
    }

    void emptyTextFollowsTheSearchWithoutReload() {
        TabData data;
        HomeTabPage page(data.config(), {});
        // Taken before the search changes, so that the later comparison proves the wording is
        // updated in the same placeholder widget and not in a new one.
        QWidget* placeholder = page.list()->placeholder();
        data.search->set(QStringLiteral("x"));
        QCOMPARE(page.emptyText(), QStringLiteral("No Job Cards are currently available"));
        QCOMPARE(page.list()->placeholder(), placeholder);
        data.search->set(QString());
        QCOMPARE(page.emptyText(), QStringLiteral("No Job Cards Found"));
        // Setting the search value from outside only changes the wording; it must not call back
        // into the tab's search or date handlers.
        QVERIFY(data.calls->isEmpty());
    }

    void loadingMoreAddsASpinnerRow() {
        TabData data;
        data.items->assignAll(textRows(3));
        HomeTabPage page(data.config(), {});
        // This value is separate from the loading flag behind listState: the three rows stay and
        // the list only gains a row at its end. The list answers right after the change, without a
        // layout pass.
        data.loadingMore->set(true);
        QVERIFY(page.list()->showsLoadingMore());
        data.loadingMore->set(false);
        QVERIFY(!page.list()->showsLoadingMore());
    }

    void filterActiveTest_data() {
        QTest::addColumn<int>("custom"); // -1 none, 0 false, 1 true
        QTest::addColumn<bool>("date");
        QTest::addColumn<bool>("preset");
        QTest::addColumn<bool>("sectionSelected");
        QTest::addColumn<bool>("builtSelected");
        QTest::addColumn<bool>("active");
        QTest::newRow("nothing") << -1 << false << false << false << false << false;
        QTest::newRow("start date") << -1 << true << false << false << false << true;
        QTest::newRow("preset") << -1 << false << true << false << false << true;
        // A selection in filterTabs counts as active even though getFilterTabs is also set and
        // decides what the sheet shows. The active test looks at both sources, the sheet at one.
        QTest::newRow("filter tabs") << -1 << false << false << true << false << true;
        QTest::newRow("built tabs") << -1 << false << false << false << true << true;
        // The custom test replaces the others and is not combined with them: with all four other
        // sources on, a custom false still gives false, and the next row gives true with all four
        // off.
        QTest::newRow("custom false wins") << 0 << true << true << true << true << false;
        QTest::newRow("custom true") << 1 << false << false << false << false << true;
    }
    void filterActiveTest() {
        QFETCH(int, custom);
        QFETCH(bool, date);
        QFETCH(bool, preset);
        QFETCH(bool, sectionSelected);
        QFETCH(bool, builtSelected);
        QFETCH(bool, active);
        TabData data;
        auto config = data.config();
        corvane::GenericFilterTab section;
        section.title = QStringLiteral("Status");
        section.options = {QStringLiteral("Open")};
        if (sectionSelected)
            section.selectedOptions->add(QStringLiteral("Open"));
        config.filterTabs = QList<corvane::GenericFilterTab>{section};
        corvane::GenericFilterTab built;
        built.title = QStringLiteral("Tag");
        if (builtSelected)
            built.selectedOptions->add(QStringLiteral("Draft"));
        // The lambda captures built by value, so its title and selection are filled in first.
        // "Draft" is selected although built has no options, which shows that the selection alone
        // decides.
        config.getFilterTabs = [built] { return QList<corvane::GenericFilterTab>{built}; };
        if (custom >= 0) {
            // The value is made once outside the lambda, so every call returns the same Rx. A new
            // one per call would leave a listener attached to a value that nobody changes.
            const auto flag = std::make_shared<platform::state::Rx<bool>>(custom == 1);
            config.isFilterActiveCustom = [flag] { return flag; };
        }
        // Only the start date is set; a range without an end already counts as an active filter.
        if (date)
            data.start->set(QDate(2024, 3, 1));
        if (preset)
            data.preset->set(QStringLiteral("Today"));
        const HomeTab tab(config);
        QCOMPARE(tab.isFilterActive(), active);
        // getFilterTabs wins over filterTabs in the sheet.
        QCOMPARE(tab.sheetTabs().size(), 1);
        QCOMPARE(tab.sheetTabs().first().title, QStringLiteral("Tag"));
    }

    void searchRowRedrawsWhenAFilterTurnsActive() {
        TabData data;
        HomeTabPage page(data.config(), {});
        QCOMPARE(page.searchRow()->property("filterActive").toBool(), false);
        // The property is read straight after set(), so the row has to take the new state without
        // a turn of the event loop.
        data.preset->set(QStringLiteral("Today"));
        QCOMPARE(page.searchRow()->property("filterActive").toBool(), true);
    }

    void descriptionDefaults() {
        TabData data;
        const HomeTab tab(data.config());
        // The date picker is the one feature here that is on unless turned off; the filter sheet,
        // header widgets, load more, add and row tap all have to be supplied. The page built below
        // mirrors this with a date control and no filter button.
        QVERIFY(tab.showDatePicker);
        QVERIFY(!tab.hasFilterSheet());
        QVERIFY(!tab.headerWidgets);
        QVERIFY(!tab.onLoadMore);
        QVERIFY(!tab.onAdd);
        QVERIFY(!tab.hasRowTap());
        HomeTabPage page(data.config(), {});
        QVERIFY(page.searchRow()->dateControl() != nullptr);
        QVERIFY(page.searchRow()->filterButton() == nullptr);
    }

    // The button needs both an onAdd callback and a title with "inquiry" in it. Case and position
    // don't matter, so "Open inquiry list" qualifies, while "Job Card" gets no button even with
    // onAdd.
    void floatingButtonByTitle_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("withAdd");
        QTest::addColumn<bool>("shown");
        QTest::newRow("Inquiry") << "Inquiry" << true << true;
        QTest::newRow("lower case") << "Open inquiry list" << true << true;
        QTest::newRow("no add") << "Inquiry" << false << false;
        QTest::newRow("Job Card") << "Job Card" << true << false;
    }
    void floatingButtonByTitle() {
        QFETCH(QString, title);
        QFETCH(bool, withAdd);
        QFETCH(bool, shown);
        TabData first;
        TabData second;
        // The title is a plain value that goes into the config, so it must be set before homeOf
        // runs.
        second.title = title;
        GenericHomeConfig config = homeOf({first, second});
        int added = 0;
        if (withAdd) {
            config.tabs[1].onAdd = [&added] { ++added; };
            // Adding 100 makes a mix-up visible: a click that reached the first tab's callback
            // would give 100, not 1.
            config.tabs[0].onAdd = [&added] { added += 100; };
        }
        GenericHome home(config);
        home.resize(400, 700);
        QVERIFY(home.floatingAddButton() == nullptr);
        home.changeTab(1);
        QCOMPARE(home.floatingAddButton() != nullptr, shown);
        if (shown) {
            home.floatingAddButton()->click();
            QCOMPARE(added, 1);
        }
        // The add shortcut is there for every tab with onAdd.
        const auto& active = corvane::WebShortcutHelper::instance().activeConfig();
        // The home is never shown here and no events are run, so the shortcuts have to be
        // registered by the time changeTab returns.
        QVERIFY(active.has_value());
        QCOMPARE(static_cast<bool>(active->onAdd), withAdd);
    }

    // With two rows and nothing selected, next starts at row 0 and previous at the last row, 1. In
    // the mixed case next gives 0, previous wraps from 0 to 1, and previous again gives 0.
    void rowShortcutsWrap_data() {
        QTest::addColumn<QStringList>("steps"); // "n" next, "p" previous
        QTest::addColumn<QList<int>>("selections");
        QTest::newRow("next from none") << QStringList{"n", "n", "n"} << QList<int>{0, 1, 0};
        QTest::newRow("previous from none") << QStringList{"p", "p", "p"} << QList<int>{1, 0, 1};
        QTest::newRow("mixed") << QStringList{"n", "p", "p"} << QList<int>{0, 1, 0};
    }
    void rowShortcutsWrap() {
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, selections);
        TabData data;
        data.items->assignAll(textRows(2));
        TabData other;
        // A different row count in the other tab shows that wrapping uses the active tab's rows:
        // with these five, previous from none would land on 4.
        other.items->assignAll(textRows(5));
        GenericHomeConfig config = homeOf({data, other});
        GenericHome home(config);
        home.show();
        QVERIFY(QTest::qWaitFor(
            [&] { return corvane::WebShortcutHelper::instance().activeConfig().has_value(); }));
        // The callbacks are fetched once and used for every step, so they must look up the current
        // selection when called and not when registered.
        const auto shortcuts = *corvane::WebShortcutHelper::instance().activeConfig();
        for (int i = 0; i < steps.size(); ++i) {
            if (steps.at(i) == QLatin1String("n"))
                shortcuts.onNextRow();
            else
                shortcuts.onPreviousRow();
            // selectedRows maps a tab index to its row and has no entry until something is
            // selected; -1 stands in for a missing entry.
            QCOMPARE(home.selectedRows.get().value(0, -1), selections.at(i));
        }
        // Each tab keeps its own selection.
        QVERIFY(!home.selectedRows.contains(1));
    }

    void openSelectedRowOnlyWithRowTap() {
        TabData data;
        data.items->assignAll(textRows(3));
        auto config = data.config();
        QStringList opened;
        config.onRowTap = [&opened](const QString& row) { opened.append(row); };
        GenericHomeConfig home = homeOf({});
        home.tabs.append(config);
        // This fixture is gone at the end of the statement, so the tab config must keep its own
        // hold on the shared values.
        home.tabs.append(TabData().config());
        GenericHome screen(home);
        // From no selection, previous goes to the last of the three rows, index 2, whose text is
        // "row 2" because rows count from zero.
        screen.selectPreviousRow();
        screen.openSelectedRow();
        QCOMPARE(opened, QStringList{"row 2"});
        // Two rows remain, so index 2 is past the end. Opening must then do nothing, and the list
        // of opened rows stays as it was.
        data.items->removeAt(2);
        screen.openSelectedRow();
        QCOMPARE(opened, QStringList{"row 2"});
    }

    void tabChangesClearTheLeftTab() {
        TabData a;
        TabData b;
        b.title = QStringLiteral("Reminder");
        GenericHomeConfig config = homeOf({a, b});
        // The home gets a copy of the config but shares this pointer, so later set() calls on the
        // local config reach it. The start value -1 means no request.
        config.requestedTabIndex = std::make_shared<platform::state::Rx<int>>(-1);
        GenericHome home(config);
        QCOMPARE(corvane::GenericHomeState::current(), &home);
        // If the config brings no currentTabIndex, the home must provide one itself, starting at
        // 0, and it is reached through home.config().
        QCOMPARE(config.currentTabIndex ? 0 : home.config().currentTabIndex->get(), 0);
        home.changeTab(0); // the same tab: nothing runs
        home.changeTab(2); // out of range
        home.changeTab(-1);
        QVERIFY(a.calls->isEmpty());
        home.chipBar()->chips().at(1)->click();
        QCOMPARE(home.activeTabIndex(), 1);
        QCOMPARE(home.config().currentTabIndex->get(), 1);
        // Only the tab being left is cleared, first its search and then its date; the tab being
        // entered gets no calls.
        QCOMPARE(*a.calls, (QStringList{"search:", "clearDate"}));
        QVERIFY(b.calls->isEmpty());
        // The shell's requests: out of range and -1 change nothing.
        config.requestedTabIndex->set(2);
        config.requestedTabIndex->set(-1);
        QCOMPARE(home.activeTabIndex(), 1);
        config.requestedTabIndex->set(0);
        QCOMPARE(home.activeTabIndex(), 0);
        QCOMPARE(*b.calls, (QStringList{"search:", "clearDate"}));
    }

    void currentHomeIsClearedOnlyByItself() {
        TabData a;
        auto first = std::make_unique<GenericHome>(homeOf({a}));
        GenericHome second(homeOf({a}));
        QCOMPARE(corvane::GenericHomeState::current(), &second);
        // The second home took over as current when it was built, so the older one may not reset
        // the pointer as it goes. Otherwise current() would be lost while a live home still
        // exists.
        first.reset();
        QCOMPARE(corvane::GenericHomeState::current(), &second);
    }

    void refreshWithoutControllerRunsOnRefresh() {
        TabData a;
        GenericHomeConfig config = homeOf({a});
        int refreshed = 0;
        config.onRefresh = [&refreshed]() -> QCoro::Task<> {
            ++refreshed;
            co_return;
        };
        GenericHome home(config);
        testsupport::runTask(home.refreshCurrentTab());
        QCOMPARE(refreshed, 1);
        // A home controller whose lookup throws: the fallback runs too.
        platform::state::Registry::instance().lazyPut<corvane::GarageEmpHomeController>(
            [] { return std::shared_ptr<corvane::GarageEmpHomeController>(); });
        // The failed lookup must be dealt with inside reloadTab: no exception leaves the task, and
        // onRefresh takes the count from 1 to 2.
        testsupport::runTask(home.reloadTab(0));
        QCOMPARE(refreshed, 2);
    }
};

VELKORA_TEST(HomeTabStatesTest)
#include "tst_home_tab_states.moc"
