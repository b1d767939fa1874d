// The customer shell's Home tab: the customer's chosen location in its own top bar (changed
// through the place picker, which reloads the businesses near it), a notifications bell, and up
// to six tabbed work lists on the tabbed home (GenericHome): "Near Me", "Job Card",
// "Appointments", "Reminder Card", "Inquiry" and "Order". A business user in customer mode whose
// role is a shop gets no "Near Me"; every other tab keeps the number the home controller knows
// it by, so each position still loads and refreshes its own list.
//
// All list data lives in the customer home controller (GenericUserHomeController); the Near Me
// filter's records live in the shared list cache (CustomListController). The home keeps only
// the filter's chip names, a scroll position per tab, the two tab notifiers and its back rule.
//
// One live home is remembered: the shell reaches it through the static hooks, each of which
// does nothing (or answers false) while no home is alive.
#pragma once

// The customer card reads a QPointer<QPushButton> inline.
#include <QPushButton>

#include "corvane/models/entity/book_appointment_list_appointment_lists.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data.h"
#include "corvane/models/entity/lead_list_leads.h"
#include "corvane/models/entity/login_type_entity.h"
#include "corvane/models/entity/order_accept_reject_list_orders.h"
#include "corvane/widget/cards/customer/customer_card_config.h"
#include "corvane/widget/generic_filter_tab.h"
#include "corvane/widget/screen/generic_home/generic_home.h"
#include "corvane/widget/screen/generic_home/home_scroll_position.h"
#include "corvane/widget/screen/generic_home/home_tab.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"
#include "platform/state/subscription.h"

#include <QAbstractScrollArea>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace corvane {

class BackButtonHandler;
class CustomListController;
class GenericUserHomeController;

class UserHome final : public QWidget {
    Q_OBJECT
public:
    // The controller's numbers of the six tabs (also the order in which they are shown).
    enum TabNumber {
        NearMe = 0,
        JobCard = 1,
        Appointments = 2,
        ReminderCard = 3,
        Inquiry = 4,
        Order = 5
    };
    static constexpr int kTabCount = 6;
    static constexpr int kBackWindowMs = 2000;

    // The place picker: given the location shown (none when empty), gives the picked place's
    // map, {"cleared": true}, or nothing when closed. LocationSearchScreen::show by default;
    // tests put their own (an empty function restores the default).
    using LocationPicker =
        std::function<QCoro::Task<std::optional<QVariantMap>>(std::optional<QString>)>;
    static void setLocationPicker(LocationPicker picker);
    static QCoro::Task<std::optional<QVariantMap>> pickLocation(std::optional<QString> initial);

    // `routeArguments`: the shell's start arguments; an integer "subTab" selects that tab after
    // the first frame.
    explicit UserHome(QVariantMap routeArguments = {}, QWidget* parent = nullptr);
    ~UserHome() override;

    // --- The shell's hooks (on the live home) ----------------------------------------------

    [[nodiscard]] static UserHome* current();
    // Moves to tab `index` when it is within the tab count; `flag` has no effect.
    static void changeSubTab(int index, bool flag = false);
    static void scrollToTop();
    static QCoro::Task<> refresh();
    // Whether the app may close; false without a live home.
    static QCoro::Task<bool> handleBackButton();

    // --- State --------------------------------------------------------------------------------

    [[nodiscard]] GenericHome* homeKey() const { return home_.data(); }
    [[nodiscard]] const std::shared_ptr<GenericUserHomeController>& controller() const {
        return controller_;
    }
    [[nodiscard]] const std::shared_ptr<CustomListController>& listController() const {
        return lists_;
    }
    [[nodiscard]] BackButtonHandler* backButtonHandler() const { return backHandler_; }
    [[nodiscard]] const std::shared_ptr<platform::state::Rx<int>>& currentTabIndex() const {
        return currentTabIndex_;
    }
    [[nodiscard]] const std::shared_ptr<platform::state::Rx<int>>& requestedTabIndex() const {
        return requestedTabIndex_;
    }
    [[nodiscard]] const std::shared_ptr<HomeScrollPosition>& scrollPosition(TabNumber tab) const {
        return scrollPositions_.at(static_cast<std::size_t>(tab));
    }

    // The Near Me filter's chip selections and offered names.
    using Names = std::shared_ptr<platform::state::RxList<QString>>;
    const Names selectedCategoryNames;
    const Names selectedSubCategoryNames;
    const Names selectedServiceNames;
    const Names categoryNames;
    const Names subCategoryNames;
    const Names serviceNames;

    // --- Tabs -----------------------------------------------------------------------------------

    // Whether a login type hides "Near Me" ("shop" or "shop_employee" in any letter case).
    [[nodiscard]] static bool hidesNearMe(const std::optional<LoginTypeEntity>& loginType);
    // The tab descriptions for the present login type, in chip order.
    [[nodiscard]] QList<HomeTab> buildTabConfigurations();

    // --- Location -------------------------------------------------------------------------------

