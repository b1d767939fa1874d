// The real tabbed home over a GarageEmpHomeController against the API double, driven with key
// and mouse events: first-visit loads, F5, the search field, paging by scrolling, and the
// owner's branch block.
#include "corvane/controllers_home/home_test_support.h"
#include "generic_home_fixture.h"

#include "corvane/core/constants.h"
#include "corvane/web/web_shortcut_helper.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/controllers/garage_emp_home_hooks.h"
#include "corvane/widget/controllers/generic_user_home_controller.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/dropdowns/branch_appbar_dropdown.h"
#include "corvane/widget/field_list_overlay.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/generic_home/generic_home.h"
#include "corvane/widget/screen/generic_home/home_branch_block.h"
#include "corvane/widget/screen/generic_home/home_chip_tab_bar.h"
#include "corvane/widget/screen/generic_home/home_scroll_position.h"
#include "corvane/widget/screen/generic_home/home_tab_page.h"
#include "corvane/widget/screen/profile/controllers/branch_change_helper.h"
#include "corvane/widget/screen/profile/controllers/branch_profile_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/services/preferences.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using corvane::GarageEmpHomeController;
using corvane::GenericHome;
using corvane::GenericHomeConfig;
using corvane::GetBranchListBranchs;
using hometest::ApiEnvironment;
using hometest::spinUntil;

