// The salesman's business list: local filtering on each keystroke and one server search after
// the typing pause (fake clock), the search cleared on a tab change and on coming back to the
// list, the page states, load more only for the shown tab, the refresh, and the bottom
// buttons; plus the frameless page wrapper.
#include "support/test_registry.h"

#include "corvane/widget_history/panels_fixture.h"

#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/custom_segmented_tab_bar.h"
#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/generic/hide_scaffold_wrapper.h"
#include "corvane/widget/screen/sales/generic_sales_garage_list.h"
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"
#include "platform/nav/navigator.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using corvane::GenericSalesGarageList;
using corvane::HideScaffoldWrapper;
using corvane::PagedListView;
using corvane::SalesGarageTabConfig;
using Shown = corvane::PagedListView::Shown;

namespace {

using Records = platform::state::RxList<QString>;
using Flag = platform::state::Rx<bool>;

// Three tabs of names over the caller's lists, with stand-in cards (a button with the name).
struct Caller {
    // The lists, the flags and the search text are shared pointers because the tab configs and the
    // list hold the same objects. A test can therefore change them after the list is built, and
    // the widget has to follow.
    std::shared_ptr<Records> mine = std::make_shared<Records>();
    std::shared_ptr<Records> near = std::make_shared<Records>();
    std::shared_ptr<Records> leads = std::make_shared<Records>();
    std::shared_ptr<Flag> mineLoading = std::make_shared<Flag>(false);
    std::shared_ptr<Flag> nearLoading = std::make_shared<Flag>(false);
    std::shared_ptr<Flag> leadsLoading = std::make_shared<Flag>(false);
    std::shared_ptr<platform::state::Rx<QString>> search =
        std::make_shared<platform::state::Rx<QString>>();
    // Each search the list asks for, in the order asked. An empty string in here is the list
    // asking for a plain reload, so an empty list and a list holding one empty string mean
    // different things.
    QStringList searches;
    QList<int> refreshed;
    QList<int> loadMore;
    QStringList tapped;
    int addGarage = 0;
    int addLead = 0;

    // The callbacks keep a pointer to this Caller, so it has to outlive the list. The tests
    // declare the Caller before the list, which makes the list go first. Without a navigator the
    // list runs as a plain widget; the route tests pass one in.
    GenericSalesGarageList::Inputs<QString> inputs(platform::nav::Navigator* navigator = nullptr) {
        GenericSalesGarageList::Inputs<QString> in;
        in.title = QStringLiteral("Garage List");
        in.tabs = {
            SalesGarageTabConfig<QString>{QStringLiteral("My List"), mine, mineLoading,
                                          QStringLiteral("No Garages yet")},
            SalesGarageTabConfig<QString>{QStringLiteral("Near me"), near, nearLoading,
                                          QStringLiteral("No Already Added Garages yet")},
            SalesGarageTabConfig<QString>{QStringLiteral("Lead"), leads, leadsLoading,
                                          QStringLiteral("No Without OTP Garages yet")},
        };
        in.searchText = search;
        // A match anywhere in the name counts, whatever the letter case: "ab" keeps "Abc Motors"
        // and "Abz Tyres" and drops "Ravi Garage". An empty query is contained in every name, so
        // it filters nothing.
        in.searchFilter = [](const QString& name, const QString& query) {
            return name.contains(query, Qt::CaseInsensitive);
        };
        in.onSearchChanged = [this](const QString& query) { searches.append(query); };
        in.onRefresh = [this](int tab) -> QCoro::Task<> {
            refreshed.append(tab);
            co_return;
        };
        in.onLoadMore = [this](int tab) { loadMore.append(tab); };
        // The name comes in by value so that the coroutine holds its own copy. The tap is stored
        // as name, "@" and tab index, for example "Lead Two@2", so one comparison checks both
        // arguments.
        in.onCardTap = [this](QString name, int tab) -> QCoro::Task<> {
            tapped.append(name + QLatin1Char('@') + QString::number(tab));
            co_return;
        };
        // The card is the context object of the connection, so the connection ends with the card.
        // The object name is how a test finds the cards, and the 60 px minimum makes 40 rows at
        // least 2400 px tall, far more than the 600 px window.
        in.cardBuilder = [](QWidget* parent, const QString& name, std::function<void()> onTap) {
            auto* card = new QPushButton(name, parent);
            card->setObjectName(QStringLiteral("standInCard"));
            card->setMinimumHeight(60);
            QObject::connect(card, &QPushButton::clicked, card, [onTap] { onTap(); });
            return card;
        };
        in.onAddGarage = [this] { ++addGarage; };
        in.onAddLead = [this] { ++addLead; };
        in.navigator = navigator;
        return in;
    }
};

// Numbers start at 0, so a count of 2 with the stem "Garage " gives "Garage 0" and "Garage 1". A
// count of 0 gives an empty list, which the page state table uses for its rowless cases.
QStringList names(int count, const QString& stem) {
    QStringList out;
    for (int i = 0; i < count; ++i)
        out.append(stem + QString::number(i));
    return out;
}

// One round can queue work for the next, such as a rebuild that posts a layout, so three rounds
// are run. This does not move a fake clock; a waiting search still needs an advance.
void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace

// Every test builds its own Caller and list and shares nothing with the others, so they can run in
// any order. Slots ending in _data fill the table for the test of the same name.
class SalesGarageListTest : public QObject {
    Q_OBJECT
private slots:
    // On the fake clock "ab" is typed at 0 and "c" at 300. At 600 nothing has been sent, although
    // "ab" is 600 ms old, and at 800 a single search goes out, 500 ms after the last key. The
    // local filter does not wait: the shown rows are checked right after each key.
    void searchPauseSendsOneSearchAndFiltersEachKey() {
        // The clock and its scope come before the list, so the list's pause runs on fake time from
        // the start and the clock is still there when the list is destroyed.
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        Caller caller;
        caller.mine->assignAll({QStringLiteral("Abc Motors"), QStringLiteral("Abz Tyres"),
                                QStringLiteral("Ravi Garage")});
        GenericSalesGarageList list(caller.inputs());
        list.resize(420, 700);
        list.show();
        settle();
        QCOMPARE(list.shownRows(0), (QList<int>{0, 1, 2}));

        QTest::keyClicks(list.searchField()->editor(), QStringLiteral("ab"));
        QCOMPARE(list.shownRows(0), (QList<int>{0, 1}));
        clock.advance(300);
        QTest::keyClicks(list.searchField()->editor(), QStringLiteral("c"));
        QCOMPARE(list.shownRows(0), (QList<int>{0}));
        clock.advance(300); // the first pause ends with another query typed
        QVERIFY(caller.searches.isEmpty());
        clock.advance(200);
        QCOMPARE(caller.searches.size(), 1);
        // Letter case is left out here because the field may change the case of what is typed. The
        // next check is exact: the text sent must be the very text held in the shared search
        // value.
        QCOMPARE(caller.searches.first().toLower(), QStringLiteral("abc"));
        QCOMPARE(caller.searches.first(), caller.search->get());
    }

