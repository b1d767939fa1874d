// One tab of GenericHome with its row type erased: the fields of a GarageHomeTabConfig<T>
// that do not depend on T, and functions over its rows. Built implicitly from any config, so
// a home hands GenericHome a QList<HomeTab> made of descriptions of different row types.
#pragma once

#include "corvane/widget/date_filter_binding.h"
#include "corvane/widget/screen/generic_home/garage_home_tab_config.h"
#include "platform/state/rx_list_change.h"
#include "platform/state/subscription.h"

#include <stdexcept>

namespace corvane {

class HomeTab final {
public:
    template <class V>
    using Handle = std::shared_ptr<platform::state::Rx<V>>;

    HomeTab() = default;
    template <class T>
    HomeTab(GarageHomeTabConfig<T> config); // NOLINT: implicit by design

    QString title;
    QString icon;
    Handle<QString> searchQuery;
    std::function<void(const QString&)> onSearchChanged;
    Handle<QString> selectedPresetLabel;
    Handle<std::optional<QDate>> filterStartDate;
    Handle<std::optional<QDate>> filterEndDate;
    std::function<void(const QString&)> onPresetSelected;
    std::function<void(const QDate&, const QDate&)> onCustomRangeSelected;
    std::function<void()> onClearDateFilter;
    Handle<bool> isLoading;
    Handle<bool> isLoadingMore;
    Handle<bool> isInitialLoading;
    QString emptyMessage;
    QString searchEmptyMessage;
    std::function<void()> onLoadMore;
    std::shared_ptr<HomeScrollPosition> scrollPosition;
    HomeSkeletonSpec skeletonLoader;
    std::function<QList<QWidget*>(QWidget*)> headerWidgets;
    bool showSearch = true;
    bool showDatePicker = true;
    std::optional<QList<GenericFilterTab>> filterTabs;
    std::function<QList<GenericFilterTab>()> getFilterTabs;
    std::function<Handle<bool>()> isFilterActiveCustom;
    std::function<void()> onFilterApply;
    std::function<void()> onFilterReset;
    std::function<void()> onAdd;
    std::optional<QString> addButtonLabel;
    // The home controller's number of the tab; the position when absent.
    std::optional<int> controllerTabNumber;

    // --- The rows ---------------------------------------------------------------------------

    [[nodiscard]] int itemCount() const { return itemCount_ ? itemCount_() : 0; }
    // The card of row `index` (null when the tab draws no rows).
    [[nodiscard]] QWidget* buildCard(QWidget* parent, int index) const {
        return buildCard_ ? buildCard_(parent, index) : nullptr;
    }
    // Row changes as the list announces them (see RxListChange).
    [[nodiscard]] platform::state::Subscription
    listenItems(std::function<void(const platform::state::RxListChange&)> callback) const {
        return listenItems_ ? listenItems_(std::move(callback)) : platform::state::Subscription{};
    }
    // The list behind the rows; tabs over the same list compare equal here.
    [[nodiscard]] const void* itemsIdentity() const { return itemsIdentity_; }
    [[nodiscard]] bool hasRowTap() const { return static_cast<bool>(openRow_); }
    // Runs onRowTap for row `index`; nothing without onRowTap or for a row out of range.
    void openRow(int index) const {
        if (openRow_ && index >= 0 && index < itemCount())
            openRow_(index);
    }

    // --- What the home derives --------------------------------------------------------------

    // The tab has a filter sheet (filterTabs or getFilterTabs).
    [[nodiscard]] bool hasFilterSheet() const { return filterTabs.has_value() || getFilterTabs; }
    // The filter sheet's sections: getFilterTabs() when given, else filterTabs.
    [[nodiscard]] QList<GenericFilterTab> sheetTabs() const;
    // Whether a filter is active: the custom flag when given; else a date range or preset;
    // else a selection in filterTabs; else a selection in getFilterTabs().
    [[nodiscard]] bool isFilterActive() const;
    // A search text is active.
    [[nodiscard]] bool isSearching() const { return searchQuery && !searchQuery->get().isEmpty(); }
    // The tab has a search row: a search field, the date menu or a filter sheet.
    [[nodiscard]] bool hasSearchRow() const {
        return showSearch || showDatePicker || hasFilterSheet();
    }
    // The date filter as the search row and the filter sheet take it.
    [[nodiscard]] DateFilterBinding dateBinding() const;
    // Whether the tab has the floating add button: onAdd and "inquiry" in the lower-case title.
    [[nodiscard]] bool showsFloatingAdd() const;

private:
    std::function<int()> itemCount_;
    std::function<QWidget*(QWidget*, int)> buildCard_;
    std::function<platform::state::Subscription(
        std::function<void(const platform::state::RxListChange&)>)>
        listenItems_;
    std::function<void(int)> openRow_;
    const void* itemsIdentity_ = nullptr;
};

template <class T>
HomeTab::HomeTab(GarageHomeTabConfig<T> c)
    : title(std::move(c.title))
    , icon(std::move(c.icon))
    , searchQuery(std::move(c.searchQuery))
    , onSearchChanged(std::move(c.onSearchChanged))
    , selectedPresetLabel(std::move(c.selectedPresetLabel))
    , filterStartDate(std::move(c.filterStartDate))
    , filterEndDate(std::move(c.filterEndDate))
    , onPresetSelected(std::move(c.onPresetSelected))
    , onCustomRangeSelected(std::move(c.onCustomRangeSelected))
    , onClearDateFilter(std::move(c.onClearDateFilter))
    , isLoading(std::move(c.isLoading))
    , isLoadingMore(std::move(c.isLoadingMore))
    , isInitialLoading(std::move(c.isInitialLoading))
    , emptyMessage(std::move(c.emptyMessage))
    , searchEmptyMessage(std::move(c.searchEmptyMessage))
    , onLoadMore(std::move(c.onLoadMore))
    , scrollPosition(std::move(c.scrollPosition))
    , skeletonLoader(c.skeletonLoader)
    , headerWidgets(std::move(c.headerWidgets))
    , showSearch(c.showSearch)
    , showDatePicker(c.showDatePicker)
    , filterTabs(std::move(c.filterTabs))
    , getFilterTabs(std::move(c.getFilterTabs))
    , isFilterActiveCustom(std::move(c.isFilterActiveCustom))
    , onFilterApply(std::move(c.onFilterApply))
    , onFilterReset(std::move(c.onFilterReset))
    , onAdd(std::move(c.onAdd))
    , addButtonLabel(std::move(c.addButtonLabel))
    , controllerTabNumber(c.controllerTabNumber) {
    const std::shared_ptr<platform::state::RxList<T>> items = std::move(c.items);
    if (!items)
        throw std::invalid_argument("A home tab needs its items");
    itemsIdentity_ = items.get();
    itemCount_ = [items] { return static_cast<int>(items->size()); };
    if (c.cardBuilder) {
        buildCard_ = [items, builder = std::move(c.cardBuilder)](QWidget* parent,
                                                                 int index) -> QWidget* {
            if (index < 0 || index >= items->size())
                return nullptr;
            return builder(parent, index, items->at(index));
        };
    }
    listenItems_ = [items](std::function<void(const platform::state::RxListChange&)> cb) {
        return items->listenChanges(std::move(cb));
    };
    if (c.onRowTap) {
        openRow_ = [items, tap = std::move(c.onRowTap)](int index) {
            if (index >= 0 && index < items->size())
                tap(items->at(index));
        };
    }
}

} // namespace corvane
