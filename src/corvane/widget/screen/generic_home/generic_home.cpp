/*
 * Draws the tabbed home: a top bar, a chip bar, one stacked page per configured tab and a floating
 * add button laid over them. Chip clicks, Ctrl+Tab and requests from outside meet in setIndex,
 * which moves current_ and the shown page and leaves the rest to onTabChanged. Reloads and first
 * loads go to the home controller found in the Registry, business before customer, under the
 * number from controllerTabNumber. Tab descriptions are read back from the pages, so setConfig
 * renews the pages before it derives chips, button and shortcuts from them.
 */
#include "corvane/widget/screen/generic_home/generic_home.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/helper/smooth_scroll_helper.h"

#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/back_button_handler.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/web/web_shortcut_helper.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/controllers/generic_user_home_controller.h"
#include "corvane/widget/dropdowns/branch_appbar_dropdown.h"
#include "corvane/widget/field_list_overlay.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/preset_menu_key.h"
#include "corvane/widget/screen/generic_home/generic_home_state.h"
#include "corvane/widget/screen/generic_home/home_branch_block.h"
#include "corvane/widget/screen/generic_home/home_branch_selection.h"
#include "corvane/widget/screen/generic_home/home_chip_tab_bar.h"
#include "corvane/widget/screen/generic_home/home_scroll_position.h"
#include "corvane/widget/screen/generic_home/home_tab_page.h"
#include "corvane/widget/screen/profile/controllers/branch_profile_controller.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "corvane/widget/web_preset_dropdown.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/next_turn.h"
#include "platform/services/preferences.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/rx_rebuilder.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

using platform::state::Registry;

// Null stands both for "not registered" and for a lookup that threw, which is logged; callers need
// only the one null test and then try the customer home or do without.
std::shared_ptr<GarageEmpHomeController> registeredBusinessHome() {
    try {
        auto& registry = Registry::instance();
        if (registry.isRegistered<GarageEmpHomeController>())
            return registry.find<GarageEmpHomeController>();
    } catch (const std::exception& error) {
        AppLogger::w(QStringLiteral("Home controller lookup failed: ") +
                     QString::fromUtf8(error.what()));
    }
    return nullptr;
}

// Asked only after registeredBusinessHome() gave null, so the business controller wins when both
// are registered.
std::shared_ptr<GenericUserHomeController> registeredCustomerHome() {
    try {
        auto& registry = Registry::instance();
        if (registry.isRegistered<GenericUserHomeController>())
            return registry.find<GenericUserHomeController>();
    } catch (const std::exception& error) {
        AppLogger::w(QStringLiteral("Home controller lookup failed: ") +
                     QString::fromUtf8(error.what()));
    }
    return nullptr;
}

// The business name typed in the profile, when the profile controller is registered.
QString profileBusinessName() {
    // An unregistered controller and any exception both end in an empty name, so drawing the
    // branch block cannot fail because of the profile.
    try {
        auto& registry = Registry::instance();
        if (registry.isRegistered<ProfileDetailController>())
            return registry.find<ProfileDetailController>()
                ->businessNameController.text()
                .trimmed();
    } catch (...) {
    }
    return {};
}

// The pair order is icon first, then title; setConfig builds its chips in the same order and the
// two must stay alike.
QList<QPair<QString, QString>> chipsOf(const QList<HomeTab>& tabs) {
    QList<QPair<QString, QString>> out;
    for (const HomeTab& tab : tabs)
        out.append({tab.icon, tab.title});
    return out;
}

} // namespace

