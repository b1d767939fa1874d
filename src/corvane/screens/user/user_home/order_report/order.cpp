/*
 * Builds the order report tab, with an app bar, a filter block and a paged list, on top of a
 * controller created anew for each tab. User actions go to the controller as tasks that are not
 * waited for, and the results come back through its observable fields, which the list and the
 * filter widgets read. The service combo box is filled from a shared service list when one is
 * registered, and is rebuilt whenever that list or the chosen service changes. A static pointer to
 * the latest tab lets outside callers scroll or refresh it without holding the widget.
 */
#include "corvane/screens/user/user_home/order_report/order.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/screens/user/user_home/order_report/controller/order_report_controller.h"
#include "corvane/screens/user/user_home/order_report/order_report_card.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/generic_home/home_scroll_position.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"

#include <QComboBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace corvane {

namespace {

using platform::state::Registry;

// Holds the tab created last. The QPointer turns null when that widget is destroyed, and the end
// of an older tab does not disturb a newer one stored here.
QPointer<Order>& liveOrder() {
    static QPointer<Order> order;
    return order;
}

// A fresh controller: an old one is removed first (a failure there never stops the tab).
std::shared_ptr<OrderReportController> freshController() {
    auto& registry = Registry::instance();
    try {
        if (registry.isRegistered<OrderReportController>())
            registry.remove<OrderReportController>({}, true);
    } catch (...) {
        // The new controller is registered whatever happened to the old one.
    }
    // Stands outside the try block, so a failure to register the new controller reaches the
    // constructor instead of leaving the tab without one.
    return registry.put<OrderReportController>(
        [] { return std::make_shared<OrderReportController>(); });
}

// Makes a pointer to a controller's field that shares ownership of the whole controller. The
// filter row can thus keep a single field without it dangling, even after the registry has dropped
// the controller.
template <typename T>
std::shared_ptr<T> alias(const std::shared_ptr<OrderReportController>& owner, T* member) {
    return std::shared_ptr<T>(owner, member);
}

} // namespace

