// The tabbed work-list home of every role: the top bar (title or the owner's branch block,
// leading icon, bell), a chip row over one page per tab (HomeTabPage), the floating add button
// of an inquiry tab and the current tab's keyboard shortcuts. It holds no business data: the
// descriptions refer to the home controller's observables, and reloads and first-visit loads go
// to the registered home controller (GarageEmpHomeController, else GenericUserHomeController)
// by tab index.
//
// Desktop forms: the pull-to-refresh is each page's refresh button and F5 (busy until the
// reload ends); the swipe between pages is Ctrl+Tab / Ctrl+Shift+Tab; Ctrl+N runs the current
// tab's add action, which its page also shows as a button. Pages switch at once, so
// a tab change runs its steps without waiting for an animation.
#pragma once

#include "corvane/models/entity/get_branch_list_branchs.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/screen/generic_home/generic_home_config.h"
#include "platform/state/rx.h"
#include "platform/state/rx_map.h"
#include "platform/state/subscription.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QAbstractButton;
class QStackedWidget;

namespace platform::ui {
class RxRebuilder;
}

namespace corvane {

class BranchProfileController;
class HomeChipTabBar;
class HomeTabPage;

class GenericHome final : public QWidget {
    Q_OBJECT
public:
    static constexpr int topBarHeight = 56;
    static constexpr int floatingButtonLift = 80;
    [[nodiscard]] static QColor brandColor() { return ThemeColors::accent(); }
    static constexpr QColor floatingButtonColor = detail::argb(Shades::brand600);

    explicit GenericHome(GenericHomeConfig config, QWidget* parent = nullptr);
    ~GenericHome() override;

    // A newer configuration from the caller's rebuild: the descriptions of the same tabs (a
    // different number of tabs keeps the count fixed at creation).
    void setConfig(GenericHomeConfig config);
    [[nodiscard]] const GenericHomeConfig& config() const { return config_; }

    // --- Operations of the shells and homes ---------------------------------------------

    // Moves to tab `index` when it is in range; nothing otherwise.
    void changeTab(int index);
    // Glides the current tab's list to its top in 500 ms (ease-in-out).
    void scrollToTop();
    // Reloads the current tab, through its refresh button when that is on screen; ends when
    // the reload has finished.
    QCoro::Task<> refreshCurrentTab();
    [[nodiscard]] int activeTabIndex() const { return current_; }
    // A back press that the route refused: off the first tab the shell's policy decides and
    // the app closes when it answers true. Always answers false (the route never closes).
    QCoro::Task<bool> handleBackPress();

    // The reload of the tab at `position`: the business home controller, else the customer's,
    // else onRefresh (also when the controller's reload throws). The controllers are given the
    // tab's controller number (its position unless the description names another).
    QCoro::Task<> reloadTab(int position);
    // The first-visit load of the tab at `position` through the registered home controller.
    void loadTabDataIfNeeded(int position);
    // The number the home controller knows the tab at `position` by.
    [[nodiscard]] int controllerTabNumber(int position) const;

    // --- State --------------------------------------------------------------------------

    // The keyboard-selected row of each tab (absent: none).
    platform::state::RxMap<int, int> selectedRows;
    platform::state::Rx<bool> isFilterPanelOpen{false};
    [[nodiscard]] int tabCount() const { return tabCount_; }
    [[nodiscard]] HomeTabPage* page(int index) const;
    [[nodiscard]] HomeChipTabBar* chipBar() const { return chipBar_; }
    // Null while not shown.
    [[nodiscard]] QAbstractButton* floatingAddButton() const;
    [[nodiscard]] const std::shared_ptr<BranchProfileController>& branchController() const {
        return branchController_;
    }
    // The branch block's current widget (a BranchAppbarDropdown or a HomeBranchBlock).
    [[nodiscard]] QWidget* branchBlock() const;

    // The shortcut actions for the current tab (those the registry gets).
    void selectNextRow();
    void selectPreviousRow();
    void openSelectedRow();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] const HomeTab& tabAt(int index) const;
    QWidget* buildTopBar();
    QWidget* buildBranchBlock();
    void startBranches();
    void selectStartBranch();
    QCoro::Task<> fetchBranchesThenSelect();
    void setIndex(int index);
    void onTabChanged(int previous);
    void onRequestedTab(int requested);
    void registerShortcuts();
    void updateFloatingButton();
    void placeFloatingButton();
    void afterFirstFrame();

    GenericHomeConfig config_;
    int tabCount_ = 0;
    int current_ = 0;
    HomeChipTabBar* chipBar_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QAbstractButton* floatingAdd_ = nullptr;
    QPointer<platform::ui::RxRebuilder> branchBlock_;
    std::shared_ptr<BranchProfileController> branchController_;
    QWidget* titleArea_ = nullptr;
    bool firstFrameDone_ = false;
    platform::state::Subscription requestWatch_;
    platform::state::Subscription branchLoadWatch_;
    bool branchStartPending_ = false;
};

} // namespace corvane
