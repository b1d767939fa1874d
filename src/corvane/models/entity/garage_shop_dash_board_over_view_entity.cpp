#include "corvane/models/entity/garage_shop_dash_board_over_view_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

namespace {

// Orders, appointments and salesman access requests share one table.
template <class Counts>
ModelSpec acceptRejectSpec(const char* className) {
    return ModelBuilder<Counts>(className)
        .field(&Counts::all, "All", rules::numberAsInteger)
        .field(&Counts::pending, "Pending", rules::numberAsInteger)
        .field(&Counts::accept, "Accept", rules::numberAsInteger)
        .field(&Counts::reject, "Reject", rules::numberAsInteger)
        .build();
}

} // namespace

const ModelSpec& GarageShopDashBoardOverViewOrderCounts::modelSpec() {
    static const ModelSpec spec = acceptRejectSpec<GarageShopDashBoardOverViewOrderCounts>(
        "GarageShopDashBoardOverViewOrderCounts");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopDashBoardOverViewOrderCounts)

const ModelSpec& GarageShopDashBoardOverViewBookAppointmentCounts::modelSpec() {
    static const ModelSpec spec =
        acceptRejectSpec<GarageShopDashBoardOverViewBookAppointmentCounts>(
            "GarageShopDashBoardOverViewBookAppointmentCounts");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopDashBoardOverViewBookAppointmentCounts)

const ModelSpec& GarageShopDashBoardOverViewSalesmanAccessCounts::modelSpec() {
    static const ModelSpec spec = acceptRejectSpec<GarageShopDashBoardOverViewSalesmanAccessCounts>(
        "GarageShopDashBoardOverViewSalesmanAccessCounts");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopDashBoardOverViewSalesmanAccessCounts)

const ModelSpec& GarageShopDashBoardOverViewProductStatusCounts::modelSpec() {
    using M = GarageShopDashBoardOverViewProductStatusCounts;
    static const ModelSpec spec = ModelBuilder<M>("GarageShopDashBoardOverViewProductStatusCounts")
                                      .field(&M::all, "All", rules::numberAsInteger)
                                      .field(&M::available, "Available", rules::numberAsInteger)
                                      .field(&M::onGoing, "On Going", rules::numberAsInteger)
                                      .field(&M::soldOut, "Sold Out", rules::numberAsInteger)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopDashBoardOverViewProductStatusCounts)

const ModelSpec& GarageShopDashBoardOverViewLeadStatusCounts::modelSpec() {
    using M = GarageShopDashBoardOverViewLeadStatusCounts;
    static const ModelSpec spec =
        ModelBuilder<M>("GarageShopDashBoardOverViewLeadStatusCounts")
            .field(&M::all, "All", rules::numberAsInteger)
            .field(&M::newLead, "New Lead", rules::numberAsInteger)
            .field(&M::notConnected, "Not Connected", rules::numberAsInteger)
            .field(&M::notInterested, "Not Interested", rules::numberAsInteger)
            .field(&M::callbackScheduled, "Callback Scheduled", rules::numberAsInteger)
            .field(&M::appointmentBooked, "Appointment Booked", rules::numberAsInteger)
            .field(&M::readyForPickup, "Ready for Pickup", rules::numberAsInteger)
            .field(&M::vehicleReceived, "Vehicle Received", rules::numberAsInteger)
            .field(&M::jobCreated, "Job Created", rules::numberAsInteger)
            .field(&M::serviceDone, "Service Done", rules::numberAsInteger)
            .field(&M::canceled, "Canceled", rules::numberAsInteger)
            .field(&M::technicianAssigned, "Technician Assigned", rules::numberAsInteger)
            .field(&M::serviceCompleted, "Service Completed", rules::numberAsInteger)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopDashBoardOverViewLeadStatusCounts)

const ModelSpec& GarageShopDashBoardOverViewRemainingJobsheetStatusCounts::modelSpec() {
    using M = GarageShopDashBoardOverViewRemainingJobsheetStatusCounts;
    static const ModelSpec spec =
        ModelBuilder<M>("GarageShopDashBoardOverViewRemainingJobsheetStatusCounts")
            .field(&M::all, "All", rules::numberAsInteger)
            .field(&M::notConnected, "Not Connected", rules::numberAsInteger)
            .field(&M::notInterested, "Not Interested", rules::numberAsInteger)
            .field(&M::callbackScheduled, "Callback Scheduled", rules::numberAsInteger)
            .field(&M::appointmentBooked, "Appointment Booked", rules::numberAsInteger)
            .field(&M::readyForPickup, "Ready for Pickup", rules::numberAsInteger)
            .field(&M::vehicleReceived, "Vehicle Received", rules::numberAsInteger)
            .field(&M::jobCreated, "Job Created", rules::numberAsInteger)
            .field(&M::serviceDone, "Service Done", rules::numberAsInteger)
            .field(&M::technicianAssigned, "Technician Assigned", rules::numberAsInteger)
            .field(&M::serviceCompleted, "Service Completed", rules::numberAsInteger)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopDashBoardOverViewRemainingJobsheetStatusCounts)