// The order matters: the top bar, chip bar, pages and floating button must exist before the
// requested tab is followed further down, because that can run the whole of onTabChanged, which
// uses them.
GenericHome::GenericHome(GenericHomeConfig config, QWidget* parent)
    : QWidget(parent)
    , config_(std::move(config)) {
    setObjectName(QStringLiteral("genericHome"));
    // A click on an empty part of the home takes the focus out of a text field while keeping it
    // inside the home, where the shortcuts below still apply.
    setFocusPolicy(Qt::ClickFocus);
    tabCount_ = static_cast<int>(config_.tabs.size());
    // Missing handles are replaced here so that the code below can use them without null tests.
    // The request starts at -1, which onRequestedTab ignores as out of range, so it means that no
    // tab is asked for.
    if (!config_.currentTabIndex)
        config_.currentTabIndex = std::make_shared<platform::state::Rx<int>>(0);
    if (!config_.requestedTabIndex)
        config_.requestedTabIndex = std::make_shared<platform::state::Rx<int>>(-1);
    GenericHomeState::setCurrent(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // A custom bar may return null, which leaves the home without a bar. With a custom bar
    // buildTopBar does not run and no branch block is made, which is why startBranches tests
    // branchBlock_ before using it.
    QWidget* topBar = config_.topBar ? config_.topBar(this) : buildTopBar();
    if (topBar)
        column->addWidget(topBar);
    chipBar_ = new HomeChipTabBar(chipsOf(config_.tabs), this);
    column->addWidget(chipBar_);
    auto* border = new QFrame(this);
    border->setFixedHeight(1);
    border->setStyleSheet(themed(QStringLiteral("background: @grey300; border: none;")));
    column->addWidget(border);
    column->addSpacing(4);
    pages_ = new QStackedWidget(this);
    pages_->setObjectName(QStringLiteral("homePages"));
    for (int index = 0; index < tabCount_; ++index) {
        // The callback carries the tab's position, not the controller's number for it; reloadTab
        // translates it on each call, so a number changed through setConfig is picked up.
        auto* tabPage = new HomeTabPage(
            config_.tabs.at(index), [this, index] { return reloadTab(index); }, pages_);
        tabPage->setObjectName(QStringLiteral("homeTabPage%1").arg(index));
        pages_->addWidget(tabPage);
    }
    column->addWidget(pages_, 1);
    connect(chipBar_, &HomeChipTabBar::chipClicked, this, [this](int index) { setIndex(index); });

    // The button is in no layout: placeFloatingButton positions it by hand over the pages. The
    // radius of 28 is half of its 56 pixel side, which makes it a circle.
    auto* add = new QToolButton(this);
    add->setObjectName(QStringLiteral("homeFloatingAdd"));
    add->setFixedSize(56, 56);
    add->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("add"), 28, Qt::white)));
    add->setIconSize(QSize(28, 28));
    add->setCursor(Qt::PointingHandCursor);
    add->setAccessibleName(QStringLiteral("Add"));
    add->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: none; "
                                      "border-radius: 28px; }")
                           .arg(floatingButtonColor.name()));
    connect(add, &QToolButton::clicked, this, [this] {
        const HomeTab& tab = tabAt(current_);
        if (tab.showsFloatingAdd()) {
            // Called through a copy, because the action may make the caller hand in a new config,
            // and that would replace the function inside the tab while it is still running.
            const auto onAdd = tab.onAdd;
            onAdd();
        }
    });
    floatingAdd_ = add;

    auto* refresh = new QShortcut(QKeySequence(Qt::Key_F5), this);
    // This context limits the key to times when the focus is on the home or one of its children;
    // onTabChanged moves the focus to the home for the same reason.
    refresh->setContext(Qt::WidgetWithChildrenShortcut);
    connect(refresh, &QShortcut::activated, this,
            [this] { platform::async::fireAndForget(refreshCurrentTab(), this); });
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    next->setContext(Qt::WidgetWithChildrenShortcut);
    // Past either end nothing happens, as changeTab drops the index: with 3 tabs, Ctrl+Tab on tab
    // 2 asks for 3 and stays where it is.
    connect(next, &QShortcut::activated, this, [this] { changeTab(current_ + 1); });
    auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), this);
    previous->setContext(Qt::WidgetWithChildrenShortcut);
    connect(previous, &QShortcut::activated, this, [this] { changeTab(current_ - 1); });
    // The current tab's add action, whichever control shows it (the floating button of an
    // inquiry tab, the labelled add button of the others).
    auto* addKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), this);
    addKey->setObjectName(QStringLiteral("homeAddShortcut"));
    addKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(addKey, &QShortcut::activated, this, [this] {
        if (tabCount_ == 0)
            return;
        // The copy keeps the action alive during its own call, as with the floating button, but
        // here there is no showsFloatingAdd test, so the key works on each tab that has an add
        // action.
        if (const auto onAdd = tabAt(current_).onAdd)
            onAdd();
    });

    if (config_.showBranchSelector)
        startBranches();
    // Publishes the home's own starting tab, overwriting whatever index a caller's handle still
    // held.
    config_.currentTabIndex->set(current_);
    requestWatch_ = config_.requestedTabIndex->listen(
        [this](const int& requested) { onRequestedTab(requested); });
    // A tab requested before this home was built is already stored in the observable, so it is
    // read once here instead of waiting for a change.
    if (config_.requestedTabIndex->get() != current_)
        onRequestedTab(config_.requestedTabIndex->get());
    updateFloatingButton();
    // Shortcuts and the first load wait for the first frame, so construction does not start the
    // load of the starting tab itself.
    platform::async::afterNextFrame(this, [this] { afterFirstFrame(); });
}