    void searchAfterTheListClosedIsDropped() {
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        Caller caller;
        {
            // The inner block destroys the list while its search is still waiting. The clock and
            // the Caller live on, so a late callback would show up as an entry in the recorded
            // searches once the clock has moved past the pause.
            GenericSalesGarageList list(caller.inputs());
            QTest::keyClicks(list.searchField()->editor(), QStringLiteral("ab"));
        }
        clock.advance(600);
        QVERIFY(caller.searches.isEmpty());
    }

    void tabChangeClearsSearch_data() {
        QTest::addColumn<bool>("withRows");
        QTest::addColumn<QStringList>("searches");
        // The expected value is a list with one empty string, a search without text, and not an
        // empty list.
        QTest::newRow("all tabs empty: reload asked") << false << QStringList{QString()};
        QTest::newRow("rows present: no reload") << true << QStringList{};
    }
    void tabChangeClearsSearch() {
        QFETCH(bool, withRows);
        QFETCH(QStringList, searches);
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        Caller caller;
        // One row in the second tab is enough to hold back the reload, even though the other two
        // tabs stay empty.
        if (withRows)
            caller.near->assignAll({QStringLiteral("Ravi Garage")});
        GenericSalesGarageList list(caller.inputs());
        list.resize(420, 700);
        list.show();
        settle();
        // The clock is never advanced in this test, so "zz" is still waiting when the tab changes.
        // What is recorded later comes from the tab change and not from the typing pause.
        QTest::keyClicks(list.searchField()->editor(), QStringLiteral("zz"));
        QVERIFY(!caller.search->get().isEmpty());

        QTest::mouseClick(list.tabBar()->segment(1), Qt::LeftButton);
        QCOMPARE(list.currentTab(), 1);
        // The shared value and the editor are both checked before the event loop runs again, so
        // the clearing has to happen within the click itself. The reload may come later and is
        // checked after settling.
        QVERIFY(caller.search->get().isEmpty());
        QVERIFY(list.searchField()->editor()->text().isEmpty());
        settle();
        QCOMPARE(caller.searches, searches);
    }

