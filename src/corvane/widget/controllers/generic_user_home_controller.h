// The state of the customer's home: the businesses near the customer's position (the "Near Me"
// tab, with search, filters and paging), the customer's work tabs (job sheets, appointments,
// reminders, inquiries, orders) with their search and date filters, and the customer's
// vehicles. One shared instance serves the customer app: registered by type, without tag and
// not permanent, by whichever customer screen comes first.
//
// Home tab indices: 0 "Near Me", 1 "Job Card", 2 "Appointments", 3 "Reminder Card",
// 4 "Inquiry", 5 "Order".
//
// Lists never show an older answer over a newer one: each paged list (PagedList) drops the
// answer of a request that a later first-page request has overtaken.
#pragma once

#include "corvane/api/paged_list.h"
#include "corvane/models/entity/book_appointment_list_appointment_lists.h"
#include "corvane/models/entity/customer_vehicle_list_vehicle.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data.h"
#include "corvane/models/entity/lead_list_leads.h"
#include "corvane/models/entity/login_type_entity.h"
#include "corvane/models/entity/order_accept_reject_list_orders.h"
#include "corvane/models/entity/sales_garage_add_list_garage.h"
#include "corvane/utils/status_action.h"
#include "platform/async/request_generation.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"
#include "platform/state/rx_set.h"

#include <QDate>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

namespace corvane {

// One page of businesses near the customer (GenericUserHomeController::fetchUserGarageList). A
// coordinate that is not given is taken from the controller's position; every other part that is
// not given is not sent.
struct UserGarageListRequest {
    std::optional<QString> latitude{};
    std::optional<QString> longitude{};
    int page = 1;
    std::optional<QString> query{};
    std::optional<qint64> categoryId{};
    std::optional<qint64> subCategoryId{};
    std::optional<QList<qint64>> serviceIds{};
    bool reset = false;
    bool silent = false;
};

// Optional filters of one page of a customer work tab, already formatted.
struct UserHomeTabFilter {
    std::optional<QString> search{};
    std::optional<QString> startDate{};
    std::optional<QString> endDate{};
};

class GenericUserHomeController final : public platform::state::Controller {
    Q_OBJECT

public:
    using JobCard = GarageShopCustomerEmployeeReminderJobCardListData;

    using GarageListRequest = UserGarageListRequest;
    using TabFilter = UserHomeTabFilter;