GenericHome::~GenericHome() {
    // The registered config refers to this home's scroll area and search field, so it has to be
    // withdrawn before they go.
    WebShortcutHelper::instance().unregister(this);
    // Conditional, because another home may have made itself the current one since this
    // constructor ran, and its entry has to stay.
    GenericHomeState::clearIfCurrent(this);
}

// Takes new descriptions without rebuilding any page. A null index handle in the new config means
// "keep the one in use", so listeners on the old handle stay connected.
void GenericHome::setConfig(GenericHomeConfig config) {
    if (!config.currentTabIndex)
        config.currentTabIndex = config_.currentTabIndex;
    if (!config.requestedTabIndex)
        config.requestedTabIndex = config_.requestedTabIndex;
    // Compared before the move below overwrites config_; only a different observable needs a new
    // listener.
    const bool newRequests = config.requestedTabIndex != config_.requestedTabIndex;
    config_ = std::move(config);
    // The page count stays as constructed. With 3 pages and 4 new tabs the fourth is ignored; with
    // 2 new tabs the third page keeps its former description.
    for (int index = 0; index < tabCount_ && index < config_.tabs.size(); ++index)
        page(index)->setTab(config_.tabs.at(index));
    QList<QPair<QString, QString>> chips;
    // Read from the pages and not from config_, so there is one chip for each page even when the
    // new config has fewer tabs.
    for (int index = 0; index < tabCount_; ++index)
        chips.append({tabAt(index).icon, tabAt(index).title});
    chipBar_->setChips(chips);
    if (auto* title = findChild<QLabel*>(QStringLiteral("homeTitle")))
        title->setText(config_.title);
    if (auto* subtitle = findChild<QLabel*>(QStringLiteral("homeSubtitle")))
        subtitle->setText(config_.subtitle.value_or(QString()));
    if (newRequests)
        requestWatch_ = config_.requestedTabIndex->listen(
            [this](const int& requested) { onRequestedTab(requested); });
    updateFloatingButton();
    // Before the first frame this is left to afterFirstFrame; later the shortcuts must be
    // registered again, since they hold copies of the former callbacks.
    if (firstFrameDone_)
        registerShortcuts();
}

// The index must be from 0 to tabCount_ - 1, as page() gives null outside it. The reference points
// into the page, so code that runs callbacks which may lead to setConfig copies what it needs
// first.
const HomeTab& GenericHome::tabAt(int index) const {
    return page(index)->tab();
}

HomeTabPage* GenericHome::page(int index) const {
    return qobject_cast<HomeTabPage*>(pages_->widget(index));
}

// isHidden() reports the button's own flag and not whether it is on screen, so the button is also
// returned while the home itself has not been shown yet.
QAbstractButton* GenericHome::floatingAddButton() const {
    return floatingAdd_->isHidden() ? nullptr : floatingAdd_;
}

QWidget* GenericHome::branchBlock() const {
    return branchBlock_ ? branchBlock_->child() : nullptr;
}

// --- Top bar and branch block -------------------------------------------------------------

