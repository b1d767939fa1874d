/*
 * Keeps the status lists of each kind of record, the rules for moving an order on, and the
 * conversion of dashboard count groups into maps keyed by lower-case status. The lists are built
 * afresh on each call, so callers may change what they receive. Order chips go through
 * getAllowedOrderStatuses, which asks nextOrderStatuses for the successors and filters the full
 * order list by them. The count mappers choose a set of keys by flow or login type and leave the
 * totals to countMap. A login type enters through isShopSide, which splits shop from everything
 * else.
 */
#include "corvane/widget/chips/status_list_helper.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"

#include <QStringList>

#include <initializer_list>
#include <utility>

namespace corvane {

namespace {

using H = StatusListHelper;

// Always sets a colour, so no entry built here relies on the fallback of the chip or dialog. The
// disabled flag affects only picking in the dialog; a record may still hold such a status.
StatusEntry entry(QLatin1String value, const char* icon, QRgb color, bool disabled = false) {
    return StatusEntry{.value = QString(value),
                       .icon = QString::fromLatin1(icon),
                       .color = color,
                       .disabled = disabled};
}

// One count of a group under its lower-cased key.
struct Mapped {
    QLatin1String key;
    // No value is counted as 0, both in the map and in the total.
    std::optional<qint64> count;
};

// Adds up the given counts under "all" and then stores each one. Pending 3, accept absent and
// reject 2 give all 5, pending 3, accept 0 and reject 2. The total covers only what is listed, so
// a count left out by a mapper is missing from "all" as well. Keys within one list must differ
// from each other and from "all", or the total would no longer match the entries.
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

// The QLatin1String constructor from a plain pointer is explicit, so the braced lists below need
// this wrapper. It only points at the text, which is fine for string literals, as they live as
// long as the program.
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
        // Catches a buyer in any of the six early states, so the matching branches below are
        // reached only by the other side.
        if (isBuyer && current == early)
            return texts({H::kCancelled});
    }
    if (current == H::kOrderPlaced)
        return texts({H::kOrderReceived, H::kCancelled});
    if (current == H::kOrderReceived)
        return texts({H::kOrderConfirmed, H::kCancelled});
    // Payment is optional at this point: the order may wait for it or go straight to
    // kReadyForDispatch.
    if (current == H::kOrderConfirmed)
        return texts({H::kPaymentPending, H::kReadyForDispatch, H::kCancelled});
    if (current == H::kPaymentPending)
        return texts({H::kPaymentReceived, H::kCancelled});
    if (current == H::kPaymentReceived)
        return texts({H::kReadyForDispatch, H::kCancelled});
    if (current == H::kReadyForDispatch)
        return texts({H::kOutForDelivery, H::kCancelled});
    // A buyer gets nothing here, not even the cancellation allowed earlier, and so sees a locked
    // chip.
    if (current == H::kOutForDelivery)
        return isBuyer ? QStringList() : texts({H::kDelivered, H::kReturned, H::kCancelled});
    // The same for both sides: a buyer, too, can move a delivered order to kReturned or
    // kReplacement.
    if (current == H::kDelivered)
        return texts({H::kReturned, H::kReplacement});
    // Final states. Without this check they would fall through to the last line, which offers the
    // non-buyer kOrderPlaced and kCancelled again.
    if (current == H::kCancelled || current == H::kReturned || current == H::kReplacement)
        return {};
    // Any other text, "Add to Cart" and the empty text included.
    return isBuyer ? QStringList() : texts({H::kOrderPlaced, H::kCancelled});
}

// Works for any group with pending, accept and reject members, so the three overloads at the end
// of this file share one mapping. An absent group stays absent, while a group whose counts are all
// empty gives a map of zeros; callers can tell the two apart.
template <class RequestCounts>
std::optional<StatusCountMap> requestCountMap(const std::optional<RequestCounts>& counts) {
    if (!counts)
        return std::nullopt;
    return countMap({{key("pending"), counts->pending},
                     {key("accept"), counts->accept},
                     {key("reject"), counts->reject}});
}

} // namespace

// kDelivered and kRework are listed but cannot be picked, so a sheet already in one of them still
// finds its icon and colour here.
QList<StatusEntry> StatusListHelper::getJobCardStatusList() {
    return {
        entry(kCreated, "schedule", Shades::sky500),
        entry(kInProcess, "handyman", Shades::violet500),
        entry(kPartsPending, "inventory_2", Shades::blue600),
        entry(kInBodywork, "directions_car", Shades::blue500),
        entry(kReady, "done_all", Shades::indigo600),
        entry(kDelivered, "local_shipping", Shades::emerald500, true),
        entry(kRework, "phone_callback", Shades::amber500, true),
        entry(kCanceled, "cancel", Shades::red500),
    };
}

