// The "Order" tab of the business homes (garage owner and employee, shop owner and employee):
// product orders, either received ("Orders") or placed by the business ("My Orders") as the
// header's two tabs choose, with their "Status Type" filter and one order card per order whose
// status chip moves the order through the statuses allowed from where it stands.
//
// The tab keeps nothing of its own: orders carry no dates, so the tab shows no date menu and
// leaves the job card tab's range alone. Rows, order type, selection and search text are the
// home controller's. A status chosen on the chip shows
// on the row only once the server accepted it.
//
// Garage and shop differ only in data (Business): which texts name the order's other party and
// give its phone, and, on the shop employee's home, the permission checks of call and WhatsApp
// and no history for a product business.
#pragma once

#include "corvane/models/entity/order_accept_reject_list_orders.h"
#include "corvane/widget/cards/order/order_card_config.h"
#include "corvane/widget/controllers/employee_permission_controller.h"
#include "corvane/widget/screen/generic_home/garage_home_tab_config.h"

#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace corvane {

class GarageEmpHomeController;
class HomeScrollPosition;

class OrderTab final {
public:
    using Order = OrderAcceptRejectListOrders;
    using Permission = EmployeePermissionController::Permission;

    enum class Business { Garage, Shop };

    struct Context {
        std::shared_ptr<GarageEmpHomeController> home;
        // The employee's home only; null on the owner's.
        std::shared_ptr<EmployeePermissionController> permissions;
        bool employee = false;
        Business business = Business::Garage;
        // Whether the business sells products (the shop employee then has no history action).
        std::function<bool()> isProductFlow;
        std::shared_ptr<HomeScrollPosition> scrollPosition;
        QPointer<QWidget> widget;
    };

    // What the card shows and its actions use of one order.
    struct Values {
        QString id;
        QString productName;
        std::optional<QString> sku;
        std::optional<QString> brand;
        std::optional<QString> ownerName;
        QString status;
        std::optional<QString> price;
        // The call's number and country code.
        std::optional<QString> callPhone;
        std::optional<QString> callCountryCode;
        // WhatsApp's number and country code.
        std::optional<QString> whatsAppPhone;
        std::optional<QString> whatsAppCountryCode;
    };

    explicit OrderTab(Context context);

    [[nodiscard]] GarageHomeTabConfig<Order> config() const;
    [[nodiscard]] QList<GenericFilterTab> filterTabs() const;
    // Page 1 of the current order type with the selection and the shown search text.
    void reloadShown() const;
    // Empties the status selection, then reloadShown().
    void resetFilters() const;
    // Stores the search text and reloads page 1 quietly with it.
    void search(const QString& text) const;

    // --- The card -----------------------------------------------------------------------------

    [[nodiscard]] Values valuesOf(const Order& order) const;
    // A JSON value as the card shows it: a text as it is, a number without a trailing ".0";
    // none for null, an empty text and anything else.
    [[nodiscard]] static std::optional<QString>
    jsonText(const std::optional<platform::json::Json>& value);
    [[nodiscard]] bool isMyOrder() const;
    [[nodiscard]] OrderCardConfig<Order> cardConfig(int index, const Order& row) const;
    [[nodiscard]] QWidget* build(QWidget* parent, int index, const Order& row) const;

    enum class Action { Call, WhatsApp, History, Activity };
    [[nodiscard]] bool offers(Action action) const;
    QCoro::Task<> run(Action action, Order order) const;
    // The chip's update through the shared write controller: true once the server accepted.
    static QCoro::Task<bool> changeStatus(QString id, QString status);

private:
    static QCoro::Task<> runIn(OrderTab self, Action action, Order order);
    [[nodiscard]] bool allowed(Permission permission) const;
    [[nodiscard]] bool shopEmployee() const;

    Context context_;
};

} // namespace corvane