QWidget* GenericHome::buildTopBar() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("homeTopBar"));
    bar->setFixedHeight(topBarHeight);
    bar->setAutoFillBackground(true);
    QPalette look = bar->palette();
    look.setColor(QPalette::Window, Qt::white);
    bar->setPalette(look);
    auto* line = new QHBoxLayout(bar);
    line->setContentsMargins(16, 0, 0, 0);
    line->setSpacing(12);
    // The leading icon and the plain title belong to a home without branches; with the selector
    // on, the branch block takes their place.
    if (!config_.showBranchSelector) {
        auto* leading =
            platform::ui::makeMaterialIcon(QStringLiteral("directions_car"), 22, Qt::white, bar);
        leading->setObjectName(QStringLiteral("homeLeadingIcon"));
        leading->setFixedSize(40, 40);
        leading->setAlignment(Qt::AlignCenter);
        leading->setStyleSheet(
            QStringLiteral("background: %1; border-radius: 10px;").arg(brandColor().name()));
        line->addWidget(leading);
    }
    titleArea_ = new QWidget(bar);
    titleArea_->setObjectName(QStringLiteral("homeTitleArea"));
    // Double clicks on the title area are caught in eventFilter.
    titleArea_->installEventFilter(this);
    auto* titleColumn = new QVBoxLayout(titleArea_);
    titleColumn->setContentsMargins(0, 0, 0, 0);
    titleColumn->setSpacing(2);
    if (config_.showBranchSelector) {
        branchBlock_ =
            new platform::ui::RxRebuilder([this] { return buildBranchBlock(); }, titleArea_);
        branchBlock_->setObjectName(QStringLiteral("homeBranchArea"));
        titleColumn->addWidget(branchBlock_);
    } else {
        auto* title = new QLabel(config_.title, titleArea_);
        title->setObjectName(QStringLiteral("homeTitle"));
        getAppTextStyle(AppColors::homeTitleText, 700, 18).applyTo(title);
        // With the Ignored policy a long title does not force the bar, and with it the window, to
        // be as wide as its text.
        title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        titleColumn->addWidget(title);
        if (config_.subtitle) {
            auto* subtitleLine = new QHBoxLayout;
            subtitleLine->setSpacing(4);
            subtitleLine->addWidget(platform::ui::makeMaterialIcon(
                QStringLiteral("location_on"), 14, AppColors::grey600, titleArea_));
            auto* subtitle = new QLabel(*config_.subtitle, titleArea_);
            subtitle->setObjectName(QStringLiteral("homeSubtitle"));
            getAppTextStyle(AppColors::grey600, 500, 12).applyTo(subtitle);
            subtitleLine->addWidget(subtitle, 1);
            titleColumn->addLayout(subtitleLine);
        }
    }
    line->addWidget(titleArea_, 1);
    auto* bell = new QToolButton(bar);
    bell->setObjectName(QStringLiteral("homeBellButton"));
    AppTheme::makeIconButton(bell);
    bell->setFixedSize(40, 40);
    bell->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("notifications_none"), 24,
                                                         AppColors::homeTitleText)));
    bell->setIconSize(QSize(24, 24));
    bell->setToolTip(QStringLiteral("Notifications"));
    bell->setAccessibleName(QStringLiteral("Notifications"));
    auto* dot = new QWidget(bell);
    dot->setObjectName(QStringLiteral("homeBellDot"));
    // The dot covers x 25 to 33 and y 8 to 16 of the 40 pixel button, the upper right corner of
    // the centred 24 pixel icon, which spans 8 to 32.
    dot->setGeometry(25, 8, 8, 8);
    dot->setStyleSheet(themed(QStringLiteral("background: @materialRed600; border-radius: 4px;")));
    // Without this a click that lands on the dot would go to the dot's widget and not to the bell.
    dot->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(bell, &QToolButton::clicked, this, [this] {
        if (config_.onNotificationTap) {
            const auto onTap = config_.onNotificationTap;
            onTap();
        }
    });
    line->addWidget(bell);
    line->addSpacing(16);
    return bar;
}