Order::Order(QWidget* parent)
    : QWidget(parent)
    , controller_(freshController())
    , scrollPosition_(std::make_unique<HomeScrollPosition>()) {
    setObjectName(QStringLiteral("customerOrder"));
    liveOrder() = this;
    auto& registry = Registry::instance();
    // Without a registered service controller serviceSelection_ stays empty, and the combo box
    // offers "All Services" alone.
    if (registry.isRegistered<GenericServiceSelectionController>())
        serviceSelection_ = registry.find<GenericServiceSelectionController>();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    AppBarOptions bar;
    bar.showBackButton = false;
    // Callbacks hold this guarded pointer because the tab may be gone by the time one of them
    // runs.
    const QPointer<Order> self(this);
    bar.actions.append(appBarRefreshButton(this, [self] {
        if (self)
            platform::async::fireAndForget(self->refreshNow(), self);
    }));
    column->addWidget(customAppBar(QStringLiteral("Order Report"), bar, this));

    // The filter block: search with the date presets, then the service type.
    auto* block = new QWidget(this);
    block->setObjectName(QStringLiteral("orderFilters"));
    auto* blockColumn = new QVBoxLayout(block);
    blockColumn->setContentsMargins(12, 8, 12, 8);
    blockColumn->setSpacing(GenericSearchFilterRow::gap);
    // Callbacks below capture this shared pointer by value, so the controller lives at least as
    // long as the widgets that call it.
    const std::shared_ptr<OrderReportController> c = controller_;
    GenericSearchFilterRow::Config filters;
    filters.searchQuery = alias(c, &c->searchQuery);
    filters.onSearchChanged = [c](const QString& text) { c->updateSearch(text); };
    filters.showDateFilter = true;
    filters.date.selectedPresetLabel = alias(c, &c->datePresetLabel);
    filters.date.filterStartDate = alias(c, &c->startDate);
    filters.date.filterEndDate = alias(c, &c->endDate);
    filters.date.onPresetSelected = [c](const QString& label) {
        try {
            // The preset is stored first, since applyDateFilter() reads the range as it starts. A
            // label that is no preset sends no request.
            if (c->setPresetByLabel(label))
                platform::async::fireAndForget(c->applyDateFilter(), c.get());
        } catch (...) {
            AppLogger::e(QStringLiteral("Error applying preset: ") +
                         ControllerRequest::errorText(std::current_exception()));
        }
    };
    filters.date.onCustomRangeSelected = [c](const QDate& start, const QDate& end) {
        try {
            // The range must be in the controller before the reload copies it into its request.
            c->setCustomRange(start, end);
            platform::async::fireAndForget(c->applyDateFilter(), c.get());
        } catch (...) {
            AppLogger::e(QStringLiteral("Error applying custom range: ") +
                         ControllerRequest::errorText(std::current_exception()));
        }
    };
    filters.date.onClearDateFilter = [c] {
        try {
            platform::async::fireAndForget(c->clearDateFilter(), c.get());
        } catch (...) {
            AppLogger::e(QStringLiteral("Error clearing date filter: ") +
                         ControllerRequest::errorText(std::current_exception()));
        }
    };
    filters_ = new GenericSearchFilterRow(std::move(filters), block);
    blockColumn->addWidget(filters_);
    services_ = new QComboBox(block);
    services_->setObjectName(QStringLiteral("orderServiceType"));
    services_->setAccessibleName(QStringLiteral("Select Service Type"));
    services_->setToolTip(QStringLiteral("Select Service Type"));
    // Qt emits activated for a user's choice only, not for setCurrentIndex(), so refilling the
    // combo box does not start a reload. Choosing the current entry again does reload.
    connect(services_, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { onServiceChosen(index); });
    blockColumn->addWidget(services_);
    column->addWidget(block);

    list_ = new PagedListView(this);
    list_->setObjectName(QStringLiteral("orderList"));
    PagedListView::Config config;
    // The list gets plain pointers to the controller's fields here, which is why keepAlive() below
    // hands it shared ownership as well.
    config.isLoading = &c->isLoading;
    config.isLoadingMore = &c->isLoadingMore;
    config.count = PagedListView::countOf(&c->orderList);
    config.idAt = PagedListView::idsOf(&c->orderList);
    config.factory = [c](QWidget* parent, int index, std::shared_ptr<RecordCardState>) -> QWidget* {
        // The rows may have been replaced by a shorter list since the index was taken, so an index
        // past the end gives no card.
        if (index >= c->orderList.size())
            return nullptr;
        return new OrderReportCard(
            c->orderList.at(index), [] {}, parent);
    };
    config.emptyText = [self] { return self ? self->emptyText() : QString(); };
    config.onRefresh = [self] {
        if (self)
            platform::async::fireAndForget(self->refreshNow(), self);
    };
    list_->configure(std::move(config));
    list_->followRows(c->orderList);
    // Reaching the end may call this repeatedly; loadMoreData() itself ignores calls while a page
    // loads or after the last one.
    list_->setOnLoadMore([c] { platform::async::fireAndForget(c->loadMoreData(), c.get()); },
                         &c->isLoading, &c->isLoadingMore);
    list_->keepAlive(c);
    column->addWidget(list_, 1);
    scrollPosition_->attach(list_->scrollArea());

    // Fills the combo box once before any listener exists, so "All Services" is there even while
    // the service list is still empty.
    fillServices();
    if (serviceSelection_) {
        // Subscribed before the fetch below starts, so the list it brings can't arrive unnoticed.
        watches_.push_back(
            serviceSelection_->serviceList.listen([this](const auto&) { fillServices(); }));
        // A list that is already loaded is used as it is, without another request.
        if (serviceSelection_->serviceList.isEmpty())
            platform::async::fireAndForget(serviceSelection_->fetchServiceList(
                                               ServiceSelectionControllerInterface::ListFetch{}),
                                           serviceSelection_.get());
    }
    // Keeps the shown entry in step with the filter, including when it is cleared.
    watches_.push_back(c->serviceTypeFilter.listen([this](const QString&) { fillServices(); }));
    // The empty text depends on whether a filter is set, so the list is updated even when its rows
    // stay the same. The label stands for the dates, as the controller changes them together.
    for (auto* flag : {&c->searchQuery, &c->datePresetLabel})
        watches_.push_back(flag->listen([this](const QString&) { list_->update(); }));
}

