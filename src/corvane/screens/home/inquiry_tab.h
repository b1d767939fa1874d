// The "Inquiry" tab of the business homes (garage owner, garage employee, shop owner, shop
// employee): the leads of the home controller with their "Status Type" filter, one CustomerCard
// per lead with its actions and remark panel, and the add button that records a new customer
// with an inquiry ("Add Customer").
//
// The tab keeps nothing of its own: rows, selection, search text and date range are the home
// controller's. On an employee's home every card action first passes the employee's permission
// check. The garage and shop homes differ only in a few actions (see run()).
#pragma once

// The customer card reads a QPointer<QPushButton> inline.
#include <QPushButton>

#include "corvane/models/entity/lead_list_leads.h"
#include "corvane/screens/home/home_tab_actions.h"
#include "corvane/widget/cards/customer/customer_card_config.h"
#include "corvane/widget/controllers/employee_permission_controller.h"
#include "corvane/widget/screen/generic_home/garage_home_tab_config.h"

#include <QPointer>
#include <QString>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace corvane {

class GarageEmpHomeController;
class HomeScrollPosition;

class InquiryTab final {
public:
    using Lead = LeadListLeads;
    using Permission = EmployeePermissionController::Permission;
    // Opens the customer form for a new customer with an inquiry; ends when it is closed.
    using CustomerFormOpener = std::function<QCoro::Task<QVariant>()>;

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

    explicit InquiryTab(Context context);

    // By default the customer form page titled "Add Customer & Inquiry" on the registered (or a
    // newly registered) customer controller, reset first.
    static void setCustomerFormOpener(CustomerFormOpener opener);

    [[nodiscard]] GarageHomeTabConfig<Lead> config() const;
    [[nodiscard]] QList<GenericFilterTab> filterTabs() const;
    // Page 1 of the leads with the selection and the shown search text and date range.
    void reloadShown() const;
    void resetFilters() const;
    // Opens the customer form, then reloads the leads whatever it closed with.
    QCoro::Task<> addCustomer() const;

    // --- The card -----------------------------------------------------------------------------

    // Brand, name and number of the first vehicle joined with blanks, " +n more" after it when
    // there are further vehicles; none when there is nothing to show.
    [[nodiscard]] static std::optional<QString> vehicleSummary(const Lead& lead);
    // "" when absent; "Pending" on the garage employee's home.
    [[nodiscard]] QString statusOf(const Lead& lead) const;
    [[nodiscard]] CustomerCardConfig<Lead> cardConfig(int index, const Lead& lead) const;
    [[nodiscard]] QWidget* build(QWidget* parent, int index, const Lead& lead) const;

    enum class Action { Call, WhatsApp, Email, Activity, History };
    [[nodiscard]] static Permission permissionFor(Action action);
    [[nodiscard]] bool offers(Action action) const;
    QCoro::Task<> run(Action action, Lead lead) const;
    // The remark panel's status choice: the employee's check, then the update; throws when
    // refused or not accepted, so the panel (and the card's status) stay as they were.
    QCoro::Task<> changeStatus(QString id, QString status) const;
    bool allowed(Permission permission) const;

private:
    static QCoro::Task<> runIn(InquiryTab self, Action action, Lead lead);
    static QCoro::Task<> changeStatusIn(InquiryTab self, QString id, QString status);
    static QCoro::Task<> addCustomerIn(InquiryTab self);

    Context context_;
    HomeTabActions actions_;
    std::shared_ptr<platform::state::Rx<bool>> shown_;
};

} // namespace corvane