// Runs again on every rebuild of the branch area and returns a widget without a parent. Two or
// more branches give a dropdown; one or none gives a plain block.
QWidget* GenericHome::buildBranchBlock() {
    // The top bar is built before startBranches has found a controller, and it may find none, so
    // an empty widget holds the place until then.
    if (!branchController_)
        return new QWidget;
    const QList<GetBranchListBranchs> branches = branchController_->branchList.get();
    const std::shared_ptr<GarageEmpHomeController> home = registeredBusinessHome();
    if (branches.size() >= 2) {
        // The dropdown shows the home controller's branch when there is such a controller,
        // otherwise one chosen from the list alone.
        const std::optional<GetBranchListBranchs> shown =
            home ? HomeBranchSelection::shownBranch(branches, home->dropdownBranch.get())
                 : HomeBranchSelection::mainOrFirst(branches);
        // The callback holds the controller weakly, so an open dropdown does not prolong its life,
        // and a pick made after it is gone does nothing.
        const std::weak_ptr<GarageEmpHomeController> weakHome = home;
        const QPointer<GenericHome> self(this);
        auto* dropdown = new BranchAppbarDropdown(
            branchController_, shown, [weakHome, shown, self](const GetBranchListBranchs& picked) {
                const auto owner = weakHome.lock();
                // Picking the branch already shown is dropped, which avoids a needless change. The
                // comparison uses the branch shown when this dropdown was built; a change of
                // dropdownBranch rebuilds it with a new one.
                if (!owner || (shown && picked.id == shown->id))
                    return;
                platform::async::fireAndForget(owner->changeBranch(picked), self.data());
            });
        dropdown->setObjectName(QStringLiteral("homeBranchDropdown"));
        return dropdown;
    }
    std::optional<GetBranchListBranchs> only;
    if (!branches.isEmpty())
        only = branches.first();
    return new HomeBranchBlock(only, profileBusinessName());
}

// Finds or registers the branch controller, links it to the home controller, sets up the watched
// block and only then chooses the start branch, so the choice is drawn by the watch. If the
// controller cannot be had, the home goes on with an empty branch area.
void GenericHome::startBranches() {
    auto& registry = Registry::instance();
    try {
        branchController_ = registry.isRegistered<BranchProfileController>()
                                ? registry.find<BranchProfileController>()
                                : registry.put<BranchProfileController>(
                                      std::make_shared<BranchProfileController>());
    } catch (const std::exception& error) {
        AppLogger::w(QStringLiteral("Branch controller unavailable: ") +
                     QString::fromUtf8(error.what()));
        return;
    }
    if (const auto home = registeredBusinessHome())
        home->branchProfileController = branchController_;
    if (branchBlock_) {
        branchBlock_->watch(branchController_->branchList);
        // Watching dropdownBranch as well as the list makes the block follow both the start choice
        // of selectStartBranch and later picks.
        if (const auto home = registeredBusinessHome())
            branchBlock_->watch(home->dropdownBranch);
        branchBlock_->rebuild();
    }
    if (!branchController_->branchList.isEmpty()) {
        selectStartBranch();
    } else if (branchController_->isLoading.get()) {
        // A first page asked for elsewhere (the shell's start) is on its way; a second request
        // would be dropped, so the start branch is chosen once that one has landed.
        branchStartPending_ = true;
        branchLoadWatch_ = branchController_->isLoading.listen([this](const bool& loading) {
            // The flag lets only the first finished load choose a branch. Without it, each later
            // load that sets isLoading to true and back to false would put the start branch over
            // the one the user picked since.
            if (loading || !branchStartPending_)
                return;
            branchStartPending_ = false;
            selectStartBranch();
        });
    } else {
        platform::async::fireAndForget(fetchBranchesThenSelect(), this);
    }
}

// Asks for the branch list and chooses the start branch once the answer is in.
QCoro::Task<> GenericHome::fetchBranchesThenSelect() {
    const QPointer<GenericHome> self(this);
    // A copy of the shared handle, so the controller outlives the wait even if this home is
    // destroyed; the QPointer above then tells whether members may still be touched.
    const std::shared_ptr<BranchProfileController> controller = branchController_;
    auto fetching = controller->refreshBranchList();
    co_await std::move(fetching);
    if (!self)
        co_return;
    selectStartBranch();
}