Order::~Order() = default;

Order* Order::live() {
    return liveOrder().data();
}

void Order::scrollToTop() {
    if (Order* order = live())
        order->scrollListToTop();
}

// Completes at once when no tab exists. Otherwise it waits until the reload of page 1 has ended,
// and does not touch the tab afterwards.
QCoro::Task<> Order::refresh() {
    const QPointer<Order> order = live();
    if (!order)
        co_return;
    try {
        auto refreshing = order->refreshNow();
        co_await std::move(refreshing);
    } catch (...) {
        // The shell's hook never fails.
    }
}

void Order::scrollListToTop() {
    // Without an attached scroll area there is no position to animate.
    if (scrollPosition_->hasClients())
        scrollPosition_->animateTo(0, HomeScrollPosition::scrollToTopMs);
}

QCoro::Task<> Order::refreshNow() {
    // The local copy keeps the controller alive during the wait, even if the tab is destroyed
    // meanwhile.
    const std::shared_ptr<OrderReportController> c = controller_;
    auto refreshing = c->refreshAllData();
    co_await std::move(refreshing);
}

QString Order::emptyText() const {
    return controller_->hasFilter() ? QStringLiteral("No orders match your search criteria")
                                    : QStringLiteral("No Orders Found");
}

OrderReportCard* Order::cardAt(int index) const {
    // Gives null both when there is no card at the index and when the widget there is of another
    // type.
    return qobject_cast<OrderReportCard*>(list_->cardAt(index));
}

// Rebuilds all entries and then restores the selection from the controller's filter, not from the
// previous index, because the order of the services may have changed.
void Order::fillServices() {
    // onServiceChosen() ignores calls while this is set, so a rebuild can't be taken for a user's
    // choice.
    fillingServices_ = true;
    services_->clear();
    // Row 0 carries an empty id, which matches the controller's value for "no service type".
    services_->addItem(QIcon(platform::ui::materialIconPixmap(QStringLiteral("build"), 16,
                                                              ThemeColors::mutedText())),
                       QStringLiteral("All Services"), QString());
    if (serviceSelection_) {
        for (const auto& service : serviceSelection_->serviceList.get()) {
            const bool favourite = service.isFavourite.value_or(QString()) == QLatin1String("1");
            const QIcon icon(platform::ui::materialIconPixmap(
                favourite ? QStringLiteral("star") : QStringLiteral("build"), 16,
                favourite ? detail::argb(Shades::amber500) : ThemeColors::mutedText()));
            services_->addItem(icon, service.name.value_or(QStringLiteral("Unknown Service")),
                               service.id ? QString::number(*service.id) : QString());
        }
    }
    // With services 3 and 7 and the filter "7", the rows are all, 3 and 7, so row 2 is selected.
    // An id that is not in the list, for instance before the services have loaded, shows row 0 and
    // leaves the filter itself unchanged.
    const int current = services_->findData(controller_->serviceTypeFilter.get());
    services_->setCurrentIndex(current < 0 ? 0 : current);
    fillingServices_ = false;
}

void Order::onServiceChosen(int index) {
    if (fillingServices_ || index < 0)
        return;
    // Id and name are copied out before the controller changes its filter, because that change
    // makes fillServices() rebuild the rows that the index refers to.
    const QString id = services_->itemData(index).toString();
    const std::shared_ptr<OrderReportController> c = controller_;
    if (id.isEmpty())
        platform::async::fireAndForget(c->clearServiceTypeFilter(), c.get());
    else
        platform::async::fireAndForget(c->selectServiceType(id, services_->itemText(index)),
                                       c.get());
}

} // namespace corvane
