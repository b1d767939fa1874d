#include "corvane/screens/home/order_tab.h"

#include "corvane/screens/home/home_list_tab.h"
#include "corvane/screens/home/home_tab_handles.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/widget/chips/status_dropdown_helper.h"
#include "corvane/widget/chips/status_list_helper.h"
#include "corvane/widget/controllers/custom_add_update_controller.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/tabs/order_type_tabs_widget.h"
#include "platform/async/fire_and_forget.h"
#include "platform/json/json.h"
#include "platform/number/amount.h"
#include "platform/state/registry.h"

namespace corvane {

namespace {

using platform::state::Rx;
using Order = OrderTab::Order;

CardRecord::Text fixed(std::optional<QString> value) {
    return [value] { return value; };
}

} // namespace

std::optional<QString> OrderTab::jsonText(const std::optional<platform::json::Json>& value) {
    if (!value)
        return std::nullopt;
    if (value->is_string()) {
        const QString text = platform::json::toQString(value->get_string());
        return text.isEmpty() ? std::nullopt : std::optional(text);
    }
    if (value->is_int64())
        return QString::number(value->get_int64());
    if (value->is_uint64())
        return QString::number(value->get_uint64());
    if (value->is_double())
        return platform::number::textWithoutPointZero(value->get_double());
    return std::nullopt;
}

namespace {

std::optional<QString> nonEmpty(const std::optional<QString>& text) {
    return text && !text->isEmpty() ? text : std::nullopt;
}

// Keeps the home controller alive as long as the header widget that refers to it.
class ControllerKeeper final : public QObject {
public:
    ControllerKeeper(std::shared_ptr<GarageEmpHomeController> home, QObject* parent)
        : QObject(parent)
        , home_(std::move(home)) {}

private:
    std::shared_ptr<GarageEmpHomeController> home_;
};

} // namespace

OrderTab::OrderTab(Context context)
    : context_(std::move(context)) {}

GarageHomeTabConfig<Order> OrderTab::config() const {
    const std::shared_ptr<GarageEmpHomeController> home = context_.home;
    const OrderTab self = *this;
    HomeListTab<Order> tab;
    tab.title = QStringLiteral("Order");
    tab.icon = context_.business == Business::Shop ? QStringLiteral("receipt")
                                                   : QStringLiteral("receipt_long_outlined");
    tab.list = &GarageEmpHomeController::orders;
    tab.loadMore = &GarageEmpHomeController::loadMoreOrders;
    tab.search = &GarageEmpHomeController::orderSearch;
    tab.onSearch = [self](const QString& text) { self.search(text); };
    // Orders carry no dates: no date menu, and the job card tab's range stays its own.
    tab.dates = std::nullopt;
    tab.emptyMessage = QStringLiteral("No Orders Found");
    tab.searchEmptyMessage = QStringLiteral("No Orders are currently available");
    tab.filters = [self] { return self.filterTabs(); };
    tab.onFilterApply = [self] { self.reloadShown(); };
    tab.onFilterReset = [self] { self.resetFilters(); };
    tab.card = [self](QWidget* parent, int index, const Order& row) {
        return self.build(parent, index, row);
    };
    tab.headerWidgets = [home](QWidget* parent) -> QList<QWidget*> {
        auto* tabs = new OrderTypeTabsWidget(*home, parent);
        tabs->setObjectName(QStringLiteral("orderTypeTabs"));
        new ControllerKeeper(home, tabs);
        return {tabs};
    };
    return homeListTabConfig(home, tab, context_.scrollPosition);
}

QList<GenericFilterTab> OrderTab::filterTabs() const {
    const std::shared_ptr<GarageEmpHomeController>& home = context_.home;
    HomeStatusFilter status;
    status.options = {QStringLiteral("Pending"), QStringLiteral("Accept"),
                      QStringLiteral("Reject")};
    status.selected = &GarageEmpHomeController::selectedOrderStatuses;
    if (const auto& overview = home->dashboardOverview.get())
        status.counts =
            hometabs::shownCounts(StatusListHelper::mapSalesmenStatusCounts(overview->orderCounts));
    return {homeStatusFilterSection(home, status)};
}

void OrderTab::reloadShown() const {
    platform::async::fireAndForget(context_.home->fetchOrderList({.reset = true}));
}

void OrderTab::resetFilters() const {
    context_.home->selectedOrderStatuses.clear();
    reloadShown();
}

void OrderTab::search(const QString& text) const {
    const std::shared_ptr<GarageEmpHomeController>& home = context_.home;
    home->orderSearch.set(text);
    platform::async::fireAndForget(
        home->fetchOrderList({.page = 1, .reset = true, .search = text, .silent = true}));
}

// --- The card ------------------------------------------------------------------------------------

bool OrderTab::shopEmployee() const {
    return context_.business == Business::Shop && context_.employee;
}

bool OrderTab::isMyOrder() const {
    return context_.home->orderType.get() == QLatin1String("my_order");
}

OrderTab::Values OrderTab::valuesOf(const Order& order) const {
    const bool shop = context_.business == Business::Shop;
    const auto& user = order.user;
    const auto& profile = order.profile;
    Values v;
    v.id = order.id ? QString::number(*order.id) : QString();
    v.productName = nonEmpty(order.name).value_or(QStringLiteral("Product"));
    v.sku = order.skuItemCodeBarcode;
    v.brand = order.uproduct && order.uproduct->product ? order.uproduct->product->brandManufacturer
                                                        : std::nullopt;
    v.status = nonEmpty(order.status).value_or(QStringLiteral("Pending"));
    if (const std::optional<QString> own = jsonText(order.sellingPrice)) {
        v.price = own;
    } else if (order.uproduct && nonEmpty(order.uproduct->sellingPrice)) {
        const QString text = *order.uproduct->sellingPrice;
        v.price = shop ? platform::number::amountTextWithoutPointZero(text) : text;
    }
    const std::optional<QString> userName = user ? nonEmpty(user->username) : std::nullopt;
    const std::optional<QString> userPhone = user ? user->phoneno : std::nullopt;
    const std::optional<QString> userCode = user ? user->countryCode : std::nullopt;
    if (!shop) {
        // A garage deals with the business of the order's profile.
        v.ownerName = profile ? profile->businessName : std::nullopt;
        v.callPhone = profile ? jsonText(profile->businessPhoneno) : std::nullopt;
        v.whatsAppPhone = v.callPhone;
        v.whatsAppCountryCode = profile ? profile->businessCountrycode : std::nullopt;
    } else if (!context_.employee) {
        v.ownerName =
            nonEmpty(order.username).value_or(userName.value_or(QStringLiteral("Customer")));
        const std::optional<QString> phone = jsonText(order.phone);
        v.callPhone = phone ? phone : userPhone;
        v.callCountryCode = order.countryCode ? order.countryCode : userCode;
        v.whatsAppPhone = v.callPhone;
        v.whatsAppCountryCode = v.callCountryCode;
    } else {
        v.ownerName = userName.value_or(QStringLiteral("Customer"));
        v.callPhone = userPhone;
        v.whatsAppPhone = userPhone;
        v.whatsAppCountryCode = userCode;
    }
    return v;
}

OrderCardConfig<Order> OrderTab::cardConfig(int index, const Order& row) const {
    using Config = OrderCardConfig<Order>;
    Config c;
    c.item = std::make_shared<const Order>(row);
    c.index = index;
    const OrderTab self = *this;
    c.getOrderId = [self](const Order& o) { return self.valuesOf(o).id; };
    c.getProductName = [self](const Order& o) -> std::optional<QString> {
        return self.valuesOf(o).productName;
    };
    c.getSkuCode = [self](const Order& o) { return self.valuesOf(o).sku; };
    c.getBrandName = [self](const Order& o) { return self.valuesOf(o).brand; };
    c.getOwnerName = [self](const Order& o) { return self.valuesOf(o).ownerName; };
    c.getStatus = [self](const Order& o) { return self.valuesOf(o).status; };
    c.getBillAmount = [self](const Order& o) { return self.valuesOf(o).price; };
    // The number the call and WhatsApp buttons act on (they are disabled without one).
    c.getOwnerMobileNumber = [self](const Order& o) { return self.valuesOf(o).callPhone; };
    c.getTimeAgo = [](const Order& o) { return o.timeAgo; };
    const std::shared_ptr<GarageEmpHomeController> home = context_.home;
    const std::optional<qint64> rowId = row.id;
    const bool myOrder = isMyOrder();
    c.buildStatusDropdown = [home, rowId, myOrder](QString status, QString id) -> QWidget* {
        // The row takes the status only after the server accepted it.
        return StatusDropdownHelper::buildOrderStatusDropdown(
            status,
            [home, rowId](QString changed) {
                hometabs::setRowStatus(home->orders.items, rowId, changed);
            },
            [](QString recordId, QString next) {
                return changeStatus(std::move(recordId), std::move(next));
            },
            id, myOrder);
    };
    const auto action = [self](Action a) -> typename Config::Base::Action {
        if (!self.offers(a))
            return {};
        return [self, a](typename Config::Base::Record record) {
            return self.run(a, record ? *record : Order{});
        };
    };
    c.onCall = action(Action::Call);
    c.onWhatsApp = action(Action::WhatsApp);
    c.onHistory = action(Action::History);
    c.onActivity = action(Action::Activity);
    static Rx<bool> subtitleShown(false);
    c.hideSubtitle = &subtitleShown;
    return c;
}

QWidget* OrderTab::build(QWidget* parent, int index, const Order& row) const {
    return makeOrderCard(cardConfig(index, row), parent);
}

// --- Actions -------------------------------------------------------------------------------------

bool OrderTab::offers(Action action) const {
    if (action != Action::History || !shopEmployee())
        return true;
    return !(context_.isProductFlow && context_.isProductFlow());
}

bool OrderTab::allowed(Permission permission) const {
    if (!shopEmployee())
        return true;
    if (!context_.permissions) {
        return EmployeePermissionController::checkPermission(
            context_.widget, std::nullopt,
            EmployeePermissionController::entryOf(permission).action);
    }
    return context_.permissions->check(permission, context_.widget);
}

QCoro::Task<> OrderTab::run(Action action, Order order) const {
    return runIn(*this, action, std::move(order));
}

QCoro::Task<> OrderTab::runIn(OrderTab self, Action action, Order order) {
    const Values values = self.valuesOf(order);
    switch (action) {
    case Action::Call: {
        if (!self.allowed(Permission::CallToCustomer))
            co_return;
        CardRecord record;
        record.getPhoneNumber = fixed(values.callPhone);
        if (values.callCountryCode)
            record.getCountryCode = fixed(values.callCountryCode);
        auto calling = CardActionHelper::handleCall(std::move(record));
        co_await std::move(calling);
        break;
    }
    case Action::WhatsApp: {
        if (!self.allowed(Permission::WhatsAppToCustomer))
            co_return;
        CardRecord record;
        record.getCountryCode = fixed(values.whatsAppCountryCode);
        record.getId = fixed(values.id);
        record.getPhoneNumber = fixed(values.whatsAppPhone);
        auto sending =
            CardActionHelper::handleWhatsApp(std::move(record), QStringLiteral("inquiry"));
        co_await std::move(sending);
        break;
    }
    case Action::History:
        // An order names no vehicle: always the message.
        CardActionHelper::handleHistory<Order>(
            self.context_.widget, order,
            [](const Order&) -> std::optional<QString> { return std::nullopt; },
            [productName = values.productName](const Order&) -> std::optional<QString> {
                return productName;
            },
            QStringLiteral("No data available for history"));
        break;
    case Action::Activity: {
        CardActionHelper::ActivityAccessors<Order> accessors;
        accessors.errorMessage = QStringLiteral("No data available for activity");
        accessors.getOrderId = [](const Order& o) -> std::optional<QString> {
            return o.id ? std::optional(QString::number(*o.id)) : std::nullopt;
        };
        CardActionHelper::handleActivity<Order>(
            QStringLiteral("order"), self.context_.widget, order,
            [productName = values.productName](const Order&) -> std::optional<QString> {
                return productName;
            },
            accessors);
        break;
    }
    }
}

QCoro::Task<bool> OrderTab::changeStatus(QString id, QString status) {
    const std::shared_ptr<CustomAddUpdateController> writer =
        platform::state::Registry::instance().put<CustomAddUpdateController>(
            [] { return std::make_shared<CustomAddUpdateController>(); });
    auto updating = writer->updateOrderStatus(std::move(id), std::move(status));
    const bool accepted = co_await std::move(updating);
    co_return accepted;
}

} // namespace corvane
