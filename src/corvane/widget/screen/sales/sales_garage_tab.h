// One tab of GenericSalesGarageList with its record type erased: the title, the loading flag
// and the empty message, and functions over the records (count, search match, card, tap), so
// the list itself is not a template.
#pragma once

#include "corvane/widget/screen/sales/sales_garage_tab_config.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/rx_list_change.h"
#include "platform/state/subscription.h"

#include <qcoro/qcorotask.h>

#include <QWidget>

#include <functional>
#include <stdexcept>

namespace corvane {

class SalesGarageTab final {
public:
    template <class T>
    struct Functions {
        // Whether a record is kept while `query` is typed.
        std::function<bool(const T&, const QString&)> searchFilter;
        // A tap on a record's card, with the tab's index.
        std::function<QCoro::Task<>(T, int)> onCardTap;
        // The card of a record; `onTap` runs the card tap for it.
        std::function<QWidget*(QWidget* parent, const T& record, std::function<void()> onTap)>
            cardBuilder;
    };

    template <class T>
    SalesGarageTab(SalesGarageTabConfig<T> config, Functions<T> functions);

    QString title;
    QString emptyMessage;
    std::shared_ptr<platform::state::Rx<bool>> isLoading;

    [[nodiscard]] bool loading() const { return isLoading && isLoading->get(); }
    [[nodiscard]] int count() const { return count_(); }
    // Whether record `index` passes the search filter for `query` (every record without one).
    [[nodiscard]] bool matches(int index, const QString& query) const {
        return matches_(index, query);
    }
    // The card of record `index` (null when out of range or without a card builder).
    [[nodiscard]] QWidget* buildCard(QWidget* parent, int index, int tabIndex) const {
        return buildCard_(parent, index, tabIndex);
    }
    // Runs the card tap for record `index` of the tab at `tabIndex`.
    void tap(int index, int tabIndex) const { tap_(index, tabIndex); }
    [[nodiscard]] platform::state::Subscription listen(std::function<void()> changed) const {
        return listen_(std::move(changed));
    }
    // The rows each change touches, announced before the change's listen() call.
    [[nodiscard]] platform::state::Subscription
    listenChanges(std::function<void(const platform::state::RxListChange&)> changed) const {
        return listenChanges_(std::move(changed));
    }

private:
    std::function<int()> count_;
    std::function<bool(int, const QString&)> matches_;
    std::function<QWidget*(QWidget*, int, int)> buildCard_;
    std::function<void(int, int)> tap_;
    std::function<platform::state::Subscription(std::function<void()>)> listen_;
    std::function<platform::state::Subscription(
        std::function<void(const platform::state::RxListChange&)>)>
        listenChanges_;
};

template <class T>
SalesGarageTab::SalesGarageTab(SalesGarageTabConfig<T> config, Functions<T> functions)
    : title(std::move(config.title))
    , emptyMessage(std::move(config.emptyMessage))
    , isLoading(std::move(config.isLoading)) {
    const std::shared_ptr<platform::state::RxList<T>> items = std::move(config.items);
    if (!items)
        throw std::invalid_argument("A sales list tab needs its records");
    count_ = [items] { return static_cast<int>(items->size()); };
    matches_ = [items, filter = functions.searchFilter](int index, const QString& query) {
        if (index < 0 || index >= items->size())
            return false;
        return !filter || filter(items->at(index), query);
    };
    tap_ = [items, onTap = functions.onCardTap](int index, int tabIndex) {
        if (!onTap || index < 0 || index >= items->size())
            return;
        platform::async::fireAndForget(onTap(items->at(index), tabIndex));
    };
    buildCard_ = [items, builder = functions.cardBuilder, tap = tap_](QWidget* parent, int index,
                                                                      int tabIndex) -> QWidget* {
        if (!builder || index < 0 || index >= items->size())
            return nullptr;
        return builder(parent, items->at(index), [tap, index, tabIndex] { tap(index, tabIndex); });
    };
    listen_ = [items](std::function<void()> changed) {
        return items->listen([changed](const auto&) { changed(); });
    };
    listenChanges_ = [items](std::function<void(const platform::state::RxListChange&)> changed) {
        return items->listenChanges(std::move(changed));
    };
}

} // namespace corvane