    static constexpr qint64 kSearchDebounceMs = 350;
    static constexpr std::chrono::milliseconds kLocationTimeLimit{10'000};

    explicit GenericUserHomeController(QObject* parent = nullptr);
    ~GenericUserHomeController() override;

    // --- Position and the businesses near it ------------------------------------------------

    // The text of the address field (restored or resolved addresses are written into it).
    platform::state::Rx<QString> locationController;
    // Home tabs loaded once.
    platform::state::RxSet<int> loadedTabs;
    // True until the first position-and-businesses load has finished.
    platform::state::Rx<bool> isInitialLoading{true};
    // The businesses near the position, paged; the fields named after it are its parts.
    PagedList<SalesGarageAddListGarage> garages;
    platform::state::RxList<SalesGarageAddListGarage>& userGarageList = garages.items;
    // The server's login type answer; the home shows "Near Me" unless it is a shop role.
    platform::state::Rx<std::optional<LoginTypeEntity>> loginType;
    platform::state::Rx<int>& garageCurrentPage = garages.page;
    platform::state::Rx<bool>& garageHasMore = garages.hasMore;
    platform::state::Rx<bool>& isLoadingMoreGarages = garages.loadingMore;
    // The text of the business search field, and the trimmed search.
    platform::state::Rx<QString> garageSearchController;
    platform::state::Rx<QString> garageSearchQuery;
    // Set by the home's filter sheet.
    platform::state::Rx<std::optional<qint64>> filterCategoryId;
    platform::state::Rx<std::optional<qint64>> filterSubCategoryId;
    platform::state::RxList<qint64> filterServiceIds;
    // General busy flag: up while the login type, a non-silent first page of businesses or of
    // vehicles, or an appointment status change runs (one of them ending leaves it up for the
    // others).
    platform::state::Rx<bool> isLoading{false};
    platform::state::Rx<bool> isLocationLoading{false};
    // The chosen address and its coordinates as decimal text; "" while unknown.
    platform::state::Rx<QString> userLocation;
    // The city of a picked place; "" for the device's own position.
    platform::state::Rx<QString> userCity;
    platform::state::Rx<QString> userLatitude;
    platform::state::Rx<QString> userLongitude;
    // A first page of businesses is loading (the full-list loader).
    platform::state::Rx<bool>& isGarageLoading = garages.loading;
    // A home tab that another piece asks the home to switch to.
    platform::state::Rx<std::optional<int>> pendingSubTab;

    // --- Work tabs and vehicles ---------------------------------------------------------------

    // The paged work tabs and vehicles; the fields named after each are its parts.
    PagedList<JobCard> jobs;
    PagedList<JobCard> reminders;
    PagedList<LeadListLeads> leads;
    PagedList<CustomerVehicleListVehicle> vehicles;

    platform::state::RxList<JobCard>& jobList = jobs.items;
    platform::state::RxList<BookAppointmentListAppointmentLists> appointmentList;
    platform::state::RxList<LeadListLeads>& leadList = leads.items;
    platform::state::RxList<OrderAcceptRejectListOrders> orderList;
    platform::state::RxList<JobCard>& reminderList = reminders.items;
    platform::state::RxList<CustomerVehicleListVehicle>& vehicleList = vehicles.items;

    platform::state::Rx<int>& vehicleCurrentPage = vehicles.page;
    platform::state::Rx<bool>& vehicleHasMore = vehicles.hasMore;
    platform::state::Rx<bool>& isLoadingMoreVehicles = vehicles.loadingMore;
    platform::state::Rx<QString> vehicleSearchQuery;

    platform::state::Rx<QString> jobSearchQuery;
    platform::state::Rx<QString> leadSearchQuery;
    platform::state::Rx<QString> reminderSearchQuery;

    // Date filters: local calendar dates and the preset label ("" when no filter is set).
    platform::state::Rx<std::optional<QDate>> jobStartDate;
    platform::state::Rx<std::optional<QDate>> jobEndDate;
    platform::state::Rx<QString> jobDatePreset;
    platform::state::Rx<std::optional<QDate>> leadStartDate;
    platform::state::Rx<std::optional<QDate>> leadEndDate;
    platform::state::Rx<QString> leadDatePreset;
    platform::state::Rx<std::optional<QDate>> reminderStartDate;
    platform::state::Rx<std::optional<QDate>> reminderEndDate;
    platform::state::Rx<QString> reminderDatePreset;

    platform::state::Rx<int>& leadCurrentPage = leads.page;
    platform::state::Rx<bool>& leadHasMore = leads.hasMore;
    platform::state::Rx<bool>& isLoadingMoreLeads = leads.loadingMore;
    platform::state::Rx<int>& reminderCurrentPage = reminders.page;
    platform::state::Rx<bool>& reminderHasMore = reminders.hasMore;
    platform::state::Rx<bool>& isLoadingMoreReminders = reminders.loadingMore;
    platform::state::Rx<int>& jobCurrentPage = jobs.page;
    platform::state::Rx<bool>& jobHasMore = jobs.hasMore;
    platform::state::Rx<bool>& isLoadingMoreJobs = jobs.loadingMore;

    platform::state::Rx<bool> isAppointmentLoading{false};
    platform::state::Rx<bool>& isJobLoading = jobs.loading;
    platform::state::Rx<bool>& isLeadLoading = leads.loading;
    platform::state::Rx<bool>& isReminderLoading = reminders.loading;
    platform::state::Rx<bool> isOrderLoading{false};

    // --- Position and businesses --------------------------------------------------------------

    // Asks the server for the login type; stores it, leaves the customer home when the role
    // has changed, and fills `loginType`.
    QCoro::Task<> fetchLoginType();
    // Finds a position (the known one, else the device's within 10 s) and loads page 1 of the
    // businesses near it; without a position, page 1 without coordinates.
    QCoro::Task<> getCurrentLocation();
    // Stores the position fields in the preferences.
    void saveLocationData();
    QCoro::Task<> fetchUserGarageList(GarageListRequest request = {});
    // The next page with the current position, search and filters.
    QCoro::Task<> loadMoreUserGarages();
    // Sets the search and reloads page 1 after 350 ms without a further call.
    void updateSearchGarages(const QString& text);
    // Reloads page 1 of businesses without the full-screen loader.
    QCoro::Task<> refreshHome();

    // --- Work tabs ------------------------------------------------------------------------------

    QCoro::Task<> fetchJobList(int page, bool reset, bool silent, TabFilter filter = {});
    QCoro::Task<> fetchReminderList(int page, bool reset, bool silent, TabFilter filter = {});
    QCoro::Task<> fetchLeadList(int page, bool reset, bool silent, TabFilter filter = {});

    QCoro::Task<> loadMoreJobs();
    QCoro::Task<> loadMoreReminders();
    QCoro::Task<> loadMoreLeads();

    // Store the search and reload page 1 (not awaited). An emptied inquiry search keeps the
    // inquiries shown unless a search was asked before (its matches are then replaced).
    void updateSearchJobCards(const QString& text);
    void updateSearchReminder(const QString& text);
    void updateSearchLead(const QString& text);

    QCoro::Task<> applyJobDateFilter();
    QCoro::Task<> applyReminderDateFilter();
    QCoro::Task<> applyLeadDateFilter();
    // Clear the tab's dates and label and reload page 1 (also when none was set).
    QCoro::Task<> clearJobDateFilter();
    QCoro::Task<> clearReminderDateFilter();
    QCoro::Task<> clearLeadDateFilter();
    // Store a picked range with the label "Custom Range", without loading.
    void setJobCustomRange(const QDate& start, const QDate& end);
    void setReminderCustomRange(const QDate& start, const QDate& end);
    void setLeadCustomRange(const QDate& start, const QDate& end);
    // Run the preset of that label (any other label keeps the dates), then apply the filter.
    QCoro::Task<> handleJobPresetSelection(QString label);
    QCoro::Task<> handleReminderPresetSelection(QString label);
    QCoro::Task<> handleLeadPresetSelection(QString label);

    void setJobPresetToday();
    void setJobPresetYesterday();
    void setJobPresetLast7Days();
    void setJobPresetLast30Days();
    void setJobPresetThisMonth();
    void setJobPresetLastMonth();
    void setReminderPresetToday();
    void setReminderPresetYesterday();
    void setReminderPresetLast7Days();
    void setReminderPresetLast30Days();
    void setReminderPresetThisMonth();
    void setReminderPresetLastMonth();
    void setLeadPresetToday();
    void setLeadPresetYesterday();
    void setLeadPresetLast7Days();
    void setLeadPresetLast30Days();
    void setLeadPresetThisMonth();
    void setLeadPresetLastMonth();

    QCoro::Task<> fetchAppointmentList(bool silent);
    QCoro::Task<> fetchOrderList(bool silent);

    QCoro::Task<> fetchVehicleList(int page, bool reset,
                                   std::optional<QString> query = std::nullopt,
                                   bool silent = false);
    QCoro::Task<> loadMoreVehicles();
    void updateSearchVehicle(const QString& text);

    // Loads a tab on its first visit.
    QCoro::Task<> loadTabDataIfNeeded(int index);
    // Reloads one tab (pull-to-refresh, re-tap); no search or dates are sent.
    QCoro::Task<> refreshTabData(int index);
    // Reloads page 1 of job sheets with the current search and dates.
    QCoro::Task<> refreshJobCards();

    // True only when the server accepted the change (`status` 1); the appointments are then
    // reloaded.
    QCoro::Task<bool> updateAppointmentStatus(QString appointmentId, QString status);

protected:
    void onInit() override;

private:
    enum class WorkTab { Jobs, Reminders, Leads };
    struct TabState;

    QCoro::Task<> startAfterFirstFrame();
    QCoro::Task<> fetchLoginTypeLogged();
    QCoro::Task<> runVersionCheck();
    QCoro::Task<> initializeData();
    void restoreLocationData();
    QCoro::Task<> refreshFirstTabData(bool silent);

    [[nodiscard]] TabState tab(WorkTab which);
    QCoro::Task<> fetchTabPage(WorkTab which, int page, bool reset, bool silent, TabFilter filter);
    void syncLoading();
    QCoro::Task<> loadMore(WorkTab which);
    void updateSearch(WorkTab which, const QString& text);
    QCoro::Task<> applyDateFilter(WorkTab which);
    QCoro::Task<> clearDateFilter(WorkTab which);
    void setCustomRange(WorkTab which, const QDate& start, const QDate& end);
    QCoro::Task<> handlePresetSelection(WorkTab which, QString label);
    void storePreset(WorkTab which, const QDate& start, const QDate& end, const QString& label);

    QCoro::Task<> refreshJobCardTabData();
    QCoro::Task<> refreshAppointmentTabData();
    QCoro::Task<> refreshReminderTabData();
    QCoro::Task<> refreshLeadTabData();
    QCoro::Task<> refreshOrderTabData();

    // "yyyy-MM-dd", or nothing for no date.
    [[nodiscard]] static std::optional<QString> formatDate(const std::optional<QDate>& date);

    bool isInitialized_ = false;
    bool isInitializing_ = false;
    QString lastGarageRequestKey_;
    // The inquiry search last asked for ("" for none).
    QString lastLeadSearch_;
    // One tick per call of updateSearchGarages; the search waits for the last tick.
    platform::state::Rx<quint64> searchEdits_{0};
    // Page 1 of businesses with the current position, search and filters (silent).
    void searchGarages();

    platform::async::RequestGeneration appointmentGeneration_;
    platform::async::RequestGeneration orderGeneration_;
    // The appointment status change, shown once accepted.
    StatusAction statusChanges_{this};
    // What holds isLoading up besides the vehicles' first page.
    platform::state::Rx<bool> loginTypeLoading_{false};
    platform::state::Rx<bool> garagesLoading_{false};
    int garagePagesShown_ = 0;
    platform::state::Rx<bool> appointmentStatusLoading_{false};
};

} // namespace corvane