// Writes nothing when there is no business home or no branch to pick. Since it overwrites the
// current branch, it belongs to the start only and not to every reload.
void GenericHome::selectStartBranch() {
    try {
        const auto home = registeredBusinessHome();
        if (!home || !branchController_)
            return;
        // The stored id is absent when no branch was saved, so startBranch receives an optional
        // and decides between it and the list.
        const std::optional<QString> stored =
            Constants::prefs().getString(QString(Constants::kSelectedBranchId));
        const auto pick =
            HomeBranchSelection::startBranch(branchController_->branchList.get(), stored);
        if (!pick)
            return;
        // Covers a home controller that was registered only after startBranches made its link, or
        // whose linked branch controller has gone.
        if (home->branchProfileController.expired())
            home->branchProfileController = branchController_;
        // Both observables get the same branch, so the dropdown and the controller's selection
        // agree from the start.
        home->dropdownBranch.set(*pick);
        home->selectedBranch.set(*pick);
    } catch (const std::exception& error) {
        AppLogger::w(QStringLiteral("Branch selection failed: ") + QString::fromUtf8(error.what()));
    }
}

// --- Tabs -------------------------------------------------------------------------------------

void GenericHome::changeTab(int index) {
    if (index < 0 || index >= tabCount_)
        return;
    setIndex(index);
}

void GenericHome::setIndex(int index) {
    // Leaving early for the current tab matters: a second click on its chip would otherwise run
    // onTabChanged and load again.
    if (index == current_ || index < 0 || index >= tabCount_)
        return;
    const int previous = current_;
    // current_ has to change before onTabChanged, which reads the new tab from it and gets the old
    // one only as an argument.
    current_ = index;
    pages_->setCurrentIndex(index);
    onTabChanged(previous);
}

void GenericHome::onTabChanged(int previous) {
    // The filter panel flag is shared by all tabs, so an open panel would otherwise carry over to
    // the new tab.
    isFilterPanelOpen.set(false);
    chipBar_->setCurrentIndex(current_);
    updateFloatingButton();
    registerShortcuts();
    config_.currentTabIndex->set(current_);
    if (previous != current_ && previous >= 0 && previous < tabCount_) {
        // The focus leaves the field for the home itself, so that the home's keys still reach
        // it (a window without a focused widget would take them instead).
        if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
            setFocus(Qt::OtherFocusReason);
        // Leaving a tab clears its search text and date filter (a copy: the callbacks may
        // make the caller hand in new descriptions).
        const HomeTab left = tabAt(previous);
        if (left.onSearchChanged)
            left.onSearchChanged(QString());
        if (left.onClearDateFilter)
            left.onClearDateFilter();
    }
    // Runs after the tab being left was cleared, and asks for the new tab's data by position.
    loadTabDataIfNeeded(current_);
}

void GenericHome::onRequestedTab(int requested) {
    if (requested < 0 || requested >= tabCount_)
        return;
    setIndex(requested);
    // setIndex returns early when the requested tab is already shown, so the index is written here
    // too and the observable matches the request in both cases.
    config_.currentTabIndex->set(requested);
}

void GenericHome::scrollToTop() {
    if (tabCount_ == 0)
        return;
    const auto& position = tabAt(current_).scrollPosition;
    // Without an attached list there is nothing to scroll, so a missing or unattached position is
    // passed over.
    if (position && position->hasClients())
        position->animateTo(0, HomeScrollPosition::scrollToTopMs);
}

QCoro::Task<> GenericHome::refreshCurrentTab() {
    if (tabCount_ == 0)
        co_return;
    HomeTabPage* current = page(current_);
    // A visible page runs its own refresh; a hidden one is bypassed and the tab's data is reloaded
    // directly.
    if (current && current->isVisible()) {
        auto running = current->runRefresh();
        co_await std::move(running);
        co_return;
    }
    auto reloading = reloadTab(current_);
    co_await std::move(reloading);
}

int GenericHome::controllerTabNumber(int index) const {
    // An index outside the tabs is returned unchanged. Example: a home shows the controller's tabs
    // 0, 2 and 3, so the tab at position 1 carries number 2 and its reload asks for 2, while a tab
    // without a number uses its position.
    if (index < 0 || index >= tabCount_)
        return index;
    return tabAt(index).controllerTabNumber.value_or(index);
}