// Here kAwaitingCustomerPickup and kClosedJob are the entries that cannot be picked, while kRework
// can be, unlike in the garage list.
QList<StatusEntry> StatusListHelper::getShopJobCardStatusList() {
    return {
        entry(kNewLead, "fiber_new", Shades::indigo500),
        entry(kJobCreated, "add_task", Shades::violet500),
        entry(kEngineerAssigned, "person_add", Shades::materialIndigo),
        entry(kInspection, "search", Shades::sky600),
        entry(kEstimateGiven, "assessment", Shades::amber600),
        entry(kApprovalPending, "pending_actions", Shades::amber500),
        entry(kInProgress, "handyman", Shades::violet600),
        entry(kProductsRequested, "shopping_cart", Shades::blue600),
        entry(kPartsPending, "inventory_2", Shades::blue600),
        entry(kInTesting, "science", Shades::teal600),
        entry(kReady, "done_all", Shades::indigo600),
        entry(kAwaitingCustomerPickup, "local_shipping", Shades::emerald600, true),
        entry(kClosedJob, "check_circle", Shades::emerald500, true),
        entry(kRework, "refresh", Shades::amber600),
        entry(kCancelled, "cancel", Shades::red500),
    };
}

// Shares the shop list, so any change to that list reaches product job sheets too.
QList<StatusEntry> StatusListHelper::getProductJobCardStatusList() {
    return getShopJobCardStatusList();
}

// Uses the outlined icon variants throughout. Only kDelivered is barred from picking.
QList<StatusEntry> StatusListHelper::getLaundryJobCardStatusList() {
    return {
        entry(kReceived, "download_outlined", Shades::sky500),
        entry(kSorting, "filter_list_outlined", Shades::violet500),
        entry(kWashing, "water_drop_outlined", Shades::blue500),
        entry(kDrying, "air_outlined", Shades::amber500),
        entry(kIroning, "iron_outlined", Shades::orange500),
        entry(kPacking, "inventory_2_outlined", Shades::emerald500),
        entry(kReady, "done_all_outlined", Shades::indigo600),
        entry(kDelivered, "local_shipping_outlined", Shades::emerald600, true),
        entry(kCancelled, "cancel_outlined", Shades::red600),
    };
}

// Also forms the middle of the garage lead list, so an entry added or moved here changes the lead
// chip as well. Its statuses are matched one for one by the garage branch of
// mapReminderStatusCounts.
QList<StatusEntry> StatusListHelper::getGarageReminderStatusList() {
    return {
        entry(kNotConnected, "phone_disabled", Shades::red500),
        entry(kNotInterested, "block", Shades::slate500),
        entry(kCallbackScheduled, "schedule", Shades::amber500),
        entry(kAppointmentBooked, "event", Shades::violet500),
        entry(kReadyForPickup, "local_shipping", Shades::emerald500),
        entry(kVehicleReceived, "directions_car", Shades::blue500),
        entry(kJobCreated, "add_task", Shades::blue600),
        entry(kServiceDone, "build_circle", Shades::indigo600),
    };
}

// Also the middle of the shop lead list. It has seven entries against the garage's eight, with
// technician and completion steps in place of pickup, vehicle and service ones.
QList<StatusEntry> StatusListHelper::getShopReminderStatusList() {
    return {
        entry(kNotConnected, "phone_disabled", Shades::red500),
        entry(kNotInterested, "block", Shades::slate500),
        entry(kCallbackScheduled, "schedule", Shades::amber500),
        entry(kAppointmentBooked, "event", Shades::violet500),
        entry(kJobCreated, "add_task", Shades::blue600),
        entry(kTechnicianAssigned, "person_add", Shades::materialIndigo),
        entry(kServiceCompleted, "check_circle", Shades::emerald500),
    };
}

QList<StatusEntry> StatusListHelper::getReminderStatusList() {
    // Takes the entries from kReadyForPickup up to and including kRework and drops the five after
    // it. The cut is by position, so inserting or reordering entries in the source list changes
    // this one, and the source must keep at least eight.
    return getGarageShopStatusList().first(8);
}

QList<StatusEntry> StatusListHelper::getGarageShopStatusList() {
    return {
        entry(kReadyForPickup, "schedule", Shades::emerald500),
        entry(kBookedAppointment, "event", Shades::violet500),
        entry(kNotInterested, "block", Shades::slate500),
        entry(kServiceDone, "build_circle", Shades::indigo600),
        entry(kCallbackNextWeek, "calendar_today", Shades::amber500),
        entry(kCallbackNextMonth, "calendar_month", Shades::amber600),
        entry(kNoResponse, "phone_missed", Shades::red500),
        entry(kRework, "phone_callback", Shades::blue600),
        entry(kInterested, "thumb_up", Shades::emerald500),
        entry(kFollowUpRequired, "update", Shades::violet500),
        entry(kVisitScheduled, "location_on", Shades::teal600),
        entry(kQuoteSent, "description", Shades::blue500),
        entry(kWillDecideLater, "schedule", Shades::slate500),
    };
}

QList<StatusEntry> StatusListHelper::getGarageLeadStatusList() {
    // Wraps the garage reminder statuses between kNewLead and kCanceled, giving ten entries in the
    // order that the garage branch of mapLeadStatusCounts follows.
    QList<StatusEntry> list{entry(kNewLead, "fiber_new", Shades::teal600)};
    list.append(getGarageReminderStatusList());
    list.append(entry(kCanceled, "cancel", Shades::red500));
    return list;
}

