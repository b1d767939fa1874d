// The owner's home overview: totals of the business and the per-status counts behind the
// status chips of the home tabs (job sheets, reminders, leads, products, salesman access,
// appointments, orders). Count keys are the status words as the server spells them.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// Orders by state. Appointments and salesman access requests have the same four counts.
struct GarageShopDashBoardOverViewOrderCounts final {
    std::optional<qint64> all{};
    std::optional<qint64> pending{};
    std::optional<qint64> accept{};
    std::optional<qint64> reject{};

    VELKORA_MODEL(GarageShopDashBoardOverViewOrderCounts);
};

struct GarageShopDashBoardOverViewBookAppointmentCounts final {
    std::optional<qint64> all{};
    std::optional<qint64> pending{};
    std::optional<qint64> accept{};
    std::optional<qint64> reject{};

    VELKORA_MODEL(GarageShopDashBoardOverViewBookAppointmentCounts);
};

struct GarageShopDashBoardOverViewSalesmanAccessCounts final {
    std::optional<qint64> all{};
    std::optional<qint64> pending{};
    std::optional<qint64> accept{};
    std::optional<qint64> reject{};

    VELKORA_MODEL(GarageShopDashBoardOverViewSalesmanAccessCounts);
};

// Products by stock state.
struct GarageShopDashBoardOverViewProductStatusCounts final {
    std::optional<qint64> all{};
    std::optional<qint64> available{};
    std::optional<qint64> onGoing{};
    std::optional<qint64> soldOut{};

    VELKORA_MODEL(GarageShopDashBoardOverViewProductStatusCounts);
};

// Leads by call status.
struct GarageShopDashBoardOverViewLeadStatusCounts final {
    std::optional<qint64> all{};
    std::optional<qint64> newLead{};
    std::optional<qint64> notConnected{};
    std::optional<qint64> notInterested{};
    std::optional<qint64> callbackScheduled{};
    std::optional<qint64> appointmentBooked{};
    std::optional<qint64> readyForPickup{};
    std::optional<qint64> vehicleReceived{};
    std::optional<qint64> jobCreated{};
    std::optional<qint64> serviceDone{};
    std::optional<qint64> canceled{};
    std::optional<qint64> technicianAssigned{};
    std::optional<qint64> serviceCompleted{};

    VELKORA_MODEL(GarageShopDashBoardOverViewLeadStatusCounts);
};

// Service reminders by status (the lead words without "New Lead" and "Canceled").
struct GarageShopDashBoardOverViewRemainingJobsheetStatusCounts final {
    std::optional<qint64> all{};
    std::optional<qint64> notConnected{};
    std::optional<qint64> notInterested{};
    std::optional<qint64> callbackScheduled{};
    std::optional<qint64> appointmentBooked{};
    std::optional<qint64> readyForPickup{};
    std::optional<qint64> vehicleReceived{};
    std::optional<qint64> jobCreated{};
    std::optional<qint64> serviceDone{};
    std::optional<qint64> technicianAssigned{};
    std::optional<qint64> serviceCompleted{};

    VELKORA_MODEL(GarageShopDashBoardOverViewRemainingJobsheetStatusCounts);
};

// Job sheets by status, over the garage, shop, product and laundry flows. "Canceled" and
// "Cancelled" are two different keys: the garage and product flows use the first, the shop
// and laundry flows the second.
struct GarageShopDashBoardOverViewJobsheetStatusCounts final {
    std::optional<qint64> all{};
    std::optional<qint64> pending{};
    std::optional<qint64> inProcess{};
    std::optional<qint64> productsPending{};
    std::optional<qint64> inBodywork{};
    std::optional<qint64> ready{};
    std::optional<qint64> delivered{};
    std::optional<qint64> callback{};
    std::optional<qint64> canceled{};
    std::optional<qint64> processing{};
    std::optional<qint64> jobDone{};
    std::optional<qint64> hold{};
    std::optional<qint64> newLead{};
    std::optional<qint64> jobCreated{};
    std::optional<qint64> engineerAssigned{};
    std::optional<qint64> inspection{};
    std::optional<qint64> estimateGiven{};
    std::optional<qint64> approvalPending{};
    std::optional<qint64> inProgress{};
    std::optional<qint64> productsRequested{};
    std::optional<qint64> inTesting{};
    std::optional<qint64> awaitingCustomerPickup{};
    std::optional<qint64> closedJob{};
    std::optional<qint64> rework{};
    std::optional<qint64> cancelled{};
    std::optional<qint64> received{};
    std::optional<qint64> sorting{};
    std::optional<qint64> washing{};
    std::optional<qint64> drying{};
    std::optional<qint64> ironing{};
    std::optional<qint64> packing{};

    VELKORA_MODEL(GarageShopDashBoardOverViewJobsheetStatusCounts);
};

// The answer of "garage_shop_dashboard_overview". The money totals are rupees with paise (a
// number is required, as for the counts); counts are whole numbers.
struct GarageShopDashBoardOverViewEntity final {
    std::optional<qint64> status{};
    std::optional<qint64> productCount{};
    std::optional<qint64> totalVehicle{};
    std::optional<qint64> totalCustomer{};
    std::optional<qint64> totalEmployee{};
    std::optional<qint64> totalJobsheet{};
    std::optional<double> totalAmount{};
    std::optional<double> totalPaid{};
    std::optional<double> totalDue{};
    std::optional<qint64> totalDuePaymentJobsheetCount{};
    std::optional<GarageShopDashBoardOverViewJobsheetStatusCounts> jobsheetStatusCounts{};
    std::optional<GarageShopDashBoardOverViewRemainingJobsheetStatusCounts>
        remainingJobsheetStatusCounts{};
    std::optional<GarageShopDashBoardOverViewLeadStatusCounts> leadStatusCounts{};
    std::optional<GarageShopDashBoardOverViewProductStatusCounts> productStatusCounts{};
    std::optional<GarageShopDashBoardOverViewSalesmanAccessCounts> salesmanAccessCounts{};
    std::optional<GarageShopDashBoardOverViewBookAppointmentCounts> bookAppointmentCounts{};
    std::optional<GarageShopDashBoardOverViewOrderCounts> orderCounts{};
    std::optional<QString> message{};

    VELKORA_MODEL(GarageShopDashBoardOverViewEntity);
};

} // namespace corvane
