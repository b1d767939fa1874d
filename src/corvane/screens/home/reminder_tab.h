// The "Reminder" tab of the business homes (garage owner, garage employee, shop owner, shop
// employee): the due service reminders of the home controller, its "Pre/Post", "Reminder Type"
// and "Status Type" filter sections, and one RemindersCard per row with its readers, actions
// and remark panel.
//
// The tab keeps nothing of its own: rows, selections, search text and date range are the home
// controller's, and the description is built again on every build of the home. On an
// employee's home every card action first passes the employee's permission check.
//
// The garage and shop homes differ only in data: the card's title lines (a shop titles a record
// by its product, service, garments or vehicle, by the business's core business), a few texts
// and the filter sections.
#pragma once

#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data.h"
#include "corvane/screens/home/home_tab_actions.h"
#include "corvane/widget/cards/reminder/reminders_card_config.h"
#include "corvane/widget/controllers/employee_permission_controller.h"
#include "corvane/widget/screen/generic_home/garage_home_tab_config.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace corvane {

class GarageEmpHomeController;
class HomeScrollPosition;

class ReminderTab final {
public:
    using Job = GarageShopCustomerEmployeeReminderJobCardListData;
    using Permission = EmployeePermissionController::Permission;

    enum class Business { Garage, Shop };

    // How the business works, for the shop's card texts.
    struct Flow {
        bool product = false;
        bool serviceOnly = false;
        bool laundry = false;
        bool garage = false;
    };

    struct Context {
        std::shared_ptr<GarageEmpHomeController> home;
        // The employee's home only; null on the owner's.
        std::shared_ptr<EmployeePermissionController> permissions;
        bool employee = false;
        Business business = Business::Garage;
        // The business's core business as the profile holds it (shop titles).
        std::function<std::optional<QString>()> coreBusiness;
        // The shop's flags, read again on every build; without it they follow coreBusiness and
        // the login type.
        std::function<Flow()> flow;
        std::shared_ptr<HomeScrollPosition> scrollPosition;
        // Toasts, history and activity sheets show in this widget's window.
        QPointer<QWidget> widget;
    };

    explicit ReminderTab(Context context);

    [[nodiscard]] GarageHomeTabConfig<Job> config() const;
    [[nodiscard]] QList<GenericFilterTab> filterTabs() const;
    // Apply: page 1 with the selections and the shown search text and date range.
    void applyFilters() const;
    // Owner of a garage: every filter, search and range cleared; otherwise only the status
    // selection, then page 1 with the shown search text and date range.
    void resetFilters() const;

    // --- The card -----------------------------------------------------------------------------

    [[nodiscard]] Flow flow() const;
    [[nodiscard]] RemindersCardConfig<Job> cardConfig(int index, const Job& job) const;
    [[nodiscard]] QWidget* build(QWidget* parent, int index, const Job& job) const;

    // The shop card's title: product, service, business fallbacks, garments (owner), vehicle.
    [[nodiscard]] static QString shopTitle(const Job& job, Flow flow, bool employee);
    // The shop card's three subtitle parts (empty texts left out by the card).
    [[nodiscard]] static QStringList shopSubtitle(const Job& job, Flow flow, bool employee);
    // `reminder_status`, else (shop only) `status`, else "Unknown".
    [[nodiscard]] static QString statusText(const Job& job, Business business);

    enum class Action { Call, WhatsApp, PdfView, History, Activity };
    [[nodiscard]] static Permission permissionFor(Action action);
    // Whether the card offers `action` (the shop employee of a product business has no history).
    [[nodiscard]] bool offers(Action action) const;
    // Runs `action` for `job` after the employee's check.
    QCoro::Task<> run(Action action, Job job) const;
    // The remark panel's status choice: the employee's check, then the update; throws when the
    // change is refused or not accepted, so the panel keeps its chip.
    QCoro::Task<> changeStatus(QString id, QString status) const;
    // The employee's check of `permission` (true on the owner's home).
    bool allowed(Permission permission) const;

private:
    static QCoro::Task<> runIn(ReminderTab self, Action action, Job job);
    static QCoro::Task<> changeStatusIn(ReminderTab self, QString id, QString status);

    Context context_;
    HomeTabActions actions_;
    std::shared_ptr<platform::state::Rx<bool>> laundryFlag_;
    std::shared_ptr<platform::state::Rx<bool>> hideMeter_;
};

} // namespace corvane
