// The first page of the two garage shells: the owner's home (GarageHome) and the employee's
// (EmployeeHome). It registers the business home controller and the job sheet controllers,
// builds the six work-list tabs ("Job Card", "Reminder", "Appointment", "Inquiry",
// "Salesmen Access", "Order") and hands them to the tabbed home.
//
// The "Job Card" tab is complete here: the statistics tiles, the status and draft filters, the
// date range, the new job card and the opening of a job card for editing, each row a working
// job card (GarageJobCardItem). The other tabs show their lists, flags, empty texts, search and
// paging with a plain row each.
//
// Differences of the employee's home: title and subtitle, no branch block, no new job card or
// open-row shortcut, the employee permission controller, the status options chosen by the
// business's core business and login type, the "Job Card" tile switching the shell, and a
// permission check before every row action.
#pragma once

#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data.h"
#include "corvane/screens/garage/garage_job_card_item.h"
#include "corvane/screens/home/business_home.h"
#include "corvane/screens/home/inquiry_tab.h"
#include "corvane/screens/home/order_tab.h"
#include "corvane/screens/home/reminder_tab.h"
#include "corvane/screens/home/salesmen_access_tab.h"
#include "corvane/widget/country_initializer.h"
#include "corvane/widget/generic_filter_tab.h"
#include "corvane/widget/screen/generic_home/garage_home_tab_config.h"

#include <QList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace corvane {

class CustomListController;
class EmployeePermissionController;
class GarageEmpHomeController;
class GenericJobsheetController;
class GenericVehicleController;

// What the job card form is opened with.
struct JobCardFormRequest {
    bool editMode = false;
    // Edit only: the job card's id and vehicle id as texts.
    std::optional<QString> jobSheetId;
    std::optional<QString> vehicleId;
    bool isGarageFlow = true;
    std::shared_ptr<GenericJobsheetController> jobsheetController;
    std::shared_ptr<GenericVehicleController> vehicleController;
    // Loads the record into the form (edit only).
    std::function<QCoro::Task<>(QString)> onFetchJobSheetDetail;
};

class GarageHomeFrame : public BusinessHome {
    Q_OBJECT
public:
    using Job = GarageShopCustomerEmployeeReminderJobCardListData;
    // Opens the job card form; gives what it closed with (true after a save).
    using JobCardFormOpener = std::function<QCoro::Task<QVariant>(JobCardFormRequest)>;
    // By default the "/jobsheet-form" route (a placeholder page without one).
    static void setJobCardFormOpener(JobCardFormOpener opener);

    enum class Tile { DuePayment, JobCard, Customer, Vehicle };

    ~GarageHomeFrame() override;

    [[nodiscard]] bool isEmployeeHome() const { return employee_; }
    [[nodiscard]] const std::shared_ptr<GarageEmpHomeController>& homeController() const {
        return home_;
    }
    [[nodiscard]] const std::shared_ptr<CustomListController>& listController() const {
        return lists_;
    }
    [[nodiscard]] const std::shared_ptr<GenericJobsheetController>& jobsheetController() const {
        return jobsheet_;
    }
    [[nodiscard]] const GarageJobCardItem& jobCardItem() const { return *item_; }

    // The six tab descriptions, in chip order.
    [[nodiscard]] virtual QList<HomeTab> buildTabConfigurations();
    [[nodiscard]] virtual GarageHomeTabConfig<Job> buildJobsheetTabConfig();
    // What the "Reminder" and "Inquiry" tabs of this home are built on (a shop home gives its
    // own business and flags).
    [[nodiscard]] virtual ReminderTab::Context reminderTabContext();
    [[nodiscard]] virtual InquiryTab::Context inquiryTabContext();
    // What the "Salesmen Access" and "Order" tabs of this home are built on (the shop homes
    // give their business and flow).
    [[nodiscard]] virtual SalesmenAccessTab::Context salesmenTabContext(int scrollTab);
    [[nodiscard]] virtual OrderTab::Context orderTabContext(int scrollTab);
    // The "Status Type" and "Draft Tag" sections, built when the sheet opens.
    [[nodiscard]] virtual QList<GenericFilterTab> jobFilterTabs() const;
    // The statistics tiles above the job card list.
    [[nodiscard]] virtual QList<QWidget*> buildJobCardHeaderWidgets(QWidget* parent);
    [[nodiscard]] QString tileValue(Tile tile) const;
    void onTileTap(Tile tile);
    // The business's core business as the profile holds it (see the cpp); recomputed each call.
    [[nodiscard]] virtual std::optional<QString> getCoreBusinessValue() const;

    // The filter sheet's Apply and Reset: page 1 with the stored range.
    void applyJobFilters();
    void resetJobFilters();

    void openNewJobCardForm();
    virtual void openJobCard(const Job& job);

protected:
    // A subclass that describes its own tabs passes `startNow` false and calls startFrame()
    // once its own members exist.
    GarageHomeFrame(QString role, bool employee, QWidget* parent, bool startNow = true);
    // Builds the tabbed home and follows the overview and the login type (owner).
    void startFrame();

    [[nodiscard]] GenericHomeConfig buildHomeConfig() override;

    // The work-list tabs other than "Job Card", each with the scroll position of `scrollTab`.
    [[nodiscard]] HomeTab reminderTab(int scrollTab);
    [[nodiscard]] HomeTab appointmentTab(int scrollTab);
    [[nodiscard]] HomeTab inquiryTab(int scrollTab);
    [[nodiscard]] HomeTab salesmenTab(int scrollTab);
    [[nodiscard]] HomeTab orderTab(int scrollTab);
    // Opens the "/jobsheet-form" route (or the test's opener) and refreshes after a save.
    QCoro::Task<> openFormWith(JobCardFormRequest request, bool refreshAfterSave) {
        return openForm(std::move(request), refreshAfterSave);
    }
    [[nodiscard]] const std::shared_ptr<GenericVehicleController>& vehicleController() const {
        return vehicles_;
    }
    [[nodiscard]] const std::shared_ptr<EmployeePermissionController>& permissions() const {
        return permissions_;
    }

private:
    QCoro::Task<> openForm(JobCardFormRequest request, bool refreshAfterSave);
    void fetchJobsWithStoredRange();

    bool employee_;
    std::shared_ptr<GarageEmpHomeController> home_;
    std::shared_ptr<CustomListController> lists_;
    std::shared_ptr<GenericJobsheetController> jobsheet_;
    std::shared_ptr<GenericVehicleController> vehicles_;
    std::shared_ptr<EmployeePermissionController> permissions_;
    CountryInitializer country_;
    std::unique_ptr<GarageJobCardItem> item_;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
