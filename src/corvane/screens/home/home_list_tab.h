// One work-list tab of the business homes (inquiry, reminder, order, appointment, salesmen
// access), described once as data: its label and icon, the home controller's paged list with
// its next page and search, the date bar's range (or none), the empty texts, the filter sheet
// (sections, apply, reset), the card and the optional views above the list and add button.
// homeListTabConfig turns a description into the GenericHome's tab, so every tab reads its
// rows, flags, search and dates the same way and the tabs keep only what is theirs: the card,
// the card's actions and the filter sections.
#pragma once

#include "corvane/api/paged_list.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/controllers/home_date_filters.h"
#include "corvane/widget/generic_filter_tab.h"
#include "corvane/widget/screen/generic_home/garage_home_tab_config.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace corvane {

class HomeScrollPosition;

template <class T>
struct HomeListTab {
    using Home = GarageEmpHomeController;

    QString title;
    // A Material icon name.
    QString icon;
    // The rows: a paged list of the home controller and how its next page is asked for.
    PagedList<T> Home::*list = nullptr;
    QCoro::Task<> (Home::*loadMore)() = nullptr;
    // The search text shown in the search row and what typing in it does.
    platform::state::Rx<QString> Home::*search = nullptr;
    std::function<void(const QString&)> onSearch;
    // The date bar's range; none: the tab shows no date menu and keeps no range.
    std::optional<HomeDateTab> dates;
    // The date operations swallow their failures (the shop employee's reminders).
    bool quietDateFailures = false;
    QString emptyMessage;
    QString searchEmptyMessage;
    // Skeleton cards while the home's first load runs.
    int skeletonRows = 3;
    // The filter sheet's sections; read once with the description (`filtersOnOpen` false) or
    // each time the sheet opens.
    std::function<QList<GenericFilterTab>()> filters;
    bool filtersOnOpen = true;
    std::function<void()> onFilterApply;
    std::function<void()> onFilterReset;
    // Draws one row: (parent, index, row).
    std::function<QWidget*(QWidget*, int, const T&)> card;
    // Views between the search row and the list (the page owns what it gets).
    std::function<QList<QWidget*>(QWidget*)> headerWidgets;
    std::function<void()> onAdd;
    std::optional<QString> addButtonLabel;
};

// The "Status Type" section of a tab's filter sheet: "All" and `options`, the home's selection
// list and the counts the overview gives (none while it has none).
struct HomeStatusFilter {
    QStringList options;
    platform::state::RxList<QString> GarageEmpHomeController::*selected = nullptr;
    std::optional<QMap<QString, int>> counts;
};

namespace hometabs {

// The date bar's members of the home controller for one tab.
struct DateMembers {
    platform::state::Rx<QString> GarageEmpHomeController::*presetLabel;
    platform::state::Rx<std::optional<QDate>> GarageEmpHomeController::*start;
    platform::state::Rx<std::optional<QDate>> GarageEmpHomeController::*end;
};
[[nodiscard]] DateMembers dateMembersOf(HomeDateTab tab);

// Runs a date operation of the home in the background, swallowing its failure when `quiet`.
void runDateOperation(QCoro::Task<> operation, bool quiet);

// The shown range of `tab` as the list fetch sends it (none unless both ends are set).
[[nodiscard]] HomeListFetch shownRange(const GarageEmpHomeController& home, HomeDateTab tab);

} // namespace hometabs

// The section described by `filter`, editing the home's selection in place.
[[nodiscard]] GenericFilterTab
homeStatusFilterSection(const std::shared_ptr<GarageEmpHomeController>& home,
                        const HomeStatusFilter& filter);

// The GenericHome tab of `tab`: every observable is a handle that keeps `home` alive.
template <class T>
[[nodiscard]] GarageHomeTabConfig<T>
homeListTabConfig(const std::shared_ptr<GarageEmpHomeController>& home, const HomeListTab<T>& tab,
                  std::shared_ptr<HomeScrollPosition> scrollPosition) {
    using platform::state::Rx;
    using platform::state::RxList;
    const auto alias = [&home](auto& member) {
        using Member = std::remove_reference_t<decltype(member)>;
        return std::shared_ptr<Member>(home, &member);
    };
    GarageHomeTabConfig<T> c;
    c.title = tab.title;
    c.icon = tab.icon;
    PagedList<T>& list = (*home).*(tab.list);
    c.items = alias(list.items);
    c.isLoading = alias(home->isLoading);
    c.isLoadingMore = alias(list.loadingMore);
    c.isInitialLoading = alias(home->isInitialLoading);
    c.searchQuery = alias((*home).*(tab.search));
    c.onSearchChanged = tab.onSearch;
    if (tab.dates) {
        const HomeDateTab dates = *tab.dates;
        const hometabs::DateMembers members = hometabs::dateMembersOf(dates);
        const bool quiet = tab.quietDateFailures;
        c.selectedPresetLabel = alias((*home).*(members.presetLabel));
        c.filterStartDate = alias((*home).*(members.start));
        c.filterEndDate = alias((*home).*(members.end));
        c.onPresetSelected = [home, dates, quiet](const QString& label) {
            hometabs::runDateOperation(home->handlePresetSelection(dates, label), quiet);
        };
        c.onCustomRangeSelected = [home, dates, quiet](const QDate& start, const QDate& end) {
            home->setCustomDateRange(dates, start.startOfDay(), end.startOfDay());
            hometabs::runDateOperation(home->applyDateFilter(dates), quiet);
        };
        c.onClearDateFilter = [home, dates, quiet] {
            hometabs::runDateOperation(home->clearDateFilter(dates), quiet);
        };
    } else {
        // No dates: the date menu is hidden and its observables are never set.
        c.showDatePicker = false;
        c.selectedPresetLabel = std::make_shared<Rx<QString>>();
        c.filterStartDate = std::make_shared<Rx<std::optional<QDate>>>();
        c.filterEndDate = std::make_shared<Rx<std::optional<QDate>>>();
        c.onPresetSelected = [](const QString&) {};
        c.onCustomRangeSelected = [](const QDate&, const QDate&) {};
        c.onClearDateFilter = [] {};
    }
    c.emptyMessage = tab.emptyMessage;
    c.searchEmptyMessage = tab.searchEmptyMessage;
    c.cardBuilder = tab.card;
    const auto loadMore = tab.loadMore;
    c.onLoadMore = [home, loadMore] { platform::async::fireAndForget(((*home).*loadMore)()); };
    c.scrollPosition = std::move(scrollPosition);
    c.skeletonLoader = {.itemCount = tab.skeletonRows};
    c.headerWidgets = tab.headerWidgets;
    if (tab.filters) {
        if (tab.filtersOnOpen)
            c.getFilterTabs = tab.filters;
        else
            c.filterTabs = tab.filters();
    }
    c.onFilterApply = tab.onFilterApply;
    c.onFilterReset = tab.onFilterReset;
    c.onAdd = tab.onAdd;
    c.addButtonLabel = tab.addButtonLabel;
    return c;
}

} // namespace corvane
