// The salesman's list of businesses: the app bar (title, no back button, a refresh button for
// the shown tab), the search box, the segmented tab bar and one paged list of business cards
// per tab, and "Add Garage" / "Add Lead" at the bottom. It keeps only view state (the current
// tab, the search pause, the load-more gate); the records, their loading flags, the search on
// the server, paging and navigation are the caller's.
//
// Typing filters every tab's records at once through the caller's filter; the caller's search
// runs 500 ms after the last keystroke (the clock's time) when the query is still the same.
// Changing tab, showing the list, and coming back to it from a pushed page clear the search;
// when no tab has any record, the caller's search is then asked for "" so that it reloads.
#pragma once

#include "corvane/widget/screen/sales/sales_garage_tab.h"
#include "platform/state/rx.h"
#include "platform/state/subscription.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <vector>

class QAbstractButton;
class QStackedWidget;
class QToolButton;

namespace platform::nav {
class Navigator;
class PageReturnWatcher;
} // namespace platform::nav

namespace corvane {

class CustomSearchField;
class CustomSegmentedTabBar;
class PagedListView;

class GenericSalesGarageList final : public QWidget {
    Q_OBJECT
public:
    static constexpr int searchPauseMs = 500;

    template <class T>
    struct Inputs {
        QString title{};
        QList<SalesGarageTabConfig<T>> tabs{};
        // The search text; the caller's own search state shares it.
        std::shared_ptr<platform::state::Rx<QString>> searchText{};
        std::function<bool(const T&, const QString&)> searchFilter{};
        // After the typing pause: the caller searches on the server.
        std::function<void(const QString&)> onSearchChanged{};
        std::function<QCoro::Task<>(int)> onRefresh{};
        std::function<void(int)> onLoadMore{};
        std::function<QCoro::Task<>(T, int)> onCardTap{};
        // The business card of a record, given the tap to run for it; the caller's card takes
        // its own value getters and call/WhatsApp handlers.
        std::function<QWidget*(QWidget* parent, const T& record, std::function<void()> onTap)>
            cardBuilder{};
        std::function<void()> onAddGarage{};
        std::function<void()> onAddLead{};
        // The navigator whose current page tells when the list is shown again; null: the
        // app's current navigator.
        platform::nav::Navigator* navigator = nullptr;
    };

    template <class T>
    explicit GenericSalesGarageList(const Inputs<T>& inputs, QWidget* parent = nullptr)
        : GenericSalesGarageList(erase(inputs), parent) {}
    ~GenericSalesGarageList() override;

    [[nodiscard]] int currentTab() const { return currentTab_.get(); }
    [[nodiscard]] int tabCount() const { return static_cast<int>(tabs_.size()); }
    // The records of tab `index` shown now (indices into the tab's records).
    [[nodiscard]] QList<int> shownRows(int index) const;
    [[nodiscard]] PagedListView* page(int index) const;
    [[nodiscard]] CustomSearchField* searchField() const { return search_; }
    [[nodiscard]] CustomSegmentedTabBar* tabBar() const { return tabBar_; }
    [[nodiscard]] QToolButton* refreshButton() const { return refresh_; }
    [[nodiscard]] QAbstractButton* addGarageButton() const { return addGarage_; }
    [[nodiscard]] QAbstractButton* addLeadButton() const { return addLead_; }

    // Shows tab `index` (as a click on its segment does).
    void selectTab(int index);
    // Runs the shown tab's refresh.
    void refreshCurrent();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Erased {
        QString title;
        std::vector<SalesGarageTab> tabs;
        std::shared_ptr<platform::state::Rx<QString>> searchText;
        std::function<void(const QString&)> onSearchChanged;
        std::function<QCoro::Task<>(int)> onRefresh;
        std::function<void(int)> onLoadMore;
        std::function<void()> onAddGarage;
        std::function<void()> onAddLead;
        platform::nav::Navigator* navigator = nullptr;
    };
    struct Page {
        PagedListView* body = nullptr;
        QList<int> shown;
        // The records `shown` was made from, and what changed in them since: one page
        // appended after them (its first row), or anything else.
        int records = 0;
        int appendedFrom = -1;
        bool changedOtherwise = false;
    };

    template <class T>
    static Erased erase(const Inputs<T>& inputs) {
        Erased erased;
        erased.title = inputs.title;
        typename SalesGarageTab::Functions<T> functions{inputs.searchFilter, inputs.onCardTap,
                                                        inputs.cardBuilder};
        for (const SalesGarageTabConfig<T>& tab : inputs.tabs)
            erased.tabs.emplace_back(tab, functions);
        erased.searchText = inputs.searchText;
        erased.onSearchChanged = inputs.onSearchChanged;
        erased.onRefresh = inputs.onRefresh;
        erased.onLoadMore = inputs.onLoadMore;
        erased.onAddGarage = inputs.onAddGarage;
        erased.onAddLead = inputs.onAddLead;
        erased.navigator = inputs.navigator;
        return erased;
    }

    GenericSalesGarageList(Erased erased, QWidget* parent);

    void onSearchChanged(const QString& query);
    void clearSearch();
    void filterPage(int index);
    void notePageChange(int index, const platform::state::RxListChange& change);
    void applyPageChanges(int index);
    void onRouteCurrent(bool current);
    [[nodiscard]] QWidget* buildTabContent(int index);
    [[nodiscard]] QWidget* buildSegmentedTabs();
    [[nodiscard]] QWidget* buildFloatingActionButtons();

    std::vector<SalesGarageTab> tabs_;
    std::shared_ptr<platform::state::Rx<QString>> searchText_;
    std::function<void(const QString&)> onSearchChanged_;
    std::function<QCoro::Task<>(int)> onRefresh_;
    std::function<void(int)> onLoadMore_;
    std::function<void()> onAddGarage_;
    std::function<void()> onAddLead_;
    platform::state::Rx<int> currentTab_{0};
    std::vector<Page> pages_;
    CustomSearchField* search_ = nullptr;
    CustomSegmentedTabBar* tabBar_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    QToolButton* refresh_ = nullptr;
    QAbstractButton* addGarage_ = nullptr;
    QAbstractButton* addLead_ = nullptr;
    platform::nav::PageReturnWatcher* routeWatcher_ = nullptr;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
