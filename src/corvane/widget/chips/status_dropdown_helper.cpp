/*
 * Turns a record's status, id and callbacks into a finished status chip. Every builder takes the
 * same path: baseFields fills what the chips share, the builder sets what is special to its kind
 * of record, and the completed Fields are moved into a new StatusDropDownChip. Lists and request
 * colours come from StatusListHelper, so what is decided here is which list applies, when a chip
 * is locked and when a recall is offered. Nothing is kept between calls, though the lead builder
 * also reads the stored login type.
 */
#include "corvane/widget/chips/status_dropdown_helper.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/chips/status_list_helper.h"
#include "corvane/widget/controllers/login_type_helper.h"

namespace corvane {

namespace {

using Fields = StatusDropDownChip::Fields;

// Only the empty text is replaced; a status made of blanks passes through. The job sheet,
// appointment and salesman builders skip this step and hand an empty status on unchanged.
QString statusOrPlaceholder(const QString& status) {
    return status.isEmpty() ? QString(StatusDropDownChip::kSelectStatus) : status;
}

// The word has to be given in lower case, since only the status is folded: "Delivered" matches the
// word "delivered". Blanks are not trimmed, so "delivered " does not match.
bool lowerIs(const QString& status, QLatin1String word) {
    return status.toLower() == word;
}

// Callbacks and list are taken by value and moved on, so a builder that moves its own in must not
// use them afterwards. A field not set here keeps the default of the Fields type unless the
// builder assigns it.
Fields baseFields(const QString& status, const QString& recordId,
                  StatusDropDownChip::StatusChanged onStatusChanged,
                  StatusDropDownChip::StatusUpdate onStatusUpdate, QList<StatusEntry> list) {
    Fields fields;
    fields.currentStatus = status;
    fields.recordId = recordId;
    fields.onStatusChanged = std::move(onStatusChanged);
    fields.onStatusUpdate = std::move(onStatusUpdate);
    fields.statusList = std::move(list);
    // A builder that wants another fallback overwrites this after the call, as the two request
    // chips do. The accent is read at build time, alpha included.
    fields.defaultColor = ThemeColors::accent().rgba();
    return fields;
}

} // namespace

StatusDropDownChip*
StatusDropdownHelper::buildJobCardStatusDropdown(const QString& status, const QString& jobsheetId,
                                                 RecallAction onRecall, StatusUpdate onStatusUpdate,
                                                 bool isDisabled, bool isLaundry) {
    // The change callback is a callable that does nothing rather than an empty one, so it can be
    // invoked without a check.
    Fields fields = baseFields(
        status, jobsheetId, [](QString) {}, std::move(onStatusUpdate),
        isLaundry ? StatusListHelper::getLaundryJobCardStatusList()
                  : StatusListHelper::getJobCardStatusList());
    fields.onRecall = std::move(onRecall);
    // One l only: a laundry job sheet "Cancelled" is offered no recall.
    fields.canRecall = [](const QString& current) {
        // Tests the status handed in at the call, not the one the chip was built with, so the
        // answer can change during the chip's life.
        return lowerIs(current, QLatin1String("canceled"));
    };
    fields.recallStatus = QString(StatusListHelper::kCreated);
    // Unlike the recall test, the lock is worked out once, from the status at build time. A
    // "Delivered" sheet is locked even when the caller passes false for isDisabled.
    fields.isDisabled = isDisabled || lowerIs(status, QLatin1String("delivered"));
    return new StatusDropDownChip(std::move(fields));
}

StatusDropDownChip* StatusDropdownHelper::buildShopJobCardStatusDropdown(
    const QString& status, const QString& jobsheetId, RecallAction onRecall,
    StatusChanged onStatusChanged, StatusUpdate onStatusUpdate, bool isDisabled) {
    Fields fields =
        baseFields(status, jobsheetId, std::move(onStatusChanged), std::move(onStatusUpdate),
                   StatusListHelper::getShopJobCardStatusList());
    fields.onRecall = std::move(onRecall);
    // Captures nothing, so it stays valid however long the chip outlives this call.
    fields.canRecall = [](const QString& current) {
        return lowerIs(current, QLatin1String("cancelled"));
    };
    fields.recallStatus = QString(StatusListHelper::kNewLead);
    // Either condition is enough: "Closed Job" locks the chip whatever the caller asked for, and
    // isDisabled locks it in any status.
    fields.isDisabled = isDisabled || lowerIs(status, QLatin1String("closed job"));
    return new StatusDropDownChip(std::move(fields));
}

StatusDropDownChip* StatusDropdownHelper::buildProductJobCardStatusDropdown(
    const QString& status, const QString& jobsheetId, RecallAction onRecall,
    StatusChanged onStatusChanged, StatusUpdate onStatusUpdate) {
    Fields fields =
        baseFields(status, jobsheetId, std::move(onStatusChanged), std::move(onStatusUpdate),
                   StatusListHelper::getProductJobCardStatusList());
    fields.onRecall = std::move(onRecall);
    // Accepts both spellings, so a product sheet stored with one l or two is offered the recall.
    fields.canRecall = [](const QString& current) {
        return lowerIs(current, QLatin1String("cancelled")) ||
               lowerIs(current, QLatin1String("canceled"));
    };
    fields.recallStatus = QString(StatusListHelper::kNewLead);
    // There is no isDisabled parameter in this flow, so the status alone decides the lock.
    fields.isDisabled = lowerIs(status, QLatin1String("closed job"));
    return new StatusDropDownChip(std::move(fields));
}

StatusDropDownChip* StatusDropdownHelper::buildOrderStatusDropdown(const QString& status,
                                                                   StatusChanged onStatusChanged,
                                                                   StatusUpdate onStatusUpdate,
                                                                   const QString& orderId,
                                                                   bool isMyOrder) {
    // Uses the raw status, before the placeholder is put in, because the transition rules compare
    // the text exactly. The result holds the current status plus its successors: a buyer's order
    // at kOutForDelivery yields one entry and is locked, while one at kOrderPlaced yields two and
    // stays open.
    QList<StatusEntry> allowed = StatusListHelper::getAllowedOrderStatuses(status, isMyOrder);
    // Nothing to move to: the status shows as a locked chip.
    const bool locked = allowed.size() < 2;
    // Moves the list away, which is why its size had to be taken beforehand.
    Fields fields = baseFields(statusOrPlaceholder(status), orderId, std::move(onStatusChanged),
                               std::move(onStatusUpdate), std::move(allowed));
    fields.title = QString(kOrderTitle);
    fields.isDisabled = locked;
    return new StatusDropDownChip(std::move(fields));
}

// The id comes before the status here, the reverse of the other builders. Both are QString, so
// swapped arguments would still compile.
StatusDropDownChip* StatusDropdownHelper::buildAppointmentStatusDropdown(
    const QString& appointmentId, const QString& status, StatusChanged onStatusChanged,
    StatusUpdate onStatusUpdate) {
    Fields fields =
        baseFields(status, appointmentId, std::move(onStatusChanged), std::move(onStatusUpdate),
                   StatusListHelper::getPendingAcceptRejectStatusList());
    fields.title = QString(StatusDropDownChip::kSelectStatus);
    // Replaces the accent set by baseFields. The colour is chosen from the status at build time,
    // and both "accept" and "accepted" lead to the accepted colour.
    fields.defaultColor = StatusListHelper::getPendingAcceptRejectStatusColor(status);
    return new StatusDropDownChip(std::move(fields));
}

StatusDropDownChip* StatusDropdownHelper::buildSalesmenStatusDropdown(const QString& status,
                                                                      StatusChanged onStatusChanged,
                                                                      StatusUpdate onStatusUpdate,
                                                                      const QString& requestId) {
    Fields fields =
        baseFields(status, requestId, std::move(onStatusChanged), std::move(onStatusUpdate),
                   StatusListHelper::getPendingAcceptRejectStatusList());
    fields.title = QString(StatusDropDownChip::kSelectStatus);
    fields.defaultColor = StatusListHelper::getPendingAcceptRejectStatusColor(status);
    return new StatusDropDownChip(std::move(fields));
}

StatusDropDownChip* StatusDropdownHelper::buildEmployeeStatusDropdown(const QString& status,
                                                                      const QString& employeeId,
                                                                      StatusChanged onStatusChanged,
                                                                      StatusUpdate onStatusUpdate) {
    Fields fields =
        baseFields(statusOrPlaceholder(status), employeeId, std::move(onStatusChanged),
                   std::move(onStatusUpdate), StatusListHelper::getEmployeeStatusList());
    fields.title = QString(StatusDropDownChip::kSelectStatus);
    return new StatusDropDownChip(std::move(fields));
}

QList<StatusEntry>
StatusDropdownHelper::leadStatusListFor(const std::optional<QString>& loginType) {
    // No stored type becomes the empty text, which matches none of the names below and so ends in
    // the general list. "Shop_Employee" is folded first and gets the shop list.
    const QString type = loginType.value_or(QString()).toLower();
    if (type == QLatin1String("shop") || type == QLatin1String("shop_employee"))
        return StatusListHelper::getShopLeadStatusList();
    if (type == QLatin1String("garage") || type == QLatin1String("garage_employee"))
        return StatusListHelper::getGarageLeadStatusList();
    return StatusListHelper::getLeadStatusList();
}

StatusDropDownChip* StatusDropdownHelper::buildLeadStatusDropdown(
    const QString& status, bool isDisabled, bool hasError, bool isValid, const QString& leadId,
    StatusChanged onStatusChanged, StatusUpdate onStatusUpdate) {
    // Read per build: after a logout and a sign-in as another role the next chip follows it.
    Fields fields =
        baseFields(statusOrPlaceholder(status), leadId, std::move(onStatusChanged),
                   std::move(onStatusUpdate), leadStatusListFor(LoginTypeHelper::getLoginType()));
    fields.title = QString(StatusDropDownChip::kSelectStatus);
    fields.isDisabled = isDisabled;
    // Only the lead chip turns this on. The error and valid flags below are passed on
    // independently, with no check that they agree.
    fields.isFormField = true;
    fields.hasError = hasError;
    fields.isValid = isValid;
    return new StatusDropDownChip(std::move(fields));
}

StatusDropDownChip* StatusDropdownHelper::buildGenericStatusDropdown(
    const QString& status, const QString& recordId, StatusChanged onStatusChanged,
    StatusUpdate onStatusUpdate, QList<StatusEntry> statusList) {
    // The caller's list is used as it comes: even an empty or one-entry list does not lock the
    // chip, as it would for an order.
    Fields fields = baseFields(statusOrPlaceholder(status), recordId, std::move(onStatusChanged),
                               std::move(onStatusUpdate), std::move(statusList));
    fields.title = QString(StatusDropDownChip::kSelectStatus);
    return new StatusDropDownChip(std::move(fields));
}

} // namespace corvane
