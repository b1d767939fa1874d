// The customer shell's "Order" tab: "Order Report", the customer's delivered job cards as order
// report cards, page by page as the list scrolls, with the search and date preset row, the
// "Select Service Type" choice, the refresh button and F5. Every new Order replaces the
// registered OrderReportController (its start loads page 1). The live tab answers the shell's
// class-wide Order::scrollToTop() and Order::refresh().
#pragma once

#include "platform/state/subscription.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <vector>

class QComboBox;
class QStackedWidget;

namespace corvane {

class EmptyStateWidget;
class HomeScrollPosition;
class GenericSearchFilterRow;
class GenericServiceSelectionController;
class OrderReportCard;
class OrderReportController;
class PagedListView;

class Order final : public QWidget {
    Q_OBJECT

public:
    explicit Order(QWidget* parent = nullptr);
    ~Order() override;

    // The live tab's list to the top in 500 ms; its refresh. Nothing without a live tab.
    static void scrollToTop();
    static QCoro::Task<> refresh();
    // The live tab, if any.
    [[nodiscard]] static Order* live();

    // "No orders match your search criteria" with a filter set, else "No Orders Found".
    [[nodiscard]] QString emptyText() const;
    [[nodiscard]] const std::shared_ptr<OrderReportController>& controller() const {
        return controller_;
    }
    [[nodiscard]] PagedListView* list() const { return list_; }
    [[nodiscard]] GenericSearchFilterRow* filterRow() const { return filters_; }
    [[nodiscard]] QComboBox* serviceChoice() const { return services_; }
    [[nodiscard]] OrderReportCard* cardAt(int index) const;

    // The refresh button and F5.
    QCoro::Task<> refreshNow();
    void scrollListToTop();

private:
    void fillServices();
    void onServiceChosen(int index);

    std::shared_ptr<OrderReportController> controller_;
    std::shared_ptr<GenericServiceSelectionController> serviceSelection_;
    std::unique_ptr<HomeScrollPosition> scrollPosition_;
    GenericSearchFilterRow* filters_ = nullptr;
    QComboBox* services_ = nullptr;
    PagedListView* list_ = nullptr;
    std::vector<platform::state::Subscription> watches_;
    bool fillingServices_ = false;
};

} // namespace corvane
