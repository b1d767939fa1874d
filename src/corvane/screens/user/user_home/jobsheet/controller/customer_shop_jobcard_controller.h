// The customer's view of a shop's job sheet ("View Job Card"): the customer's job sheets as the
// server lists them, one of them put into the common job sheet form, and the update that sends
// the job sheet's complaints back (the only part the customer may change).
//
// Registered (not permanent) by the screen when none is; it outlives the screen, so the next
// opening finds it and puts its own job sheet in.
#pragma once

#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_entity.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "platform/json/json.h"

namespace corvane {

class CustomerShopJobcardController final : public GenericJobsheetController {
    Q_OBJECT
public:
    using ListEntity = GarageShopCustomerEmployeeReminderJobCardListEntity;

    CustomerShopJobcardController();
    ~CustomerShopJobcardController() override;

    // The job sheet shown.
    platform::state::Rx<std::optional<QString>> selectedJobsheetId;
    // This controller's chosen vehicle (read by the base through selectedVehicle()).
    platform::state::Rx<std::optional<GarageVehicleListData>> selectedVehicleOwn;
    platform::state::Rx<bool> isUpdating{false};
    platform::state::Rx<std::optional<ListEntity>> jobcardListResponse;
    platform::state::RxList<JobCard> jobcardList;
    platform::state::Rx<int> currentPage{1};
    platform::state::Rx<int> totalPages{0};
    platform::state::Rx<bool> isLoadingJobcards{false};

    platform::state::Rx<std::optional<GarageVehicleListData>>& selectedVehicle() override {
        return selectedVehicleOwn;
    }

    // Loads page `page` of "customer_jobsheet_dashboard_list" into jobcardList; true when the
    // answer held a list. "Failed to fetch jobsheet list" for another HTTP status, "Error: "
    // and the error for a failed request.
    QCoro::Task<bool> fetchJobsheetDashboardList(int page = 1);
    // The job sheet of `id`: page 1 first, then pages 2 to totalPages until it is found; none
    // when no page holds it.
    QCoro::Task<std::optional<JobCard>> findJobcard(QString id);
    // Puts one job sheet's id and complaints into the form (edit mode). The ticks of an
    // earlier job sheet are forgotten first.
    void populateFormFromJobcard(const JobCard& jobcard);
    // [{"complaint_id", "is_check"}] as texts, one per selected complaint in order.
    [[nodiscard]] platform::json::JsonArray complaintTypeJson() const;
    // At least one complaint; else "Please select at least one complaint".
    bool validateUpdateForm();
    // Sends the complaints of job sheet `jobsheetId`; true when the server accepted them
    // ("status" 1 or "1"). A refusal shows the answer's message, else "Failed to update
    // jobcard"; another HTTP status "Failed to update jobcard"; a failed request "Error: ".
    QCoro::Task<bool> updateJobcard(QString jobsheetId);
};

} // namespace corvane