// Reloads through the business controller, else the customer one, and runs the config's onRefresh
// only when neither is registered or the reload threw.
QCoro::Task<> GenericHome::reloadTab(int position) {
    const int index = controllerTabNumber(position);
    // Copied before the first wait. After it the coroutine uses only its locals, so a home
    // destroyed or given a new config meanwhile does not affect the fallback.
    const std::function<QCoro::Task<>()> fallback = config_.onRefresh;
    bool useFallback = true;
    try {
        if (const auto business = registeredBusinessHome()) {
            // Cleared before the wait, so a reload that succeeds skips the fallback; the catch
            // blocks set it again when the reload throws.
            useFallback = false;
            auto reloading = business->refreshTabData(index);
            co_await std::move(reloading);
        } else if (const auto customer = registeredCustomerHome()) {
            useFallback = false;
            auto reloading = customer->refreshTabData(index);
            co_await std::move(reloading);
        }
    } catch (const std::exception& error) {
        useFallback = true;
        AppLogger::w(QStringLiteral("Home reload failed: ") + QString::fromUtf8(error.what()));
    } catch (...) {
        useFallback = true;
        AppLogger::w(QStringLiteral("Home reload failed"));
    }
    if (!useFallback || !fallback)
        co_return;
    try {
        auto refreshing = fallback();
        co_await std::move(refreshing);
    } catch (const std::exception& error) {
        AppLogger::w(QStringLiteral("Home refresh failed: ") + QString::fromUtf8(error.what()));
    }
}

// Hands the decision whether a load is needed to the controller. With neither controller
// registered nothing happens, as onRefresh is used for reloads only.
void GenericHome::loadTabDataIfNeeded(int position) {
    const int index = controllerTabNumber(position);
    if (const auto business = registeredBusinessHome())
        platform::async::fireAndForget(business->loadTabDataIfNeeded(index), this);
    else if (const auto customer = registeredCustomerHome())
        platform::async::fireAndForget(customer->loadTabDataIfNeeded(index), this);
}

// Every path returns false, so the result does not tell whether the app closes; that is done here.
// The first tab, or a home without a handler, does nothing at all.
QCoro::Task<bool> GenericHome::handleBackPress() {
    const int index = config_.currentTabIndex ? config_.currentTabIndex->get() : 0;
    const QPointer<BackButtonHandler> handler = config_.backButtonHandler;
    if (index == 0 || !handler)
        co_return false;
    const QPointer<GenericHome> self(this);
    auto asking = handler->handleBackButton(this);
    const bool mayClose = co_await std::move(asking);
    // The home may have been destroyed while the handler was waiting for its answer, so its window
    // is looked up only through the guarded pointer.
    if (mayClose && self) {
        // The app ends with its one window.
        if (QWidget* top = self->window())
            top->close();
    }
    co_return false;
}

void GenericHome::afterFirstFrame() {
    // From now on setConfig registers the shortcuts itself.
    firstFrameDone_ = true;
    registerShortcuts();
    loadTabDataIfNeeded(current_);
}

// --- Shortcuts --------------------------------------------------------------------------------

void GenericHome::selectNextRow() {
    const int count = tabCount_ == 0 ? 0 : tabAt(current_).itemCount();
    if (count == 0)
        return;
    const bool has = selectedRows.contains(current_);
    const int selected = has ? selectedRows.get().value(current_) : -1;
    // Starts at the top when nothing is selected and wraps after the last row: with 3 rows, 0 goes
    // to 1 and 2 goes to 0. A selection left beyond a list that has shrunk also goes to 0.
    const int next = (!has || selected >= count - 1) ? 0 : selected + 1;
    selectedRows.insert(current_, next);
    page(current_)->list()->ensureRowVisible(next);
}

void GenericHome::selectPreviousRow() {
    const int count = tabCount_ == 0 ? 0 : tabAt(current_).itemCount();
    if (count == 0)
        return;
    const bool has = selectedRows.contains(current_);
    const int selected = has ? selectedRows.get().value(current_) : -1;
    // Starts at the bottom and wraps before the first row. The min handles a list that has shrunk:
    // with row 7 selected and 4 rows left, min(6, 3) selects row 3, the last one.
    const int previous = (!has || selected <= 0) ? count - 1 : std::min(selected - 1, count - 1);
    selectedRows.insert(current_, previous);
    page(current_)->list()->ensureRowVisible(previous);
}

