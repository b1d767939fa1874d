// The "Sales Activities" sheet of one business: its visit and call history, one
// SalesGarageActivityCard per record of the caller's list, paged near the end of the list;
// "No Activities" while the list is empty. The refresh button and F5 stand for pulling the list
// down. Generic over the record: the caller gives the list, its loading flags and the six card
// texts.
#pragma once

#include "corvane/widget/cards/sales/sales_garage_activity_card.h"
#include "corvane/widget/screen/history/paged_sheet.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <qcoro/qcorotask.h>

namespace corvane {

class GenericSalesGarageActivitiesWidget final : public PagedSheet {
    Q_OBJECT
public:
    static constexpr double sheetHeightShare = 0.8;

    template <typename T>
    struct Inputs {
        QString title{};
        platform::state::RxList<T>* items = nullptr;
        platform::state::Rx<bool>* isLoading = nullptr;
        platform::state::Rx<bool>* isLoadingMore = nullptr;
        SalesGarageActivityCard::Getters<T> getters{};
        std::function<void()> onClose{};
        std::function<QCoro::Task<>()> onRefresh{};
        std::function<void()> onLoadMore{};
        // Keeps the list's owner (and so the list and flags) alive as long as the sheet.
        std::shared_ptr<void> keepAlive{};
    };

    template <typename T>
    explicit GenericSalesGarageActivitiesWidget(const Inputs<T>& inputs, QWidget* parent = nullptr)
        : GenericSalesGarageActivitiesWidget(inputs.title, rowsFor(inputs), inputs.onClose,
                                             parent) {}

    [[nodiscard]] static Texts textsFor(const QString& title);

private:
    GenericSalesGarageActivitiesWidget(const QString& title, Rows rows,
                                       std::function<void()> onClose, QWidget* parent);

    template <typename T>
    static Rows rowsFor(const Inputs<T>& inputs) {
        platform::state::RxList<T>* items = inputs.items;
        Rows rows;
        rows.count = [items] { return items != nullptr ? static_cast<int>(items->size()) : 0; };
        rows.build = [items, getters = inputs.getters](QWidget* parent, int index) -> QWidget* {
            if (items == nullptr || index < 0 || index >= items->size())
                return nullptr;
            return new SalesGarageActivityCard(items->get().at(index), getters, parent);
        };
        if (inputs.onRefresh) {
            rows.refresh = [refresh = inputs.onRefresh] {
                platform::async::fireAndForget(refresh());
            };
        }
        rows.loadMore = inputs.onLoadMore;
        rows.isLoading = inputs.isLoading;
        rows.isLoadingMore = inputs.isLoadingMore;
        if (items != nullptr) {
            rows.listenRows = [items](std::function<void()> changed) {
                return items->listen([changed](const auto&) { changed(); });
            };
        }
        rows.keepAlive = inputs.keepAlive;
        return rows;
    }
};

} // namespace corvane
