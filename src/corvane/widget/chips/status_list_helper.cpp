#include "corvane/widget/chips/status_list_helper.h"

#include "corvane/utils/app_colors.h"

#include <QStringList>

#include <initializer_list>
#include <utility>

namespace corvane {

namespace {

using H = StatusListHelper;

StatusEntry entry(QLatin1String value, const char* icon, QRgb color, bool disabled = false) {
    return StatusEntry{.value = QString(value),
                       .icon = QString::fromLatin1(icon),
                       .color = color,
                       .disabled = disabled};
}

// One count of a group under its lower-cased key.
struct Mapped {
    QLatin1String key;
    std::optional<qint64> count;
};

StatusCountMap countMap(std::initializer_list<Mapped> mapped) {
    qint64 all = 0;
    for (const Mapped& m : mapped)
        all += m.count.value_or(0);
    StatusCountMap map;
    map.insert(QStringLiteral("all"), all);
    for (const Mapped& m : mapped)
        map.insert(QString(m.key), m.count.value_or(0));
    return map;
}

QLatin1String key(const char* text) {
    return QLatin1String(text);
}

QStringList texts(std::initializer_list<QLatin1String> values) {
    QStringList list;
    for (const QLatin1String value : values)
        list.append(QString(value));
    return list;
}

// The statuses allowed after `current` (compared exactly), without `current` itself.
QStringList nextOrderStatuses(const QString& current, bool isBuyer) {
    // Until "Out for Delivery" a buyer may only cancel.
    for (const QLatin1String early :
         {H::kOrderPlaced, H::kOrderReceived, H::kOrderConfirmed, H::kPaymentPending,
          H::kPaymentReceived, H::kReadyForDispatch}) {
        if (isBuyer && current == early)
            return texts({H::kCancelled});
    }
    if (current == H::kOrderPlaced)
        return texts({H::kOrderReceived, H::kCancelled});
    if (current == H::kOrderReceived)
        return texts({H::kOrderConfirmed, H::kCancelled});
    if (current == H::kOrderConfirmed)
        return texts({H::kPaymentPending, H::kReadyForDispatch, H::kCancelled});
    if (current == H::kPaymentPending)
        return texts({H::kPaymentReceived, H::kCancelled});
    if (current == H::kPaymentReceived)
        return texts({H::kReadyForDispatch, H::kCancelled});
    if (current == H::kReadyForDispatch)
        return texts({H::kOutForDelivery, H::kCancelled});
    if (current == H::kOutForDelivery)
        return isBuyer ? QStringList() : texts({H::kDelivered, H::kReturned, H::kCancelled});
    if (current == H::kDelivered)
        return texts({H::kReturned, H::kReplacement});
    if (current == H::kCancelled || current == H::kReturned || current == H::kReplacement)
        return {};
    // Any other text, "Add to Cart" and the empty text included.
    return isBuyer ? QStringList() : texts({H::kOrderPlaced, H::kCancelled});
}

template <class RequestCounts>
std::optional<StatusCountMap> requestCountMap(const std::optional<RequestCounts>& counts) {
    if (!counts)
        return std::nullopt;
    return countMap({{key("pending"), counts->pending},
                     {key("accept"), counts->accept},
                     {key("reject"), counts->reject}});
}

} // namespace

QList<StatusEntry> StatusListHelper::getJobCardStatusList() {
    return {
        entry(kCreated, "schedule", 0xFF0EA5E9),
        entry(kInProcess, "handyman", 0xFF8B5CF6),
        entry(kPartsPending, "inventory_2", 0xFF2563EB),
        entry(kInBodywork, "directions_car", 0xFF3B82F6),
        entry(kReady, "done_all", 0xFF4F46E5),
        entry(kDelivered, "local_shipping", 0xFF10B981, true),
        entry(kRework, "phone_callback", 0xFFF59E0B, true),
        entry(kCanceled, "cancel", 0xFFEF4444),
    };
}

QList<StatusEntry> StatusListHelper::getShopJobCardStatusList() {
    return {
        entry(kNewLead, "fiber_new", 0xFF6366F1),
        entry(kJobCreated, "add_task", 0xFF8B5CF6),
        entry(kEngineerAssigned, "person_add", 0xFF3F51B5),
        entry(kInspection, "search", 0xFF0284C7),
        entry(kEstimateGiven, "assessment", 0xFFD97706),
        entry(kApprovalPending, "pending_actions", 0xFFF59E0B),
        entry(kInProgress, "handyman", 0xFF7C3AED),
        entry(kProductsRequested, "shopping_cart", 0xFF2563EB),
        entry(kPartsPending, "inventory_2", 0xFF2563EB),
        entry(kInTesting, "science", 0xFF0D9488),
        entry(kReady, "done_all", 0xFF4F46E5),
        entry(kAwaitingCustomerPickup, "local_shipping", 0xFF059669, true),
        entry(kClosedJob, "check_circle", 0xFF10B981, true),
        entry(kRework, "refresh", 0xFFD97706),
        entry(kCancelled, "cancel", 0xFFEF4444),
    };
}

QList<StatusEntry> StatusListHelper::getProductJobCardStatusList() {
    return getShopJobCardStatusList();
}

QList<StatusEntry> StatusListHelper::getLaundryJobCardStatusList() {
    return {
        entry(kReceived, "download_outlined", 0xFF0EA5E9),
        entry(kSorting, "filter_list_outlined", 0xFF8B5CF6),
        entry(kWashing, "water_drop_outlined", 0xFF3B82F6),
        entry(kDrying, "air_outlined", 0xFFF59E0B),
        entry(kIroning, "iron_outlined", 0xFFF97316),
        entry(kPacking, "inventory_2_outlined", 0xFF10B981),
        entry(kReady, "done_all_outlined", 0xFF4F46E5),
        entry(kDelivered, "local_shipping_outlined", 0xFF059669, true),
        entry(kCancelled, "cancel_outlined", 0xFFDC2626),
    };
}

QList<StatusEntry> StatusListHelper::getGarageReminderStatusList() {
    return {
        entry(kNotConnected, "phone_disabled", 0xFFEF4444),
        entry(kNotInterested, "block", 0xFF64748B),
        entry(kCallbackScheduled, "schedule", 0xFFF59E0B),
        entry(kAppointmentBooked, "event", 0xFF8B5CF6),
        entry(kReadyForPickup, "local_shipping", 0xFF10B981),
        entry(kVehicleReceived, "directions_car", 0xFF3B82F6),
        entry(kJobCreated, "add_task", 0xFF2563EB),
        entry(kServiceDone, "build_circle", 0xFF4F46E5),
    };
}

QList<StatusEntry> StatusListHelper::getShopReminderStatusList() {
    return {
        entry(kNotConnected, "phone_disabled", 0xFFEF4444),
        entry(kNotInterested, "block", 0xFF64748B),
        entry(kCallbackScheduled, "schedule", 0xFFF59E0B),
        entry(kAppointmentBooked, "event", 0xFF8B5CF6),
        entry(kJobCreated, "add_task", 0xFF2563EB),
        entry(kTechnicianAssigned, "person_add", 0xFF3F51B5),
        entry(kServiceCompleted, "check_circle", 0xFF10B981),
    };
}

QList<StatusEntry> StatusListHelper::getReminderStatusList() {
    return getGarageShopStatusList().first(8);
}

QList<StatusEntry> StatusListHelper::getGarageShopStatusList() {
    return {
        entry(kReadyForPickup, "schedule", 0xFF10B981),
        entry(kBookedAppointment, "event", 0xFF8B5CF6),
        entry(kNotInterested, "block", 0xFF64748B),
        entry(kServiceDone, "build_circle", 0xFF4F46E5),
        entry(kCallbackNextWeek, "calendar_today", 0xFFF59E0B),
        entry(kCallbackNextMonth, "calendar_month", 0xFFD97706),
        entry(kNoResponse, "phone_missed", 0xFFEF4444),
        entry(kRework, "phone_callback", 0xFF2563EB),
        entry(kInterested, "thumb_up", 0xFF10B981),
        entry(kFollowUpRequired, "update", 0xFF8B5CF6),
        entry(kVisitScheduled, "location_on", 0xFF0D9488),
        entry(kQuoteSent, "description", 0xFF3B82F6),
        entry(kWillDecideLater, "schedule", 0xFF64748B),
    };
}

QList<StatusEntry> StatusListHelper::getGarageLeadStatusList() {
    QList<StatusEntry> list{entry(kNewLead, "fiber_new", 0xFF0D9488)};
    list.append(getGarageReminderStatusList());
    list.append(entry(kCanceled, "cancel", 0xFFEF4444));
    return list;
}

QList<StatusEntry> StatusListHelper::getShopLeadStatusList() {
    QList<StatusEntry> list{entry(kNewLead, "fiber_new", 0xFF0D9488)};
    list.append(getShopReminderStatusList());
    list.append(entry(kCanceled, "cancel", 0xFFEF4444));
    return list;
}

QList<StatusEntry> StatusListHelper::getLeadStatusList() {
    return {
        entry(kNew, "fiber_new", 0xFF0D9488),
        entry(kContacted, "phone", 0xFF3B82F6),
        entry(kQualified, "check_circle_outline", 0xFF4F46E5),
        entry(kConverted, "verified", 0xFF10B981),
        entry(kLost, "cancel", 0xFFEF4444),
    };
}

QList<StatusEntry> StatusListHelper::getOrderStatusList() {
    return {
        entry(kAddToCart, "shopping_cart_outlined", 0xFF64748B),
        entry(kOrderPlaced, "check_circle_outline", 0xFF3B82F6),
        entry(kOrderReceived, "inbox", 0xFF8B5CF6),
        entry(kOrderConfirmed, "verified", 0xFF2563EB),
        entry(kPaymentPending, "hourglass_empty", 0xFFF59E0B),
        entry(kPaymentReceived, "payments", 0xFF10B981),
        entry(kReadyForDispatch, "inventory_2_outlined", 0xFF0891B2),
        entry(kOutForDelivery, "local_shipping", 0xFFF97316),
        entry(kDelivered, "check_circle", 0xFF16A34A),
        entry(kCancelled, "cancel", 0xFFEF4444),
        entry(kReturned, "assignment_return", 0xFFF43F5E),
        entry(kReplacement, "autorenew", 0xFF7C3AED),
    };
}

QList<StatusEntry> StatusListHelper::getPendingAcceptRejectStatusList() {
    return {
        entry(kCreated, "schedule", AppColors::primaryColor.rgba()),
        entry(kAccept, "check_circle", AppColors::green700.rgba()),
        entry(kReject, "cancel", AppColors::primaryColor.rgba()),
    };
}

QList<StatusEntry> StatusListHelper::getEmployeeStatusList() {
    return {
        entry(kActive, "check_circle", 0xFF10B981),
        entry(kInactive, "cancel", 0xFFEF4444),
    };
}

bool StatusListHelper::isShopSide(const std::optional<QString>& loginType) {
    const QString type = loginType.value_or(QString()).toLower();
    return type == QLatin1String("shop") || type == QLatin1String("shop_employee");
}

QList<StatusEntry>
StatusListHelper::getReminderStatusListForLoginType(const std::optional<QString>& loginType) {
    return isShopSide(loginType) ? getShopReminderStatusList() : getGarageReminderStatusList();
}

QRgb StatusListHelper::getPendingAcceptRejectStatusColor(const QString& status) {
    const QString lower = status.toLower();
    if (lower == QLatin1String("reject") || lower == QLatin1String("rejected"))
        return kRequestRejectedColor;
    if (lower == QLatin1String("accept") || lower == QLatin1String("accepted"))
        return kRequestAcceptedColor;
    return kRequestOtherColor;
}

QList<StatusEntry> StatusListHelper::getAllowedOrderStatuses(const QString& current, bool isBuyer) {
    const QStringList next = nextOrderStatuses(current, isBuyer);
    QList<StatusEntry> allowed;
    for (StatusEntry& order : getOrderStatusList()) {
        if (order.value == current || next.contains(order.value))
            allowed.append(std::move(order));
    }
    return allowed;
}

std::optional<StatusCountMap> StatusListHelper::mapJobStatusCounts(
    const std::optional<GarageShopDashBoardOverViewJobsheetStatusCounts>& counts,
    const std::optional<QString>& loginType, bool isLaundryFlow, bool isProductFlow) {
    if (!counts)
        return std::nullopt;
    const auto& c = *counts;
    if (isProductFlow) {
        return countMap({{key("pending"), c.pending},
                         {key("processing"), c.processing},
                         {key("job done"), c.jobDone},
                         {key("delivered"), c.delivered},
                         {key("closed job"), c.closedJob},
                         {key("hold"), c.hold},
                         {key("canceled"), c.canceled}});
    }
    if (isLaundryFlow) {
        return countMap({{key("received"), c.received},
                         {key("sorting"), c.sorting},
                         {key("washing"), c.washing},
                         {key("drying"), c.drying},
                         {key("ironing"), c.ironing},
                         {key("packing"), c.packing},
                         {key("ready"), c.ready},
                         {key("delivered"), c.delivered},
                         {key("cancelled"), c.cancelled}});
    }
    if (isShopSide(loginType)) {
        return countMap({{key("new lead"), c.newLead},
                         {key("job created"), c.jobCreated},
                         {key("engineer assigned"), c.engineerAssigned},
                         {key("inspection"), c.inspection},
                         {key("estimate given"), c.estimateGiven},
                         {key("approval pending"), c.approvalPending},
                         {key("in progress"), c.inProgress},
                         {key("products requested"), c.productsRequested},
                         {key("products pending"), c.productsPending},
                         {key("in testing"), c.inTesting},
                         {key("ready"), c.ready},
                         {key("awaiting customer pickup"), c.awaitingCustomerPickup},
                         {key("closed job"), c.closedJob},
                         {key("rework"), c.rework},
                         {key("cancelled"), c.cancelled}});
    }
    // The group's "Callback" count has no chip in the garage flow.
    return countMap({{key("pending"), c.pending},
                     {key("in process"), c.inProcess},
                     {key("products pending"), c.productsPending},
                     {key("in bodywork"), c.inBodywork},
                     {key("ready"), c.ready},
                     {key("delivered"), c.delivered},
                     {key("canceled"), c.canceled}});
}

std::optional<StatusCountMap> StatusListHelper::mapReminderStatusCounts(
    const std::optional<GarageShopDashBoardOverViewRemainingJobsheetStatusCounts>& counts,
    const std::optional<QString>& loginType) {
    if (!counts)
        return std::nullopt;
    const auto& c = *counts;
    if (isShopSide(loginType)) {
        return countMap({{key("not connected"), c.notConnected},
                         {key("not interested"), c.notInterested},
                         {key("callback scheduled"), c.callbackScheduled},
                         {key("appointment booked"), c.appointmentBooked},
                         {key("job created"), c.jobCreated},
                         {key("technician assigned"), c.technicianAssigned},
                         {key("service completed"), c.serviceCompleted}});
    }
    return countMap({{key("not connected"), c.notConnected},
                     {key("not interested"), c.notInterested},
                     {key("callback scheduled"), c.callbackScheduled},
                     {key("appointment booked"), c.appointmentBooked},
                     {key("ready for pickup"), c.readyForPickup},
                     {key("vehicle received"), c.vehicleReceived},
                     {key("job created"), c.jobCreated},
                     {key("service done"), c.serviceDone}});
}

std::optional<StatusCountMap> StatusListHelper::mapLeadStatusCounts(
    const std::optional<GarageShopDashBoardOverViewLeadStatusCounts>& counts,
    const std::optional<QString>& loginType) {
    if (!counts)
        return std::nullopt;
    const auto& c = *counts;
    if (isShopSide(loginType)) {
        return countMap({{key("new lead"), c.newLead},
                         {key("not connected"), c.notConnected},
                         {key("not interested"), c.notInterested},
                         {key("callback scheduled"), c.callbackScheduled},
                         {key("appointment booked"), c.appointmentBooked},
                         {key("job created"), c.jobCreated},
                         {key("technician assigned"), c.technicianAssigned},
                         {key("service completed"), c.serviceCompleted},
                         {key("canceled"), c.canceled}});
    }
    return countMap({{key("new lead"), c.newLead},
                     {key("not connected"), c.notConnected},
                     {key("not interested"), c.notInterested},
                     {key("callback scheduled"), c.callbackScheduled},
                     {key("appointment booked"), c.appointmentBooked},
                     {key("ready for pickup"), c.readyForPickup},
                     {key("vehicle received"), c.vehicleReceived},
                     {key("job created"), c.jobCreated},
                     {key("service done"), c.serviceDone},
                     {key("canceled"), c.canceled}});
}

std::optional<StatusCountMap> StatusListHelper::mapSalesmenStatusCounts(
    const std::optional<GarageShopDashBoardOverViewSalesmanAccessCounts>& counts) {
    return requestCountMap(counts);
}

std::optional<StatusCountMap> StatusListHelper::mapSalesmenStatusCounts(
    const std::optional<GarageShopDashBoardOverViewBookAppointmentCounts>& counts) {
    return requestCountMap(counts);
}

std::optional<StatusCountMap> StatusListHelper::mapSalesmenStatusCounts(
    const std::optional<GarageShopDashBoardOverViewOrderCounts>& counts) {
    return requestCountMap(counts);
}

} // namespace corvane