    // Loading shows the spinner only while the tab has no rows; with rows present they stay on
    // screen. When nothing is left to show, a typed query picks the general text, and no query
    // picks the tab's own text.
    void pageStates_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("emptyText");
        QTest::newRow("no rows, loading")
            << 0 << true << QString() << int(Shown::Spinner) << QString();
        QTest::newRow("no rows, query") << 0 << false << QStringLiteral("x") << int(Shown::Empty)
                                        << QStringLiteral("No Data found");
        QTest::newRow("no rows, no query") << 0 << false << QString() << int(Shown::Empty)
                                           << QStringLiteral("No Already Added Garages yet");
        // The tab holds "Garage 0" and "Garage 1" and neither contains "zz", so the page counts as
        // empty because of the filter and not for lack of records.
        QTest::newRow("rows filtered away") << 2 << false << QStringLiteral("zz")
                                            << int(Shown::Empty) << QStringLiteral("No Data found");
        QTest::newRow("rows while loading")
            << 2 << true << QString() << int(Shown::Rows) << QString();
        QTest::newRow("rows") << 2 << false << QStringLiteral("1") << int(Shown::Rows) << QString();
    }
    void pageStates() {
        QFETCH(int, rows);
        QFETCH(bool, loading);
        QFETCH(QString, query);
        QFETCH(int, shown);
        QFETCH(QString, emptyText);
        Caller caller;
        caller.near->assignAll(names(rows, QStringLiteral("Garage ")));
        caller.nearLoading->set(loading);
        GenericSalesGarageList list(caller.inputs());
        // The query is put into the shared value and not typed, after the list was built. The page
        // must take it in at once, as its state is read on the next line with no event processing
        // between.
        caller.search->set(query);
        PagedListView* page = list.page(1);
        QCOMPARE(int(page->shown()), shown);
        if (page->shown() == Shown::Empty)
            QCOMPARE(page->emptyState()->shownText(), emptyText);
        // Without a query both rows stay. The table's query "1" matches "Garage 1" alone, hence
        // the single row.
        if (page->shown() == Shown::Rows)
            QCOMPARE(list.shownRows(1).size(), query.isEmpty() ? rows : 1);
    }

    void cardTapPassesTheTabIndex() {
        Caller caller;
        caller.leads->assignAll({QStringLiteral("Lead One"), QStringLiteral("Lead Two")});
        GenericSalesGarageList list(caller.inputs());
        list.resize(420, 700);
        list.show();
        list.selectTab(2);
        settle();
        // Cards are built during layout, so the layout is forced before the search for them;
        // otherwise the lookup could come too early and find none.
        list.page(2)->layoutNow();
        QPushButton* second = nullptr;
        // The card is picked by its text, so the test does not depend on the order in which the
        // cards were created.
        for (QPushButton* card :
             list.page(2)->findChildren<QPushButton*>(QStringLiteral("standInCard"))) {
            if (card->text() == QStringLiteral("Lead Two"))
                second = card;
        }
        QVERIFY(second);
        QTest::mouseClick(second, Qt::LeftButton);
        settle();
        QCOMPARE(caller.tapped, QStringList{QStringLiteral("Lead Two@2")});
    }

    void loadMoreOnlyForTheShownTab() {
        Caller caller;
        caller.mine->assignAll(names(40, QStringLiteral("Mine ")));
        caller.near->assignAll(names(40, QStringLiteral("Near ")));
        GenericSalesGarageList list(caller.inputs());
        list.resize(420, 600);
        list.show();
        settle();
        // Requests made while the list was first shown and laid out are dropped, so only what the
        // scrolling below causes is counted.
        caller.loadMore.clear();

        // The hidden tab's list scrolled to its end asks for nothing.
        corvane::PagedListView* hidden = list.page(1);
        hidden->layoutNow();
        hidden->verticalScrollBar()->setValue(hidden->verticalScrollBar()->maximum());
        settle();
        QVERIFY(!caller.loadMore.contains(1));

        corvane::PagedListView* shown = list.page(0);
        shown->layoutNow();
        // With a range above 400 px, the position 100 px before the end is a real scroll away from
        // the top. In a short list it could be the starting position, and the test would prove
        // little.
        QVERIFY(shown->verticalScrollBar()->maximum() > 400);
        // Stopping 100 px short of the end shows that the next page is asked for before the user
        // reaches the last row.
        shown->verticalScrollBar()->setValue(shown->verticalScrollBar()->maximum() - 100);
        // This test runs on real time with no fake clock, so it waits up to two seconds for the
        // request and does not expect it at once.
        QVERIFY(QTest::qWaitFor([&] { return caller.loadMore.contains(0); }, 2000));
        QVERIFY(!caller.loadMore.contains(1));
    }