    // The location a picker result sets: nothing for a closed picker or a place without "lat"
    // or "lng"; empty values for {"cleared": true}; else the place's formatted address and the
    // latitude clamped to -90..90 and the longitude brought into [-180, 180), as shortest
    // decimal texts that keep one decimal for a whole number.
    struct PickedLocation {
        QString name;
        QString latitude;
        QString longitude;
        // The picked place's city; empty for the device's own position ("Use Current
        // Location") and a cleared location.
        QString city;
    };
    [[nodiscard]] static std::optional<PickedLocation>
    locationFromPick(const std::optional<QVariantMap>& picked);
    // The top bar's location tap: picks, stores, and loads page 1 near the new position.
    QCoro::Task<> onLocationTap();

    // --- The Job Card tab (job_card_tab.cpp) ---------------------------------------------------

    // Opens a shop's job sheet for the customer ("View Job Card") and gives what it closed
    // with (true after an update). CustomerShopJobcardForm by default; tests put their own.
    using ShopJobCardOpener = std::function<QCoro::Task<QVariant>(QString jobsheetId)>;
    static void setShopJobCardOpener(ShopJobCardOpener opener);
    [[nodiscard]] HomeTab buildJobCardTab();
    // The card of one job sheet (with 12 below it).
    [[nodiscard]] QWidget*
    buildJobCard(QWidget* parent, int index,
                 const GarageShopCustomerEmployeeReminderJobCardListData& job);
    // A business user's tap on a card: "Invalid jobsheet ID" without an id; else the shop's
    // job sheet, and page 1 reloaded when it closes with true.
    QCoro::Task<> openShopJobCard(QString jobsheetId);

    // --- The Reminder Card tab (reminder_card_tab.cpp) -----------------------------------------

    [[nodiscard]] HomeTab buildReminderCardTab();
    [[nodiscard]] QWidget*
    buildReminderCard(QWidget* parent, int index,
                      const GarageShopCustomerEmployeeReminderJobCardListData& job);
    // The vehicle whose service history a reminder opens: none for a shop reminder.
    [[nodiscard]] static std::optional<QString>
    reminderHistoryVehicleId(const GarageShopCustomerEmployeeReminderJobCardListData& job);

    // --- The Appointments tab (appointment_tab.cpp) ---------------------------------------------

    using Appointment = BookAppointmentListAppointmentLists;
    [[nodiscard]] HomeTab buildAppointmentTab();
    // The customer appointment card (with 12 below it).
    [[nodiscard]] QWidget* buildAppointmentCard(QWidget* parent, int index,
                                                const Appointment& appointment);
    // "Book Appointment": the booking form, emptied, in appointment mode without a vehicle.
    void bookAppointment();

    // --- The Inquiry tab (inquiry_tab.cpp) -------------------------------------------------------

    using Lead = LeadListLeads;
    [[nodiscard]] HomeTab buildInquiryTab();
    [[nodiscard]] CustomerCardConfig<Lead> inquiryCardConfig(int index, const Lead& lead);

    // --- The Order tab (order_tab.cpp) -----------------------------------------------------------

    using OrderRecord = OrderAcceptRejectListOrders;
    // What an order's card shows and its actions use.
    struct OrderValues {
        QString id;
        // "Product" without a name.
        QString productName;
        QString sku;
        QString brand;
        QString businessName;
        // "Pending" without one.
        QString status;
        // The order's selling price (else its total, else its first line's price), else the listed
        // product's selling price, else "".
        QString price;
        // The business's three phones, else the order's own; none when empty.
        std::optional<QString> phone;
        std::optional<QString> countryCode;
    };
    [[nodiscard]] static OrderValues orderValues(const OrderRecord& order);
    [[nodiscard]] HomeTab buildOrderTab();
    [[nodiscard]] QWidget* buildOrderCard(QWidget* parent, int index, const OrderRecord& order);

    // --- The Near Me tab (near_me_tab.cpp) ------------------------------------------------------

    [[nodiscard]] HomeTab buildNearMeTab();
    // The filter sheet's sections, prepared each time it opens.
    [[nodiscard]] QList<GenericFilterTab> nearMeFilterTabs();
    // A new flag: a category, sub-category or service filter is applied.
    [[nodiscard]] std::shared_ptr<platform::state::Rx<bool>> isNearMeFilterActive() const;
    void applyNearMeFilter();
    void resetNearMeFilter();
    // The filter sheet's location row: pick (as the top bar, stored but not reloaded) and clear.
    QCoro::Task<> pickFilterLocation();
    void clearFilterLocation();

private:
    QWidget* buildTopBar(QWidget* parent);
    QWidget* buildFilterLocationRow();
    void buildHome();
    void watchFilterLists();
    void onCategoryChoice();
    void onSubCategoryChoice();
    void takePendingSubTab();
    [[nodiscard]] std::optional<int> routeSubTab() const;
    void storeLocation(const PickedLocation& location);

    QVariantMap routeArguments_;
    std::shared_ptr<GenericUserHomeController> controller_;
    std::shared_ptr<CustomListController> lists_;
    std::array<std::shared_ptr<HomeScrollPosition>, kTabCount> scrollPositions_;
    std::shared_ptr<platform::state::Rx<int>> currentTabIndex_;
    std::shared_ptr<platform::state::Rx<int>> requestedTabIndex_;
    BackButtonHandler* backHandler_ = nullptr;
    QPointer<GenericHome> home_;
    int builtTabCount_ = 0;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
