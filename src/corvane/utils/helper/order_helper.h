// Places a one-line order for a marketplace product straight from its card ("Order Now" on the
// shop grid, the catalogue list and the public business page).
//
// The order goes through the app's shared write controller, which lives in a higher layer; it
// names itself here in the file that defines it:
//
//     [[maybe_unused]] const bool kOrderWriterBinding =
//         OrderHelper::bindOrderWriter<CustomAddUpdateController>();
#pragma once

#include "corvane/models/entity/dashboard_shop_product_list_items.h"
#include "platform/json/json.h"
#include "platform/state/registry.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <utility>

class QWidget;

namespace corvane {

class OrderHelper final {
public:
    OrderHelper() = delete;

    // Sends the order lines for the seller with the total as text; true when the server
    // accepted the order.
    using OrderWriter = std::function<QCoro::Task<bool>(platform::json::JsonArray lines,
                                                        QString sellerId, QString totalAmount)>;

    // Orders `quantity` of `product` from its seller: one line {"product_id", "quantity",
    // "price", "total_price"} with the selling price (0 when missing or unreadable) and the
    // total rounded to paise, the seller's `profile_id` as text (empty when missing, which the
    // writer refuses). Shows "Order placed successfully" or "Failed to place order" while
    // `context` still exists, nothing once it is gone. While an order for the product is in
    // flight, further calls for the same product do nothing.
    static QCoro::Task<> handleOrderNow(QWidget* context, DashboardShopProductListItems product,
                                        int quantity);

    // The one order line and the total text of handleOrderNow.
    struct OrderDraft {
        platform::json::JsonArray lines;
        QString sellerId;
        QString totalAmount; // always with a fraction digit: "250.0", "241.0", "0.3"
    };
    [[nodiscard]] static OrderDraft draftOf(const DashboardShopProductListItems& product,
                                            int quantity);

    // Names the write controller W (found in the registry, or created and registered there)
    // whose createOrder(lines, sellerId, totalAmount) places the orders. Returns true (for a
    // file-scope initialiser).
    template <typename W>
    static bool bindOrderWriter() {
        setOrderWriter([](platform::json::JsonArray lines, QString sellerId,
                          QString totalAmount) -> QCoro::Task<bool> {
            const auto writer =
                platform::state::Registry::instance().put<W>([] { return std::make_shared<W>(); });
            auto pending =
                writer->createOrder(std::move(lines), std::move(sellerId), std::move(totalAmount));
            co_return co_await std::move(pending);
        });
        return true;
    }
    // Replaces the writer; an empty one makes every order fail.
    static void setOrderWriter(OrderWriter writer);
};

} // namespace corvane
