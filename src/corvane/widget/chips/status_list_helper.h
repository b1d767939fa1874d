// The status vocabulary of the app: for each kind of record the ordered statuses a user sees
// and picks (icon, colour, and whether the status dialog refuses it), the colour of request
// statuses, the order statuses allowed after a given one, and the mappers that turn the
// dashboard overview's count groups into the counts beside the status filters of the home
// lists. Stateless: every getter builds a new list, so a caller may edit what it gets.
//
// Status texts are compared without regard to letter case wherever a status is shown,
// coloured or locked; the order transitions alone compare them exactly.
#pragma once

#include "corvane/models/entity/garage_shop_dash_board_over_view_entity.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/chips/status_count_map.h"
#include "corvane/widget/chips/status_entry.h"

#include <QLatin1String>
#include <QList>
#include <QRgb>
#include <QString>

#include <optional>

namespace corvane {

class StatusListHelper final {
public:
    StatusListHelper() = delete;

    // --- The status texts, as the server stores them. A text used by several lists is one of
    // these constants everywhere.
    // Job cards
    static constexpr QLatin1String kCreated{"Created"};
    static constexpr QLatin1String kInProcess{"In Process"};
    static constexpr QLatin1String kPartsPending{"Parts Pending"};
    static constexpr QLatin1String kInBodywork{"In Bodywork"};
    static constexpr QLatin1String kReady{"Ready"};
    static constexpr QLatin1String kDelivered{"Delivered"};
    static constexpr QLatin1String kRework{"Rework"};
    static constexpr QLatin1String kCanceled{"Canceled"};   // one l: garage flow and leads
    static constexpr QLatin1String kCancelled{"Cancelled"}; // two l: shop, laundry, orders
    static constexpr QLatin1String kNewLead{"New Lead"};
    static constexpr QLatin1String kJobCreated{"Job Created"};
    static constexpr QLatin1String kEngineerAssigned{"Engineer Assigned"};
    static constexpr QLatin1String kInspection{"Inspection"};
    static constexpr QLatin1String kEstimateGiven{"Estimate Given"};
    static constexpr QLatin1String kApprovalPending{"Approval Pending"};
    static constexpr QLatin1String kInProgress{"In Progress"};
    static constexpr QLatin1String kProductsRequested{"Products Requested"};
    static constexpr QLatin1String kInTesting{"In Testing"};
    static constexpr QLatin1String kAwaitingCustomerPickup{"Awaiting Customer Pickup"};
    static constexpr QLatin1String kClosedJob{"Closed Job"};
    static constexpr QLatin1String kReceived{"Received"};
    static constexpr QLatin1String kSorting{"Sorting"};
    static constexpr QLatin1String kWashing{"Washing"};
    static constexpr QLatin1String kDrying{"Drying"};
    static constexpr QLatin1String kIroning{"Ironing"};
    static constexpr QLatin1String kPacking{"Packing"};
    // Service reminders and leads
    static constexpr QLatin1String kNotConnected{"Not Connected"};
    static constexpr QLatin1String kNotInterested{"Not Interested"};
    static constexpr QLatin1String kCallbackScheduled{"Callback Scheduled"};
    static constexpr QLatin1String kAppointmentBooked{"Appointment Booked"};
    static constexpr QLatin1String kReadyForPickup{"Ready for Pickup"};
    static constexpr QLatin1String kVehicleReceived{"Vehicle Received"};
    static constexpr QLatin1String kServiceDone{"Service Done"};
    static constexpr QLatin1String kTechnicianAssigned{"Technician Assigned"};
    static constexpr QLatin1String kServiceCompleted{"Service Completed"};
    // Follow-up calls
    static constexpr QLatin1String kBookedAppointment{"Booked Appointment"};
    static constexpr QLatin1String kCallbackNextWeek{"Callback Next Week"};
    static constexpr QLatin1String kCallbackNextMonth{"Callback Next Month"};
    static constexpr QLatin1String kNoResponse{"No Response"};
    static constexpr QLatin1String kInterested{"Interested"};
    static constexpr QLatin1String kFollowUpRequired{"Follow Up Required"};
    static constexpr QLatin1String kVisitScheduled{"Visit Scheduled"};
    static constexpr QLatin1String kQuoteSent{"Quote Sent"};
    static constexpr QLatin1String kWillDecideLater{"Will Decide Later"};
    // General leads
    static constexpr QLatin1String kNew{"New"};
    static constexpr QLatin1String kContacted{"Contacted"};
    static constexpr QLatin1String kQualified{"Qualified"};
    static constexpr QLatin1String kConverted{"Converted"};
    static constexpr QLatin1String kLost{"Lost"};
    // Orders
    static constexpr QLatin1String kAddToCart{"Add to Cart"};
    static constexpr QLatin1String kOrderPlaced{"Order Placed"};
    static constexpr QLatin1String kOrderReceived{"Order Received"};
    static constexpr QLatin1String kOrderConfirmed{"Order Confirmed"};
    static constexpr QLatin1String kPaymentPending{"Payment Pending"};
    static constexpr QLatin1String kPaymentReceived{"Payment Received"};
    static constexpr QLatin1String kReadyForDispatch{"Ready for Dispatch"};
    static constexpr QLatin1String kOutForDelivery{"Out for Delivery"};
    static constexpr QLatin1String kReturned{"Returned"};
    static constexpr QLatin1String kReplacement{"Replacement"};
    // Requests (appointments, salesmen's access) and employees
    static constexpr QLatin1String kAccept{"Accept"};
    static constexpr QLatin1String kReject{"Reject"};
    static constexpr QLatin1String kActive{"Active"};
    static constexpr QLatin1String kInactive{"Inactive"};