namespace {

// A tab over one of the controller's paged lists; the callbacks it received go to `log`.
template <class T>
corvane::GarageHomeTabConfig<T> tabOver(const std::shared_ptr<GarageEmpHomeController>& home,
                                        corvane::PagedList<T>& list, const QString& title,
                                        platform::state::Rx<QString>& search,
                                        std::shared_ptr<QStringList> log) {
    corvane::GarageHomeTabConfig<T> c;
    c.title = title;
    c.icon = QStringLiteral("description");
    // This shared_ptr points at a member of the controller but shares ownership of the controller
    // itself. The tab so works on the controller's own observable and keeps the controller alive.
    // `search` and `list` must belong to `home`; for any other object the pointer could outlive
    // what it points at.
    c.searchQuery = std::shared_ptr<platform::state::Rx<QString>>(home, &search);
    // The title goes into the entry because several tabs write to one log, as in "Reminder
    // search:". The callback records the text and does not pass it to the controller.
    c.onSearchChanged = [log, title](const QString& text) {
        log->append(title + QStringLiteral(" search:") + text);
    };
    // Preset and dates are new observables of this tab alone, not connected to the controller's
    // own filters.
    c.selectedPresetLabel = std::make_shared<platform::state::Rx<QString>>();
    c.filterStartDate = std::make_shared<platform::state::Rx<std::optional<QDate>>>();
    c.filterEndDate = std::make_shared<platform::state::Rx<std::optional<QDate>>>();
    c.onPresetSelected = [](const QString&) {};
    c.onCustomRangeSelected = [](const QDate&, const QDate&) {};
    c.onClearDateFilter = [log, title] { log->append(title + QStringLiteral(" clearDate")); };
    c.items = std::shared_ptr<platform::state::RxList<T>>(home, &list.items);
    c.isLoading = std::shared_ptr<platform::state::Rx<bool>>(home, &list.loading);
    c.isLoadingMore = std::shared_ptr<platform::state::Rx<bool>>(home, &list.loadingMore);
    // This flag comes from the controller and not from the list, so all tabs made over one
    // controller share it.
    c.isInitialLoading = std::shared_ptr<platform::state::Rx<bool>>(home, &home->isInitialLoading);
    c.emptyMessage = QStringLiteral("Nothing");
    c.searchEmptyMessage = QStringLiteral("Nothing found");
    // The row itself is ignored and the index is shown, which lets one builder serve every row
    // type. At 80 pixels each, ten cards need 800, more than the 640 pixel window of DrivenHome,
    // so there is something to scroll.
    c.cardBuilder = [](QWidget* parent, int index, const T&) -> QWidget* {
        auto* card = new QLabel(QStringLiteral("card %1").arg(index), parent);
        card->setFixedHeight(80);
        return card;
    };
    c.scrollPosition = std::make_shared<corvane::HomeScrollPosition>();
    return c;
}

// Runs the events already queued (no waiting on the clock).
void drainQueued() {
    // Handling one event can post another, hence several passes. Deferred deletes are sent
    // explicitly because processEvents() alone may leave them in the queue.
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Builds one page of a paged answer. jobPage(10, 1, 3) serves as the first of three pages and
// jobPage(10, 11, 3) as the one after it; jobPage(0, 1, 1) is a successful answer that asks for no
// rows.
QByteArray jobPage(int count, int firstId, int totalPages) {
    platform::json::JsonObject answer;
    answer["status"] = 1;
    answer["data"] = hometest::rows(count, firstId);
    answer["total_page"] = totalPages;
    return hometest::jsonText(answer);
}

// Member order matters, since members are destroyed in reverse: the window goes first and takes
// the home with it, then the log and the controller, and the API double last. `home` is a plain
// pointer to a child that the window owns.
struct DrivenHome {
    ApiEnvironment env;
    std::shared_ptr<GarageEmpHomeController> controller;
    std::shared_ptr<QStringList> log = std::make_shared<QStringList>();
    QWidget window;
    GenericHome* home = nullptr;
    int loadMoreCalls = 0;

    // With false the controller is still created and its lists still feed the tabs, but it is not
    // put in the registry. That leaves the home without a registered controller and lets a test
    // reach the onRefresh path.
    explicit DrivenHome(bool withController = true) {
        // The answers are set before the controller and the home exist, so that the loads they
        // start find an answer waiting.
        env.answer("garage_shop_jobcard_list", jobPage(10, 1, 3));
        env.answer("garage_shop_dashboard_overview", R"({"status":1,"data":{}})");
        env.answer("garage_shop_jobcard_reminder_list", jobPage(0, 1, 1));
        env.answer("garage_shop_book_appointment_list", R"({"status":1,"data":[]})");
        controller = std::make_shared<GarageEmpHomeController>();
        controller->loginTypeData.set(hometest::loginAs("garage"));
        // The tabs use this flag as their isInitialLoading. Clearing it before the home is built
        // lets them start outside the initial-loading state.
        controller->isInitialLoading.set(false);
        if (withController)
            platform::state::Registry::instance().put<GarageEmpHomeController>(controller);
        GenericHomeConfig config;
        config.title = QStringLiteral("Velkora");
        auto jobs = tabOver(controller, controller->jobs, QStringLiteral("Job Card"),
                            controller->jobSearch, log);
        // The callback holds the controller weakly and so adds no ownership of its own. If the
        // controller is gone, the call is still counted but nothing is loaded.
        const std::weak_ptr<GarageEmpHomeController> weak = controller;
        // The counter goes up before the load is tried, so it tells how often the list asked and
        // not how many pages came. The lambda captures this, so the fixture must stay where it was
        // built.
        jobs.onLoadMore = [this, weak] {
            ++loadMoreCalls;
            if (const auto c = weak.lock())
                platform::async::fireAndForget(c->loadMoreJobs());
        };
        // The order of the appends fixes the indexes the tests use: 0 Job Card, 1 Reminder, 2
        // Appointment. Job Card alone gets an onLoadMore.
        config.tabs.append(jobs);
        config.tabs.append(tabOver(controller, controller->reminders, QStringLiteral("Reminder"),
                                   controller->reminderSearch, log));
        config.tabs.append(tabOver(controller, controller->appointments,
                                   QStringLiteral("Appointment"), controller->appointmentSearch,
                                   log));
        // Leaves a mark in the log, so a test can tell whether a refresh went through this
        // callback or through the registered controller.
        config.onRefresh = [this]() -> QCoro::Task<> {
            log->append(QStringLiteral("onRefresh"));
            co_return;
        };
        home = new GenericHome(config, &window);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(home);
        window.resize(420, 640);
        window.show();
        window.activateWindow();
    }
    // The helper is one shared instance that outlives the fixture. A destructor body runs before
    // the members are destroyed, so the reset happens while the window and the home still exist.
    ~DrivenHome() { corvane::WebShortcutHelper::instance().reset(); }

    // Counts the requests recorded so far; after env.server.reset() the count starts again from
    // zero.
    [[nodiscard]] int requests(const char* endpoint) const {
        return static_cast<int>(env.requestsTo(QString::fromLatin1(endpoint)).size());
    }
};

} // namespace

// Each test owns a DrivenHome, so requests, log and registered controller start afresh. Effects
// that need the event loop are awaited with spinUntil; effects expected within the key or mouse
// event are compared directly after it.
class GenericHomeDrivenTest : public QObject {
    Q_OBJECT
private slots:
    void tabChangesByChipAndKeys() {
        DrivenHome h;
        QVERIFY(QTest::qWaitForWindowActive(&h.window));
        // The first tab's own load is awaited before the click, so that it cannot mix with what
        // the tab change sets off.
        QVERIFY(spinUntil([&] { return h.requests("garage_shop_jobcard_list") == 1; }));
        h.home->chipBar()->chips().at(2)->click();
        QCOMPARE(h.home->activeTabIndex(), 2);
        QVERIFY(spinUntil([&] { return h.requests("garage_shop_book_appointment_list") == 1; }));
        // It is the tab being left that has its search and date filter cleared, not the one being
        // opened. Comparing the whole list also fixes the order, search before date, and rules out
        // further callbacks.
        QCOMPARE(*h.log, (QStringList{"Job Card search:", "Job Card clearDate"}));
        h.log->clear();
        // Ctrl+Shift+Tab and Ctrl+Tab: the desktop swipe.
        QTest::keyClick(h.home, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(h.home->activeTabIndex(), 1);
        QTest::keyClick(h.home, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(h.home->activeTabIndex(), 2);
        // Going from 2 to 1 clears Appointment, and going back from 1 to 2 clears Reminder.
        QCOMPARE(*h.log, (QStringList{"Appointment search:", "Appointment clearDate",
                                      "Reminder search:", "Reminder clearDate"}));
        // Past the last tab and onto the same tab: nothing runs.
        h.log->clear();
        QTest::keyClick(h.home, Qt::Key_Tab, Qt::ControlModifier);
        h.home->chipBar()->chips().at(2)->click();
        QCOMPARE(h.home->activeTabIndex(), 2);
        QVERIFY(h.log->isEmpty());
        // A load that was merely queued would escape the count below, so the queue is run first.
        drainQueued();
        // Still one request although the tab was entered twice, by the click and by Ctrl+Tab: a
        // tab loads on its first visit and not on a return.
        QCOMPARE(h.requests("garage_shop_book_appointment_list"), 1);
    }

    void f5ReloadsTheCurrentTab() {
        DrivenHome h;
        QVERIFY(QTest::qWaitForWindowActive(&h.window));
        QVERIFY(spinUntil([&] { return h.requests("garage_shop_jobcard_list") == 1; }));
        // The request being sent does not mean the load is over. Waiting for the flag keeps the
        // first load from overlapping the F5 reload.
        QVERIFY(spinUntil([&] { return !h.controller->isLoading.get(); }));
        // Starts the request count anew, so the ones expected below belong to F5 alone. The
        // answers are given again after the reset.
        h.env.server.reset();
        h.env.answer("garage_shop_jobcard_list", jobPage(10, 1, 3));
        h.env.answer("garage_shop_dashboard_overview", R"({"status":1,"data":{}})");
        QTest::keyClick(h.home, Qt::Key_F5);
        // Checked before the test spins the event loop again: the page must show itself as
        // refreshing, with its button disabled, as part of handling the key.
        QVERIFY(h.home->page(0)->isRefreshing());
        QVERIFY(!h.home->page(0)->refreshButton()->isEnabled());
        QVERIFY(spinUntil([&] { return !h.home->page(0)->isRefreshing(); }));
        // Reloading the Job Card tab asks for both the dashboard overview and the job list, once
        // each.
        QCOMPARE(h.requests("garage_shop_dashboard_overview"), 1);
        QCOMPARE(h.requests("garage_shop_jobcard_list"), 1);
        // The list starts over at page 1 instead of going on from where paging had got to.
        QCOMPARE(hometest::valueOf(
                     h.env.requestsTo(QStringLiteral("garage_shop_jobcard_list")).first(), "page"),
                 QStringLiteral("1"));
        // With a controller in the registry the reload goes through it, and the config's onRefresh
        // stays unused.
        QVERIFY(!h.log->contains(QStringLiteral("onRefresh")));
    }

    void f5WithoutControllerRunsOnRefresh() {
        // The controller exists but is not registered, so F5 falls back to the config's onRefresh
        // and no job list is requested.
        DrivenHome h(false);
        QVERIFY(QTest::qWaitForWindowActive(&h.window));
        QTest::keyClick(h.home, Qt::Key_F5);
        QVERIFY(spinUntil([&] { return h.log->contains(QStringLiteral("onRefresh")); }));
        QCOMPARE(h.requests("garage_shop_jobcard_list"), 0);
    }

    void searchFieldReportsEveryEdit() {
        DrivenHome h;
        QVERIFY(QTest::qWaitForWindowActive(&h.window));
        auto* field = h.home->page(0)->searchRow()->searchField();
        field->editor()->setFocus();
        // Two keys give two callbacks, each with the whole text so far: "a", then "ab".
        QTest::keyClicks(field->editor(), QStringLiteral("ab"));
        QCOMPARE(h.log->size(), 2);
        // Both sides are compared in lower case, so the test leaves open whether the field changes
        // the case of typed letters. That is why the title is in lower case here too.
        QCOMPARE(h.log->at(0).toLower(), QStringLiteral("job card search:a"));
        QCOMPARE(h.log->at(1).toLower(), QStringLiteral("job card search:ab"));
        // Clearing counts as an edit as well: the callback runs with an empty text, and the entry
        // ends right after the colon.
        QTest::mouseClick(field->clearButton(), Qt::LeftButton);
        QCOMPARE(h.log->last(), QStringLiteral("Job Card search:"));
        QCOMPARE(h.controller->jobSearch.get(), QString());
    }

    void scrollingToTheEndAsksForOnePage() {
        DrivenHome h;
        QVERIFY(QTest::qWaitForWindowActive(&h.window));
        QVERIFY(spinUntil([&] { return h.controller->jobList.size() == 10; }));
        QVERIFY(spinUntil([&] { return !h.controller->isLoading.get(); }));
        // Both pages come from one endpoint, so the answer for page 2 may replace the first just
        // when the ten rows have arrived and loading has ended.
        h.env.answer("garage_shop_jobcard_list", jobPage(10, 11, 3));
        corvane::PagedListView* list = h.home->page(0)->list();
        // Lays the rows out at once, so that the scroll bar's maximum used below already covers
        // all ten rows. The check that follows accepts a list with every card built if the content
        // is shorter than three viewports.
        list->layoutNow();
        // Cards exist only for rows near the viewport.
        QVERIFY(list->builtCardCount() < 10 ||
                list->contentHeight() < 3 * list->viewport()->height());
        QScrollBar* bar = list->verticalScrollBar();
        // A changed scroll value is signalled within setValue(), so the callback is counted before
        // the event loop runs again.
        bar->setValue(bar->maximum());
        QCOMPARE(h.loadMoreCalls, 1);
        QVERIFY(spinUntil([&] { return h.controller->jobList.size() == 20; }));
        // One request for the first visit and one for the scroll; the last of them must ask for
        // page 2.
        QCOMPARE(h.requests("garage_shop_jobcard_list"), 2);
        QCOMPARE(hometest::textOf(
                     h.env.requestsTo(QStringLiteral("garage_shop_jobcard_list")).last(), "page"),
                 QStringLiteral("2"));
        // Within 1200 ms of the last call the end asks nothing more.
        list->layoutNow();
        bar->setValue(0);
        bar->setValue(bar->maximum());
        QCOMPARE(h.loadMoreCalls, 1);
        // The test clock is moved by hand, so nothing really waits: 1300 ms is past the 1200 ms
        // limit, and the next arrival at the end may ask again.
        h.env.clock.advance(1300);
        // The bar already stands at its maximum, and setting the same value again would signal
        // nothing. Moving to the top first makes the next line a real arrival at the end.
        bar->setValue(0);
        bar->setValue(bar->maximum());
        QCOMPARE(h.loadMoreCalls, 2);
        QVERIFY(spinUntil([&] { return h.requests("garage_shop_jobcard_list") == 3; }));
    }
};

// The owner's branch block: what shows and which branch the home takes at start.
class GenericHomeBranchTest : public QObject {
    Q_OBJECT
private slots:
    // Taken together the rows give the order of choice: the branch with the stored id, else the
    // main branch, whose mainId is 0, else the first in the list. Ids are the position plus one,
    // so in {"shop:5", "garage:6"} the branches are 1 and 2.
    void branchBlock_data() {
        QTest::addColumn<QStringList>("kinds"); // per branch "kind:mainId"
        QTest::addColumn<QString>("storedId");
        QTest::addColumn<QString>("shows"); // "block" or "dropdown"
        QTest::addColumn<QString>("name");  // the block's name or the dropdown header's
        QTest::addColumn<QString>("type");  // the block's type line (block only)
        QTest::addColumn<int>("chosenId");  // -1: none set
        // With an empty list the block shows its fallback texts, and neither of the controller's
        // branch observables is set.
        QTest::newRow("no branch") << QStringList{} << ""
                                   << "block"
                                   << "Branch"
                                   << "Main Branch" << -1;
        // mainId 0 makes it the main branch, and the type line says so whatever the kind. The next
        // row differs just in mainId 9 and gets its text from the kind.
        QTest::newRow("one shop main") << QStringList{"shop:0"} << ""
                                       << "block"
                                       << "Branch 1"
                                       << "Main Branch" << 1;
        QTest::newRow("one shop branch") << QStringList{"shop:9"} << ""
                                         << "block"
                                         << "Branch 1"
                                         << "Retail Location" << 1;
        QTest::newRow("one garage branch") << QStringList{"Garage:9"} << ""
                                           << "block"
                                           << "Branch 1"
                                           << "Service Center" << 1;
        // A kind that is neither shop nor garage gets the plain "Branch".
        QTest::newRow("one other branch") << QStringList{"depot:9"} << ""
                                          << "block"
                                          << "Branch 1"
                                          << "Branch" << 1;
        // The stored id 2 wins although branch 1 is the main branch.
        QTest::newRow("two, stored second") << QStringList{"shop:0", "garage:1"} << "2"
                                            << "dropdown"
                                            << "Branch 2"
                                            << "" << 2;
        // No branch has id 77, so the main branch is taken. It is second in the list, which tells
        // this case apart from simply taking the first.
        QTest::newRow("two, stored missing") << QStringList{"shop:5", "garage:0"} << "77"
                                             << "dropdown"
                                             << "Branch 2"
                                             << "" << 2;
        // "x" cannot match an id, and neither branch is a main one (5 and 6), so the first is
        // taken.
        QTest::newRow("two, stored not a number") << QStringList{"shop:5", "garage:6"} << "x"
                                                  << "dropdown"
                                                  << "Branch 1"
                                                  << "" << 1;
    }
    void branchBlock() {
        QFETCH(QStringList, kinds);
        QFETCH(QString, storedId);
        QFETCH(QString, shows);
        QFETCH(QString, name);
        QFETCH(QString, type);
        QFETCH(int, chosenId);
        ApiEnvironment env;
        auto& registry = platform::state::Registry::instance();
        // Both controllers are registered and the branch list is filled before the home is built.
        // The checks read the chosen branch right after construction, without running the event
        // loop.
        auto controller =
            registry.put<GarageEmpHomeController>(std::make_shared<GarageEmpHomeController>());
        controller->isInitialLoading.set(false);
        auto branches = registry.put<corvane::BranchProfileController>(
            std::make_shared<corvane::BranchProfileController>());
        QList<GetBranchListBranchs> list;
        for (int i = 0; i < kinds.size(); ++i) {
            GetBranchListBranchs branch;
            branch.id = i + 1;
            branch.businessName = QStringLiteral("Branch %1").arg(i + 1);
            branch.isBranch = kinds.at(i).section(QLatin1Char(':'), 0, 0);
            // The text before the colon becomes the kind and the number after it the main branch's
            // id: "garage:1" gives "garage" and 1.
            branch.mainBranchId =
                platform::json::Json(kinds.at(i).section(QLatin1Char(':'), 1).toInt());
            list.append(branch);
        }
        branches->branchList.assignAll(list);
        // An empty column means that no id is stored at all, which is a different case from
        // storing an empty text.
        if (!storedId.isEmpty())
            corvane::Constants::prefs().setString(QString(corvane::Constants::kSelectedBranchId),
                                                  storedId);
        GenericHomeConfig config;
        config.showBranchSelector = true;
        config.tabs.append(tabOver(controller, controller->jobs, QStringLiteral("Job Card"),
                                   controller->jobSearch, std::make_shared<QStringList>()));
        GenericHome home(config);
        // Building the home links the two controllers. The home controller holds the branch
        // controller weakly, hence the lock().
        QCOMPARE(controller->branchProfileController.lock(), branches);
        const auto chosen = controller->selectedBranch.get();
        // -1 stands for "none chosen" and cannot clash with a real id, since the ids here start at
        // 1.
        QCOMPARE(chosen ? static_cast<int>(*chosen->id) : -1, chosenId);
        const auto shown = controller->dropdownBranch.get();
        // The branch shown in the dropdown and the one in effect must agree at start; they are
        // separate observables.
        QCOMPARE(shown ? static_cast<int>(*shown->id) : -1, chosenId);
        QVERIFY(home.findChild<QWidget*>(QStringLiteral("homeLeadingIcon")) == nullptr);
        if (shows == QLatin1String("block")) {
            // The cast gives null if the home built the other kind of widget, so the check below
            // also decides between block and dropdown.
            auto* block = qobject_cast<corvane::HomeBranchBlock*>(home.branchBlock());
            QVERIFY(block);
            QCOMPARE(block->name(), name);
            QCOMPARE(block->type(), type);
        } else {
            auto* dropdown = qobject_cast<corvane::BranchAppbarDropdown*>(home.branchBlock());
            QVERIFY(dropdown);
            QCOMPARE(dropdown->headerName(), name);
        }
    }

    void pickingAnotherBranchChangesIt() {
        ApiEnvironment env;
        env.answer("change_branch", R"({"status":1,"message":"ok"})");
        // The hook is set through a static function and belongs to no object of this test, so it
        // stays in force until it is replaced; the last line of the test does that.
        corvane::GarageEmpHomeHooks::setBranchChange(
            [](GetBranchListBranchs branch, corvane::BranchChangeHelper::BranchHolder& dropdown,
               corvane::BranchChangeHelper::BranchHolder& selected, platform::state::Rx<bool>& busy,
               const QObject* owner) {
                // The order changes on the way: the hook receives selected before busy, while
                // changeBranch takes busy before selected. dropdown and selected have the same
                // type, so mixing up those two would still compile.
                return corvane::BranchChangeHelper::changeBranch(std::move(branch), dropdown, busy,
                                                                 selected, owner);
            });
        auto& registry = platform::state::Registry::instance();
        auto controller =
            registry.put<GarageEmpHomeController>(std::make_shared<GarageEmpHomeController>());
        auto branches = registry.put<corvane::BranchProfileController>(
            std::make_shared<corvane::BranchProfileController>());
        QList<GetBranchListBranchs> list;
        for (int i = 0; i < 2; ++i) {
            GetBranchListBranchs branch;
            branch.id = i + 1;
            branch.businessName = QStringLiteral("Branch %1").arg(i + 1);
            // Branch 1 gets mainId 0 and branch 2 gets 1. With no id stored, the main branch 1 is
            // the one shown at start, and row 0 is the current one.
            branch.mainBranchId = platform::json::Json(i);
            list.append(branch);
        }
        branches->branchList.assignAll(list);
        GenericHomeConfig config;
        config.showBranchSelector = true;
        config.tabs.append(tabOver(controller, controller->jobs, QStringLiteral("Job Card"),
                                   controller->jobSearch, std::make_shared<QStringList>()));
        QWidget window;
        auto* home = new GenericHome(config, &window);
        window.resize(420, 640);
        home->resize(420, 640);
        window.show();
        auto* dropdown = qobject_cast<corvane::BranchAppbarDropdown*>(home->branchBlock());
        QVERIFY(dropdown);
        dropdown->openDropdown();
        QVERIFY(dropdown->isOpen());
        // The branch shown: picking it again changes nothing.
        dropdown->rows().at(0)->click();
        QVERIFY(!controller->isChangingBranch.get());
        // The block is fetched from the home again, so the test does not depend on the same widget
        // surviving the first pick.
        dropdown = qobject_cast<corvane::BranchAppbarDropdown*>(home->branchBlock());
        dropdown->openDropdown();
        dropdown->rows().at(1)->click();
        // Read before the event loop runs again: the busy flag has to be up as soon as the row is
        // clicked, ahead of any answer.
        QVERIFY(controller->isChangingBranch.get());
        QVERIFY(
            spinUntil([&] { return env.requestsTo(QStringLiteral("change_branch")).size() == 1; }));
        // Row 1 holds the branch with id 2, and that id is what gets sent, not the row index.
        QCOMPARE(
            hometest::textOf(env.requestsTo(QStringLiteral("change_branch")).first(), "branch_id"),
            QStringLiteral("2"));
        corvane::GarageEmpHomeHooks::setBranchChange({});
    }
};

// The customer app's home: loads and reloads go to the customer's home controller by index.
class GenericHomeCustomerTest : public QObject {
    Q_OBJECT
private slots:
    // Registers the customer's controller and calls changeTab, refreshCurrentTab and reloadTab
    // directly, so no window or key event is needed. The endpoint that is asked shows which list
    // an index stands for.
    void customerControllerLoadsAndReloads() {
        ApiEnvironment env;
        env.answer("customer_garage_book_appointment_list", R"({"status":1,"data":[]})");
        env.answer("customer_jobsheet_dashboard_list", jobPage(0, 1, 1));
        auto customer =
            platform::state::Registry::instance().put<corvane::GenericUserHomeController>(
                std::make_shared<corvane::GenericUserHomeController>());
        GenericHomeConfig config;
        int refreshed = 0;
        config.onRefresh = [&refreshed]() -> QCoro::Task<> {
            ++refreshed;
            co_return;
        };
        for (int i = 0; i < 3; ++i) {
            // The TabData ends with each pass of the loop. The config keeps the shared observables
            // and the log alive, so the tab goes on working without it.
            generichometest::TabData tab;
            config.tabs.append(tab.config());
        }
        GenericHome home(config);
        // The controller's own start-up loads first.
        QVERIFY(spinUntil([&] { return !customer->isInitialLoading.get(); }));
        // Runs what the start-up left in the queue before the reset, so that the counts below
        // begin at zero with the tab change.
        drainQueued();
        env.server.reset();
        env.answer("customer_garage_book_appointment_list", R"({"status":1,"data":[]})");
        env.answer("customer_jobsheet_dashboard_list", jobPage(0, 1, 1));
        home.changeTab(2);
        QVERIFY(spinUntil([&] {
            return env.requestsTo(QStringLiteral("customer_garage_book_appointment_list")).size() ==
                   1;
        }));
        // runTask returns when the reload has finished, so the count can be compared without
        // spinning: one request from the first visit of tab 2 and one from this refresh.
        testsupport::runTask(home.refreshCurrentTab());
        QCOMPARE(env.requestsTo(QStringLiteral("customer_garage_book_appointment_list")).size(), 2);
        // Index 1 is reloaded while tab 2 stays the current one, and the request goes to the job
        // sheet list instead of the appointments.
        testsupport::runTask(home.reloadTab(1));
        QCOMPARE(env.requestsTo(QStringLiteral("customer_jobsheet_dashboard_list")).size(), 1);
        // onRefresh was set but did not run: with the customer's controller registered, both
        // reloads went through that controller.
        QCOMPARE(refreshed, 0);
    }
};

// Each of the three classes has its own registration line, while the single moc include below
// carries the meta-object code for all of them.
VELKORA_TEST(GenericHomeCustomerTest)
VELKORA_TEST(GenericHomeDrivenTest)
VELKORA_TEST(GenericHomeBranchTest)
#include "tst_generic_home_driven.moc"