    // A next page appended to a tab keeps the cards built and the place in the list (the rows
    // above the view keep their measured heights); with a query typed only its matches are
    // added. Any other change (the rows replaced) builds the tab again.
    void aPageAppendedKeepsTheCardsAndThePlace_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<int>("rowsAfter");
        QTest::newRow("no query") << QString() << false << 40;
        QTest::newRow("query typed") << QStringLiteral("Odd") << false << 20;
        QTest::newRow("rows replaced") << QString() << true << 40;
    }
    void aPageAppendedKeepsTheCardsAndThePlace() {
        QFETCH(QString, query);
        QFETCH(bool, replaced);
        QFETCH(int, rowsAfter);
        // Twenty rows numbered from the given start, odd and even in turn. The query "Odd" keeps
        // 10 of each page, so two pages leave 20 rows, the number in the table.
        const auto page = [](int from) {
            QStringList rows;
            for (int i = from; i < from + 20; ++i)
                rows.append((i % 2 == 1 ? QStringLiteral("Odd ") : QStringLiteral("Even ")) +
                            QString::number(i));
            return rows;
        };
        Caller caller;
        caller.mine->assignAll(page(0));
        GenericSalesGarageList list(caller.inputs());
        list.resize(420, 600);
        list.show();
        settle();
        caller.search->set(query);
        settle();
        corvane::PagedListView* view = list.page(0);
        view->layoutNow();
        QScrollBar* bar = view->verticalScrollBar();
        bar->setValue(bar->maximum());
        view->layoutNow();
        const int place = bar->value();
        QVERIFY(place > 0);
        const int last = view->rowCount() - 1;
        // The guarded pointer turns null if the card is deleted, so the test can tell a card that
        // was kept from one destroyed and built again at the same index.
        const QPointer<QWidget> lastCard = view->cardAt(last);
        QVERIFY(lastCard);
        const int shownAt = lastCard->geometry().top();

        // Both branches end with the same rows, 0 to 39. Only the way the list changes differs,
        // one replacement or one append, so any difference in the cards comes from the kind of
        // change.
        if (replaced)
            caller.mine->assignAll(page(0) + page(20));
        else
            caller.mine->addAll(page(20));
        view->layoutNow();
        QCOMPARE(view->rowCount(), rowsAfter);
        if (replaced) {
            // Building again may delete the old card at once or leave it alive for a while with
            // another card at its index. Either outcome proves the rebuild.
            QVERIFY(lastCard.isNull() || view->cardAt(last) != lastCard);
            return;
        }
        QCOMPARE(bar->value(), place);
        QCOMPARE(view->cardAt(last), lastCard.data());
        QCOMPARE(lastCard->geometry().top(), shownAt);
        // Queued work gets its chance to run before the card is checked again, so a delayed
        // rebuild would be caught too.
        settle();
        QVERIFY(lastCard);
        // Shown rows are indexes into the tab's full list and not positions on screen. The last
        // one is 39 with no query and also with "Odd", where the twentieth visible row is "Odd
        // 39".
        QCOMPARE(list.shownRows(0).constLast(), 39);
    }
    // The expected order 2, 2, 0 covers the button, the key on the same tab, and the key after
    // changing tab. Selecting a tab must not refresh by itself, as that would add entries to the
    // list.
    void refreshRunsTheShownTab() {
        Caller caller;
        caller.mine->assignAll({QStringLiteral("Abc Motors")});
        GenericSalesGarageList list(caller.inputs());
        list.selectTab(2);
        QTest::mouseClick(list.refreshButton(), Qt::LeftButton);
        QTest::keyClick(&list, Qt::Key_F5);
        list.selectTab(0);
        QTest::keyClick(&list, Qt::Key_F5);
        settle();
        QCOMPARE(caller.refreshed, (QList<int>{2, 2, 0}));
    }

    void returningToTheListOnlyClearsTheSearch() {
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        Caller caller;
        caller.mine->assignAll({QStringLiteral("Abc Motors"), QStringLiteral("Ravi Garage")});
        platform::nav::Navigator navigator;
        // A guarded pointer, so that after going back the test can see that the same page widget
        // lived on under the page pushed over it.
        QPointer<GenericSalesGarageList> shown;
        platform::nav::RouteEntry listRoute;
        listRoute.name = QStringLiteral("/salesgaragelist");
        listRoute.page = [&](const platform::nav::RouteSettings&) {
            auto* list = new GenericSalesGarageList(caller.inputs(&navigator));
            shown = list;
            return list;
        };
        platform::nav::RouteEntry other;
        other.name = QStringLiteral("/garageShopProfile");
        other.page = [](const platform::nav::RouteSettings&) { return new QLabel; };
        navigator.setRoutes({listRoute, other});
        QVERIFY(navigator.pushNamed(QStringLiteral("/salesgaragelist")));
        QVERIFY(shown);
        settle();
        QVERIFY(caller.searches.isEmpty()); // rows present: no reload on first show

        QTest::keyClicks(shown->searchField()->editor(), QStringLiteral("ravi"));
        // The value is the row's index in the full list: "Ravi Garage" stands second, so the
        // filter leaves index 1.
        QCOMPARE(shown->shownRows(0), QList<int>{1});
        QVERIFY(navigator.pushNamed(QStringLiteral("/garageShopProfile")));
        settle();
        QVERIFY(navigator.back());
        settle();
        QVERIFY(shown);
        QVERIFY(caller.search->get().isEmpty());
        QCOMPARE(shown->shownRows(0), (QList<int>{0, 1}));
        QCOMPARE(caller.mine->size(), 2);
        // The clock has not moved since "ravi" was typed, so an entry here could only come from
        // showing the list or returning to it. With rows present neither may ask for a reload.
        QVERIFY(caller.searches.isEmpty());
    }

    void firstShowWithNoRecordsAsksForAReload() {
        Caller caller;
        platform::nav::Navigator navigator;
        platform::nav::RouteEntry listRoute;
        listRoute.name = QStringLiteral("/salesgaragelist");
        listRoute.page = [&](const platform::nav::RouteSettings&) {
            return new GenericSalesGarageList(caller.inputs(&navigator));
        };
        navigator.setRoutes({listRoute});
        QVERIFY(navigator.pushNamed(QStringLiteral("/salesgaragelist")));
        // The reload follows the page being shown and real time is used here, so the test waits
        // for it. The whole record is then compared, so a second reload or a search with text
        // fails as well.
        QVERIFY(QTest::qWaitFor([&] { return !caller.searches.isEmpty(); }, 2000));
        QCOMPARE(caller.searches, QStringList{QString()});
    }

    // The real widget with the API double installed: typing and "Add Lead" reach the caller
    // and the list itself sends nothing.
    void typingAndAddLeadReachTheCallerOnly() {
        panelstest::Environment env(QStringLiteral("salesman"));
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        Caller caller;
        caller.mine->assignAll({QStringLiteral("Abc Motors")});
        GenericSalesGarageList list(caller.inputs());
        list.resize(420, 700);
        list.show();
        settle();
        QTest::keyClicks(list.searchField()->editor(), QStringLiteral("abc"));
        // Uses the list's own constant, so the search has to go out exactly when the pause ends,
        // and the test stays right if that length changes.
        clock.advance(GenericSalesGarageList::searchPauseMs);
        QCOMPARE(caller.searches.size(), 1);
        QTest::mouseClick(list.addLeadButton(), Qt::LeftButton);
        QTest::mouseClick(list.addGarageButton(), Qt::LeftButton);
        QCOMPARE(caller.addLead, 1);
        QCOMPARE(caller.addGarage, 1);
        settle();
        // The double records the requests it gets. An empty record after typing, the pause and
        // both buttons shows that the list leaves all sending to its callbacks.
        QVERIFY(env.server->requests().isEmpty());
    }

    void wrapperDrawsTheBuilderEachBuild() {
        int builds = 0;
        // The wrapper calls the builder once while it is constructed, which is why the first page
        // reads "page 1" with no call to build. The counter is captured by reference and must
        // outlive the wrapper.
        HideScaffoldWrapper wrapper([&builds](QWidget* parent) {
            ++builds;
            return new QLabel(QStringLiteral("page %1").arg(builds), parent);
        });
        auto* first = qobject_cast<QLabel*>(wrapper.page());
        QVERIFY(first);
        QCOMPARE(first->text(), QStringLiteral("page 1"));
        wrapper.build();
        // The page is asked for again after the build, because the earlier pointer belongs to the
        // page that was replaced and may no longer be valid.
        auto* second = qobject_cast<QLabel*>(wrapper.page());
        QVERIFY(second);
        QCOMPARE(builds, 2);
        QCOMPARE(second->text(), QStringLiteral("page 2"));
    }
};

// The moc file is included below because the class with Q_OBJECT is declared in a .cpp file;
// without it the slots would have no meta-object code to link.
VELKORA_TEST(SalesGarageListTest)
#include "tst_sales_garage_list.moc"