    // The colours of request statuses.
    static constexpr QRgb kRequestRejectedColor = Shades::red500;
    static constexpr QRgb kRequestAcceptedColor = Shades::emerald500;
    static constexpr QRgb kRequestOtherColor = Shades::amber500;

    // --- The lists, in display order.
    // Job sheets of garages; also the colour fallback of the status chip.
    [[nodiscard]] static QList<StatusEntry> getJobCardStatusList();
    // Job sheets of shops outside the laundry flow.
    [[nodiscard]] static QList<StatusEntry> getShopJobCardStatusList();
    // The product-selling flow: the shop list.
    [[nodiscard]] static QList<StatusEntry> getProductJobCardStatusList();
    [[nodiscard]] static QList<StatusEntry> getLaundryJobCardStatusList();
    [[nodiscard]] static QList<StatusEntry> getGarageReminderStatusList();
    [[nodiscard]] static QList<StatusEntry> getShopReminderStatusList();
    // The garage employee's follow-up calls: the first eight of getGarageShopStatusList.
    [[nodiscard]] static QList<StatusEntry> getReminderStatusList();
    // The salesman's call results for a business (thirteen).
    [[nodiscard]] static QList<StatusEntry> getGarageShopStatusList();
    // "New Lead", the garage (shop) reminder statuses, "Canceled".
    [[nodiscard]] static QList<StatusEntry> getGarageLeadStatusList();
    [[nodiscard]] static QList<StatusEntry> getShopLeadStatusList();
    [[nodiscard]] static QList<StatusEntry> getLeadStatusList();
    [[nodiscard]] static QList<StatusEntry> getOrderStatusList();
    // Appointment bookings and salesmen's access requests.
    [[nodiscard]] static QList<StatusEntry> getPendingAcceptRejectStatusList();
    [[nodiscard]] static QList<StatusEntry> getEmployeeStatusList();

    // Whether a login type is on the shop side ("shop" or "shop_employee", any case); none and
    // every other text are the garage side.
    [[nodiscard]] static bool isShopSide(const std::optional<QString>& loginType);
    // The shop reminder list on the shop side, else the garage reminder list.
    [[nodiscard]] static QList<StatusEntry>
    getReminderStatusListForLoginType(const std::optional<QString>& loginType);
    // Red for "reject"/"rejected", green for "accept"/"accepted" (any case), else amber.
    [[nodiscard]] static QRgb getPendingAcceptRejectStatusColor(const QString& status);
    // The order entries, in the order list's order, whose value is `current` or one of the
    // statuses allowed after it on the buyer side (`isBuyer`: the business placed the order)
    // or the seller side. Texts are compared exactly.
    [[nodiscard]] static QList<StatusEntry> getAllowedOrderStatuses(const QString& current,
                                                                    bool isBuyer);

    // --- Count mappers. None when the group is absent; else "all" (the sum of exactly the
    // counts mapped, never the server's own "All") and one lower-cased key per mapped count,
    // in the order the filter sheet shows them; a missing count is 0.
    // The product map when `isProductFlow`, else the laundry map when `isLaundryFlow`, else the
    // shop map on the shop side, else the garage map.
    [[nodiscard]] static std::optional<StatusCountMap>
    mapJobStatusCounts(const std::optional<GarageShopDashBoardOverViewJobsheetStatusCounts>& counts,
                       const std::optional<QString>& loginType, bool isLaundryFlow = false,
                       bool isProductFlow = false);
    [[nodiscard]] static std::optional<StatusCountMap> mapReminderStatusCounts(
        const std::optional<GarageShopDashBoardOverViewRemainingJobsheetStatusCounts>& counts,
        const std::optional<QString>& loginType);
    [[nodiscard]] static std::optional<StatusCountMap>
    mapLeadStatusCounts(const std::optional<GarageShopDashBoardOverViewLeadStatusCounts>& counts,
                        const std::optional<QString>& loginType);
    // Any of the three request groups: "all", "pending", "accept", "reject".
    [[nodiscard]] static std::optional<StatusCountMap> mapSalesmenStatusCounts(
        const std::optional<GarageShopDashBoardOverViewSalesmanAccessCounts>& counts);
    [[nodiscard]] static std::optional<StatusCountMap> mapSalesmenStatusCounts(
        const std::optional<GarageShopDashBoardOverViewBookAppointmentCounts>& counts);
    [[nodiscard]] static std::optional<StatusCountMap>
    mapSalesmenStatusCounts(const std::optional<GarageShopDashBoardOverViewOrderCounts>& counts);
};

} // namespace corvane
