#include "corvane/utils/helper/order_helper.h"

#include "corvane/core/app_logger.h"
#include "corvane/utils/modern_toast.h"
#include "platform/number/amount.h"
#include "platform/number/money.h"

#include <QPointer>
#include <QSet>
#include <QWidget>

#include <exception>

namespace corvane {

namespace {

OrderHelper::OrderWriter& orderWriter() {
    static OrderHelper::OrderWriter writer;
    return writer;
}

// The products whose order is in flight, by id ("" for a product without one).
QSet<QString>& ordersInFlight() {
    static QSet<QString> keys;
    return keys;
}

QString productKey(const DashboardShopProductListItems& product) {
    return product.id ? QString::number(*product.id) : QString();
}

// Releases the product's in-flight mark however the order ends.
class InFlightMark final {
public:
    explicit InFlightMark(QString key)
        : key_(std::move(key)) {
        ordersInFlight().insert(key_);
    }
    ~InFlightMark() { ordersInFlight().remove(key_); }
    InFlightMark(const InFlightMark&) = delete;
    InFlightMark& operator=(const InFlightMark&) = delete;

private:
    QString key_;
};

} // namespace

OrderHelper::OrderDraft OrderHelper::draftOf(const DashboardShopProductListItems& product,
                                             int quantity) {
    const double price = platform::number::parseAmount(product.sellingPrice.value_or(QString()));
    // Exact money, so a binary fraction (0.1 x 3) never reaches the server.
    const platform::number::Money total =
        platform::number::Money::fromTextOrZero(product.sellingPrice.value_or(QString()))
            .times(platform::number::Quantity::whole(quantity));
    platform::json::JsonObject line;
    if (product.id)
        line["product_id"] = *product.id;
    else
        line["product_id"] = nullptr;
    line["quantity"] = quantity;
    line["price"] = price;
    line["total_price"] = total.toJsonNumber();
    OrderDraft draft;
    draft.lines.push_back(std::move(line));
    draft.sellerId = product.profileId ? QString::number(*product.profileId) : QString();
    draft.totalAmount = total.toTextWithPointZero();
    return draft;
}

QCoro::Task<> OrderHelper::handleOrderNow(QWidget* context, DashboardShopProductListItems product,
                                          int quantity) {
    const QString key = productKey(product);
    if (ordersInFlight().contains(key))
        co_return;
    const InFlightMark mark(key);
    const QPointer<QWidget> screen(context);
    OrderDraft draft = draftOf(product, quantity);
    bool placed = false;
    const OrderWriter writer = orderWriter();
    if (!writer) {
        AppLogger::e(QStringLiteral("Error creating order: no order writer"));
    } else {
        try {
            auto pending = writer(std::move(draft.lines), std::move(draft.sellerId),
                                  std::move(draft.totalAmount));
            placed = co_await std::move(pending);
        } catch (const std::exception& error) {
            AppLogger::e(QStringLiteral("Error creating order: ") +
                         QString::fromUtf8(error.what()));
        }
    }
    if (screen.isNull())
        co_return;
    if (placed)
        ModernToast::showSuccess(QStringLiteral("Order placed successfully"), screen);
    else
        ModernToast::showError(QStringLiteral("Failed to place order"), screen);
}

void OrderHelper::setOrderWriter(OrderWriter writer) {
    orderWriter() = std::move(writer);
}

} // namespace corvane
