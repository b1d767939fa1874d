// One page of GenericHome: the tab's search row (search field, date-preset menu, filter button)
// with the page's refresh button and the tab's add button (its add action, labelled, on every
// tab that has one and no floating add button), the tab's header views, and its paged card list
// with the skeleton, spinner and empty states. The page follows the tab's observables itself; the
// home hands it a newer description of the same tab on every rebuild (setTab) and the reload to run
// for the refresh button (and F5, through the home).
#pragma once

#include "corvane/widget/screen/generic_home/home_tab.h"
#include "platform/state/subscription.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <vector>

class QToolButton;
class QVBoxLayout;

namespace platform::ui {
class RxRebuilder;
}

namespace corvane {

class GenericSearchFilterRow;
class NormalButton;
class PagedListView;
class PresetMenuKey;
class ScrollToLoadSpinner;
class SmoothScrollWrapper;

class HomeTabPage final : public QWidget {
    Q_OBJECT
public:
    static constexpr int headerGap = 8;
    static constexpr int wheelGlideMinMs = 250;

    using Reload = std::function<QCoro::Task<>()>;

    HomeTabPage(HomeTab tab, Reload reload, QWidget* parent = nullptr);
    ~HomeTabPage() override;

    // A newer description of the same tab.
    void setTab(HomeTab tab);
    [[nodiscard]] const HomeTab& tab() const { return tab_; }

    // The desktop pull-to-refresh: the refresh button is busy from here until the reload ends.
    QCoro::Task<> runRefresh();
    [[nodiscard]] bool isRefreshing() const { return refreshing_ > 0; }

    // What the list shows now: "skeleton", "spinner", "empty" or "rows".
    [[nodiscard]] QString listState() const { return listState_; }
    // The empty state's text now (empty when the list is not empty).
    [[nodiscard]] QString emptyText() const;

    // Opens the tab's filter sheet ("Filter " and the tab's title).
    void openFilterSheet();

    [[nodiscard]] PagedListView* list() const { return list_; }
    [[nodiscard]] GenericSearchFilterRow* searchRow() const;
    [[nodiscard]] QToolButton* refreshButton() const { return refresh_; }
    // The labelled add button of the search row; hidden on a tab without an add action and on
    // a tab that has the floating add button.
    [[nodiscard]] NormalButton* addButton() const { return add_; }
    [[nodiscard]] SmoothScrollWrapper* scroller() const;
    [[nodiscard]] const std::shared_ptr<PresetMenuKey>& dateMenuKey() const { return dateMenuKey_; }
    // The search field's editor, the target of the search-focus shortcut.
    [[nodiscard]] QWidget* searchFocusTarget() const;

private:
    void bindTab(const HomeTab& previous, bool first);
    void buildSearchRow();
    [[nodiscard]] QWidget* makeSearchRow();
    void buildHeaderViews();
    void bindScroller();
    void onItemsChanged(const platform::state::RxListChange& change);
    void updateListState();
    void updateRefreshLook();
    void updateAddButton();

    HomeTab tab_;
    Reload reload_;
    std::shared_ptr<PresetMenuKey> dateMenuKey_;
    PagedListView* list_ = nullptr;
    QWidget* header_ = nullptr;
    QVBoxLayout* headerViews_ = nullptr;
    QPointer<platform::ui::RxRebuilder> searchRow_;
    QToolButton* refresh_ = nullptr;
    NormalButton* add_ = nullptr;
    ScrollToLoadSpinner* refreshSpinner_ = nullptr;
    QString listState_;
    int refreshing_ = 0;
    // The filter selections the search row watches (kept alive while watched).
    std::vector<std::shared_ptr<platform::state::RxList<QString>>> watchedSelections_;
    std::vector<platform::state::Subscription> listWatches_;
};

} // namespace corvane