void GenericHome::openSelectedRow() {
    if (tabCount_ == 0 || !selectedRows.contains(current_))
        return;
    // A copy, because opening a row may lead to new descriptions replacing the page's tab during
    // the call.
    const HomeTab tab = tabAt(current_);
    const int selected = selectedRows.get().value(current_);
    // The selection is kept by index and the list may have become shorter since, so a stale index
    // opens nothing.
    if (selected < tab.itemCount())
        tab.openRow(selected);
}

// Registers the current tab's actions with the shared shortcut helper. It starts from the active
// config and lays this tab's values over it, and it must run again after each change of tab or
// description.
void GenericHome::registerShortcuts() {
    if (tabCount_ == 0)
        return;
    const HomeTab& tab = tabAt(current_);
    HomeTabPage* current = page(current_);
    // The helper is shared and holds these callbacks beyond this call, so they reach the home
    // through a guarded pointer and do nothing once it is gone.
    const QPointer<GenericHome> self(this);
    WebShortcutConfig::Changes changes;
    changes.isSelectableTable = true;
    changes.isListPage = true;
    changes.onRefresh = [self] {
        if (self)
            platform::async::fireAndForget(self->refreshCurrentTab(), self.data());
    };
    changes.onNextRow = [self] {
        if (self)
            self->selectNextRow();
    };
    changes.onPreviousRow = [self] {
        if (self)
            self->selectPreviousRow();
    };
    changes.activeScrollController = current->list()->scrollArea();
    changes.searchFocusNode = current->searchFocusTarget();
    // Read once, so the config carries the loading state at the time of registration.
    changes.isLoadingMore = tab.isLoadingMore && tab.isLoadingMore->get();
    auto& helper = WebShortcutHelper::instance();
    WebShortcutConfig config = helper.activeOrDefault().copyWith(changes);
    // The actions that only some tabs have are set outright, so a tab without them never
    // keeps those of the tab shown before.
    config.onAdd = tab.onAdd;
    // A label given without an add action is dropped, so label and action appear together.
    config.addLabel = tab.onAdd ? tab.addButtonLabel.value_or(QString()) : QString();
    config.onLoadMore = tab.onLoadMore;
    config.onOpenSelectedRow = nullptr;
    if (tab.hasRowTap()) {
        config.onOpenSelectedRow = [self] {
            if (self)
                self->openSelectedRow();
        };
    }
    config.onOpenFilterPanel = nullptr;
    if (tab.hasFilterSheet()) {
        config.onOpenFilterPanel = [self] {
            if (self)
                self->isFilterPanelOpen.set(!self->isFilterPanelOpen.get());
        };
    }
    config.onOpenDateFilter = nullptr;
    if (tab.showDatePicker) {
        // The callback shares ownership of the key, so the key exists as long as the registered
        // config does, whatever becomes of the page.
        const std::shared_ptr<PresetMenuKey> key = current->dateMenuKey();
        config.onOpenDateFilter = [key] { key->openMenu(); };
    }
    helper.registerConfig(this, config);
}

// --- Floating add button ----------------------------------------------------------------------

void GenericHome::updateFloatingButton() {
    const bool shown = tabCount_ > 0 && tabAt(current_).showsFloatingAdd();
    floatingAdd_->setVisible(shown);
    if (shown) {
        placeFloatingButton();
        // Siblings made later or raised could cover the button, so it is brought to the front each
        // time it is shown.
        floatingAdd_->raise();
    }
}

void GenericHome::placeFloatingButton() {
    // Keeps 16 pixels from the right edge: in a home 400 wide the 56 pixel button starts at x =
    // 400 - 56 - 16 = 328.
    floatingAdd_->move(width() - floatingAdd_->width() - 16,
                       height() - floatingAdd_->height() - floatingButtonLift);
}

void GenericHome::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Also done while the button is hidden, which costs nothing visible.
    placeFloatingButton();
}

bool GenericHome::eventFilter(QObject* watched, QEvent* event) {
    // A double click on the title area refreshes the current tab just as F5 does; returning true
    // ends the event here, and other events pass on unchanged.
    if (watched == titleArea_ && event->type() == QEvent::MouseButtonDblClick) {
        platform::async::fireAndForget(refreshCurrentTab(), this);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace corvane
