// The description of one tab of the tabbed home (GenericHome): its label and icon, the
// observable rows and loading flags it shows, how one row is drawn, its search, date-filter
// and filter-sheet hooks, paging, the views above its list and its add and open-row actions.
//
// A plain record of references, rebuilt by the home screens on every build. It owns nothing:
// the observables are the home controller's (shared handles that may alias members of a
// controller held by std::shared_ptr), the callbacks close over that controller or screen and
// the scroll position is the home screen's. GenericHome reads a tab through HomeTab, which
// erases the row type, so the home itself is no template.
#pragma once

#include "corvane/widget/generic_filter_tab.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace corvane {

class HomeScrollPosition;

// The skeleton cards shown while the home's first load runs (GenericSkeletonLoader's shape).
struct HomeSkeletonSpec {
    bool showHeader = false;
    int itemCount = 3;
};

template <class T>
struct GarageHomeTabConfig {
    template <class V>
    using Handle = std::shared_ptr<platform::state::Rx<V>>;

    // Required fields first; the defaults of the optional ones are those of a tab with only
    // the required fields given.
    QString title;
    Handle<QString> searchQuery;
    std::function<void(const QString&)> onSearchChanged;
    Handle<QString> selectedPresetLabel;
    Handle<std::optional<QDate>> filterStartDate;
    Handle<std::optional<QDate>> filterEndDate;
    std::function<void(const QString&)> onPresetSelected;
    std::function<void(const QDate&, const QDate&)> onCustomRangeSelected;
    std::function<void()> onClearDateFilter;
    std::shared_ptr<platform::state::RxList<T>> items;
    Handle<bool> isLoading;
    Handle<bool> isLoadingMore;
    QString emptyMessage;
    QString searchEmptyMessage;
    // Draws one row: (parent, index, row).
    std::function<QWidget*(QWidget*, int, const T&)> cardBuilder;
    std::function<void()> onLoadMore;
    std::shared_ptr<HomeScrollPosition> scrollPosition;
    HomeSkeletonSpec skeletonLoader;
    // Builds the views between the search row and the list (the page owns what it gets).
    std::function<QList<QWidget*>(QWidget*)> headerWidgets;
    Handle<bool> isInitialLoading;
    // False: the tab shows no search field (a list that cannot be searched).
    bool showSearch = true;
    bool showDatePicker = true;
    std::optional<QList<GenericFilterTab>> filterTabs;
    // Used instead of filterTabs when given.
    std::function<QList<GenericFilterTab>()> getFilterTabs;
    // The tab's own "a filter is active" flag; read instead of the home's test when given.
    std::function<Handle<bool>()> isFilterActiveCustom;
    std::function<void()> onFilterApply;
    std::function<void()> onFilterReset;
    QString icon; // a Material icon name
    std::function<void(const T&)> onRowTap;
    std::function<void()> onAdd;
    std::optional<QString> addButtonLabel;
    // The number the home controller knows this tab by (its reload and first load); the tab's
    // position when absent. A home that leaves a tab out keeps the others' numbers.
    std::optional<int> controllerTabNumber;

    // A list that is neither searched nor dated: no search field or date menu, and the required
    // search and date values are fresh ones whose callbacks do nothing.
    void withoutSearchOrDates() {
        searchQuery = std::make_shared<platform::state::Rx<QString>>();
        onSearchChanged = [](const QString&) {};
        selectedPresetLabel = std::make_shared<platform::state::Rx<QString>>();
        filterStartDate = std::make_shared<platform::state::Rx<std::optional<QDate>>>();
        filterEndDate = std::make_shared<platform::state::Rx<std::optional<QDate>>>();
        onPresetSelected = [](const QString&) {};
        onCustomRangeSelected = [](const QDate&, const QDate&) {};
        onClearDateFilter = [] {};
        showSearch = false;
        showDatePicker = false;
    }
};

} // namespace corvane