const ModelSpec& GarageShopDashBoardOverViewJobsheetStatusCounts::modelSpec() {
    using M = GarageShopDashBoardOverViewJobsheetStatusCounts;
    static const ModelSpec spec =
        ModelBuilder<M>("GarageShopDashBoardOverViewJobsheetStatusCounts")
            .field(&M::all, "All", rules::numberAsInteger)
            .field(&M::pending, "Pending", rules::numberAsInteger)
            .field(&M::inProcess, "In Process", rules::numberAsInteger)
            .field(&M::productsPending, "Products Pending", rules::numberAsInteger)
            .field(&M::inBodywork, "In Bodywork", rules::numberAsInteger)
            .field(&M::ready, "Ready", rules::numberAsInteger)
            .field(&M::delivered, "Delivered", rules::numberAsInteger)
            .field(&M::callback, "Callback", rules::numberAsInteger)
            .field(&M::canceled, "Canceled", rules::numberAsInteger)
            .field(&M::processing, "Processing", rules::numberAsInteger)
            .field(&M::jobDone, "Job Done", rules::numberAsInteger)
            .field(&M::hold, "Hold", rules::numberAsInteger)
            .field(&M::newLead, "New Lead", rules::numberAsInteger)
            .field(&M::jobCreated, "Job Created", rules::numberAsInteger)
            .field(&M::engineerAssigned, "Engineer Assigned", rules::numberAsInteger)
            .field(&M::inspection, "Inspection", rules::numberAsInteger)
            .field(&M::estimateGiven, "Estimate Given", rules::numberAsInteger)
            .field(&M::approvalPending, "Approval Pending", rules::numberAsInteger)
            .field(&M::inProgress, "In Progress", rules::numberAsInteger)
            .field(&M::productsRequested, "Products Requested", rules::numberAsInteger)
            .field(&M::inTesting, "In Testing", rules::numberAsInteger)
            .field(&M::awaitingCustomerPickup, "Awaiting Customer Pickup", rules::numberAsInteger)
            .field(&M::closedJob, "Closed Job", rules::numberAsInteger)
            .field(&M::rework, "Rework", rules::numberAsInteger)
            .field(&M::cancelled, "Cancelled", rules::numberAsInteger)
            .field(&M::received, "Received", rules::numberAsInteger)
            .field(&M::sorting, "Sorting", rules::numberAsInteger)
            .field(&M::washing, "Washing", rules::numberAsInteger)
            .field(&M::drying, "Drying", rules::numberAsInteger)
            .field(&M::ironing, "Ironing", rules::numberAsInteger)
            .field(&M::packing, "Packing", rules::numberAsInteger)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopDashBoardOverViewJobsheetStatusCounts)

const ModelSpec& GarageShopDashBoardOverViewEntity::modelSpec() {
    using M = GarageShopDashBoardOverViewEntity;
    static const ModelSpec spec =
        ModelBuilder<M>("GarageShopDashBoardOverViewEntity")
            .field(&M::status, "status", rules::numberAsInteger)
            .field(&M::productCount, "product_count", rules::numberAsInteger)
            .field(&M::totalVehicle, "total_vehicle", rules::numberAsInteger)
            .field(&M::totalCustomer, "total_customer", rules::numberAsInteger)
            .field(&M::totalEmployee, "total_employee", rules::numberAsInteger)
            .field(&M::totalJobsheet, "total_jobsheet", rules::numberAsInteger)
            .field(&M::totalAmount, "total_amount", rules::numberAsDecimal)
            .field(&M::totalPaid, "total_paid", rules::numberAsDecimal)
            .field(&M::totalDue, "total_due", rules::numberAsDecimal)
            .field(&M::totalDuePaymentJobsheetCount, "total_due_payment_jobsheet_count",
                   rules::numberAsInteger)
            .record(&M::jobsheetStatusCounts, "jobsheet_status_counts", rules::recordOrNull)
            .record(&M::remainingJobsheetStatusCounts, "remaining_jobsheet_status_counts",
                    rules::recordOrNull)
            .record(&M::leadStatusCounts, "lead_status_counts", rules::recordOrNull)
            .record(&M::productStatusCounts, "product_status_counts", rules::recordOrNull)
            .record(&M::salesmanAccessCounts, "salesman_access_counts", rules::recordOrNull)
            .record(&M::bookAppointmentCounts, "book_appointment_counts", rules::recordOrNull)
            .record(&M::orderCounts, "order_counts", rules::recordOrNull)
            .field(&M::message, "message", rules::anyAsText)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopDashBoardOverViewEntity)

} // namespace corvane