QList<StatusEntry> StatusListHelper::getShopLeadStatusList() {
    // Same frame around the shop reminder statuses, giving nine entries.
    QList<StatusEntry> list{entry(kNewLead, "fiber_new", Shades::teal600)};
    list.append(getShopReminderStatusList());
    list.append(entry(kCanceled, "cancel", Shades::red500));
    return list;
}

QList<StatusEntry> StatusListHelper::getLeadStatusList() {
    return {
        entry(kNew, "fiber_new", Shades::teal600),
        entry(kContacted, "phone", Shades::blue500),
        entry(kQualified, "check_circle_outline", Shades::indigo600),
        entry(kConverted, "verified", Shades::emerald500),
        entry(kLost, "cancel", Shades::red500),
    };
}

// The order of entries matters beyond display: getAllowedOrderStatuses keeps it in its result. A
// status that nextOrderStatuses can return must appear here, or it would be dropped without
// notice.
QList<StatusEntry> StatusListHelper::getOrderStatusList() {
    return {
        entry(kAddToCart, "shopping_cart_outlined", Shades::slate500),
        entry(kOrderPlaced, "check_circle_outline", Shades::blue500),
        entry(kOrderReceived, "inbox", Shades::violet500),
        entry(kOrderConfirmed, "verified", Shades::blue600),
        entry(kPaymentPending, "hourglass_empty", Shades::amber500),
        entry(kPaymentReceived, "payments", Shades::emerald500),
        entry(kReadyForDispatch, "inventory_2_outlined", Shades::cyan600),
        entry(kOutForDelivery, "local_shipping", Shades::orange500),
        entry(kDelivered, "check_circle", Shades::green600),
        entry(kCancelled, "cancel", Shades::red500),
        entry(kReturned, "assignment_return", Shades::rose500),
        entry(kReplacement, "autorenew", Shades::violet600),
    };
}

// The accent is read at each call, so a list built earlier keeps the colour it was given then.
QList<StatusEntry> StatusListHelper::getPendingAcceptRejectStatusList() {
    return {
        entry(kCreated, "schedule", ThemeColors::accent().rgba()),
        entry(kAccept, "check_circle", AppColors::green700.rgba()),
        entry(kReject, "cancel", ThemeColors::accent().rgba()),
    };
}

QList<StatusEntry> StatusListHelper::getEmployeeStatusList() {
    return {
        entry(kActive, "check_circle", Shades::emerald500),
        entry(kInactive, "cancel", Shades::red500),
    };
}

// No login type counts as not shop, and so does any unknown one. Case does not matter:
// "Shop_Employee" is on the shop side.
bool StatusListHelper::isShopSide(const std::optional<QString>& loginType) {
    const QString type = loginType.value_or(QString()).toLower();
    return type == QLatin1String("shop") || type == QLatin1String("shop_employee");
}

QList<StatusEntry>
StatusListHelper::getReminderStatusListForLoginType(const std::optional<QString>& loginType) {
    // Only two outcomes, with the garage list as the default. This differs from the lead chip,
    // which has a general list for types that are neither shop nor garage.
    return isShopSide(loginType) ? getShopReminderStatusList() : getGarageReminderStatusList();
}

// Accepts the short and the past form of both answers. Anything else, the empty text included,
// gets the colour for the remaining requests.
QRgb StatusListHelper::getPendingAcceptRejectStatusColor(const QString& status) {
    const QString lower = status.toLower();
    if (lower == QLatin1String("reject") || lower == QLatin1String("rejected"))
        return kRequestRejectedColor;
    if (lower == QLatin1String("accept") || lower == QLatin1String("accepted"))
        return kRequestAcceptedColor;
    return kRequestOtherColor;
}

// The current status is kept in the result so that it can be shown next to its successors. For a
// non-buyer at kOrderConfirmed the result is kOrderConfirmed, kPaymentPending, kReadyForDispatch
// and kCancelled. A status not in the order list adds no entry of its own: a buyer then gets an
// empty list, anyone else kOrderPlaced and kCancelled.
QList<StatusEntry> StatusListHelper::getAllowedOrderStatuses(const QString& current, bool isBuyer) {
    const QStringList next = nextOrderStatuses(current, isBuyer);
    QList<StatusEntry> allowed;
    // The temporary list lives until the loop ends and belongs to nobody else, so its entries can
    // be moved out. The move has to come after the comparison, which still needs the value.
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
    // The flow flags outrank the login type, and product outranks laundry: with both flags set the
    // product keys are used. Only when neither is set does the login type choose between shop and
    // garage.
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
    // Everything not on the shop side, a missing login type included, continues to the garage keys
    // below.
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
    // The two branches follow the shop and garage reminder lists, so a status added to one of
    // those lists needs its count here as well.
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
    // Holds the reminder keys of the same side plus "new lead" and "canceled". A login type that
    // is neither shop nor garage gets the garage keys, although leadStatusListFor would give it
    // the general list.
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

// The three overloads differ only in the group they accept: salesman access, appointments or
// orders. All give the keys "all", "pending", "accept" and "reject".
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
