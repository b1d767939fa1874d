// The customer home's "Order" tab: the customer's marketplace orders, loaded whole (no pages, no
// search, no dates: the tab shows no search field and no date menu), one order card each with
// the order's status control, call and WhatsApp to the business. A status chosen on the control
// shows on the card only once the server accepted it; a refusal keeps the old status.
#include "corvane/screens/user/user_home/user_home.h"

#include "corvane/screens/home/home_tab_actions.h"
#include "corvane/screens/home/home_tab_handles.h"
#include "corvane/screens/home/order_tab.h"
#include "corvane/widget/cards/order/order_card_config.h"
#include "corvane/widget/chips/status_dropdown_helper.h"
#include "corvane/widget/controllers/generic_user_home_controller.h"

#include <QVBoxLayout>

namespace corvane {

namespace {

using platform::state::Rx;
using platform::state::RxList;
using OrderRecord = UserHome::OrderRecord;
using Config = OrderCardConfig<OrderRecord>;

QString textOrEmpty(const std::optional<QString>& text) {
    return text.value_or(QString());
}

Rx<bool>& subtitleShown() {
    static Rx<bool> shown(false);
    return shown;
}

} // namespace

UserHome::OrderValues UserHome::orderValues(const OrderRecord& order) {
    OrderValues v;
    v.id = order.id ? QString::number(*order.id) : QString();
    v.productName = order.name.value_or(QStringLiteral("Product"));
    v.sku = textOrEmpty(order.skuItemCodeBarcode);
    v.brand = order.uproduct && order.uproduct->product
                  ? textOrEmpty(order.uproduct->product->brandManufacturer)
                  : QString();
    const auto& profile = order.profile;
    v.businessName = profile ? textOrEmpty(profile->businessName) : QString();
    v.status = order.status.value_or(QStringLiteral("Pending"));
    // The model already falls back from the selling price to the total and the first line.
    if (const std::optional<QString> own = OrderTab::jsonText(order.sellingPrice))
        v.price = *own;
    else if (order.uproduct && order.uproduct->sellingPrice)
        v.price = *order.uproduct->sellingPrice;
    // The order's own phone is "phone", else "shop_phone" (the model reads either).
    for (const std::optional<platform::json::Json>& phone :
         {profile ? profile->businessPhoneno : std::nullopt,
          profile ? profile->businessPhoneno2 : std::nullopt,
          profile ? profile->businessPhoneno3 : std::nullopt, order.phone}) {
        if (const std::optional<QString> text = OrderTab::jsonText(phone)) {
            v.phone = text;
            break;
        }
    }
    v.countryCode = profile ? profile->businessCountrycode : std::nullopt;
    return v;
}

QWidget* UserHome::buildOrderCard(QWidget* parent, int index, const OrderRecord& order) {
    Config c;
    c.item = std::make_shared<const OrderRecord>(order);
    c.index = index;
    c.getOrderId = [](const OrderRecord& o) { return orderValues(o).id; };
    c.getProductName = [](const OrderRecord& o) -> std::optional<QString> {
        return orderValues(o).productName;
    };
    c.getSkuCode = [](const OrderRecord& o) -> std::optional<QString> {
        return orderValues(o).sku;
    };
    c.getBrandName = [](const OrderRecord& o) -> std::optional<QString> {
        return orderValues(o).brand;
    };
    c.getOwnerName = [](const OrderRecord& o) -> std::optional<QString> {
        return orderValues(o).businessName;
    };
    c.getStatus = [](const OrderRecord& o) { return orderValues(o).status; };
    c.getTimeAgo = [](const OrderRecord& o) { return o.timeAgo; };
    c.getBillAmount = [](const OrderRecord& o) -> std::optional<QString> {
        return orderValues(o).price;
    };
    c.getOwnerMobileNumber = [](const OrderRecord& o) { return orderValues(o).phone; };
    const std::shared_ptr<GenericUserHomeController> home = controller_;
    const std::optional<qint64> rowId = order.id;
    const auto storeStatus = [home, rowId](QString status) {
        hometabs::setRowStatus(home->orderList, rowId, status);
    };
    c.onStatusChanged = storeStatus;
    c.buildStatusDropdown = [storeStatus](QString status, QString id) -> QWidget* {
        // The chip hands a choice on only after the server accepted it.
        return StatusDropdownHelper::buildOrderStatusDropdown(
            status, storeStatus,
            [](QString recordId, QString next) {
                return OrderTab::changeStatus(std::move(recordId), std::move(next));
            },
            id, false);
    };
    c.onCall = [](Config::Base::Record record) -> QCoro::Task<> {
        if (!record)
            co_return;
        const OrderValues v = orderValues(*record);
        // An order without a phone passes the empty text on.
        auto calling = HomeTabActions::call(v.phone.value_or(QString()), v.countryCode);
        co_await std::move(calling);
    };
    c.onWhatsApp = [](Config::Base::Record record) -> QCoro::Task<> {
        if (!record)
            co_return;
        const OrderValues v = orderValues(*record);
        auto sending = HomeTabActions::whatsApp(v.countryCode, v.id, v.phone.value_or(QString()),
                                                QStringLiteral("inquiry"));
        co_await std::move(sending);
    };
    c.hideSubtitle = &subtitleShown();

    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("customerOrderBox"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 12);
    column->setSpacing(0);
    column->addWidget(makeOrderCard(c, box));
    return box;
}

HomeTab UserHome::buildOrderTab() {
    const std::shared_ptr<GenericUserHomeController> c = controller_;
    GarageHomeTabConfig<OrderRecord> tab;
    tab.title = QStringLiteral("Order");
    tab.icon = QStringLiteral("receipt_outlined");
    tab.withoutSearchOrDates();
    tab.items = std::shared_ptr<RxList<OrderRecord>>(c, &c->orderList);
    tab.isLoading = std::shared_ptr<Rx<bool>>(c, &c->isOrderLoading);
    tab.isLoadingMore = std::make_shared<Rx<bool>>(false);
    tab.isInitialLoading = std::shared_ptr<Rx<bool>>(c, &c->isInitialLoading);
    tab.emptyMessage = QStringLiteral("No orders found");
    tab.skeletonLoader = {.showHeader = false, .itemCount = 3};
    tab.scrollPosition = scrollPosition(Order);
    const QPointer<UserHome> self(this);
    tab.cardBuilder = [self](QWidget* parent, int index, const OrderRecord& order) -> QWidget* {
        return self ? self->buildOrderCard(parent, index, order) : nullptr;
    };
    tab.controllerTabNumber = Order;
    return tab;
}

} // namespace corvane
