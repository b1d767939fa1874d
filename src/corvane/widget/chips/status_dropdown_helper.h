// The builders of the status chip, one per kind of record: each picks the status list, decides
// when the chip is locked, its title and fallback colour, and whether it offers the recall of a
// cancelled job sheet. Screens build status chips only through these; the callbacks they pass
// do the server work and answer whether it was taken.
//
// Every builder gives the compact look with the app's primary colour as the fallback unless
// said otherwise. "Status or placeholder": the given status, or "Select Status" when it is
// empty. The returned chip has no parent; the caller places it.
#pragma once

#include "corvane/widget/chips/status_drop_down_chip.h"

#include <QList>
#include <QString>

namespace corvane {

class StatusDropdownHelper final {
public:
    StatusDropdownHelper() = delete;

    using StatusUpdate = StatusDropDownChip::StatusUpdate;
    using StatusChanged = StatusDropDownChip::StatusChanged;
    using RecallAction = StatusDropDownChip::RecallAction;

    static constexpr QLatin1String kOrderTitle{"Update Order Status"};

    // A job sheet of the garage flow (the laundry flow with `isLaundry`). Locked when
    // `isDisabled` or the status is "delivered" (any case); offers the recall for "canceled"
    // and then reports "Created"; status changes need no callback of their own.
    [[nodiscard]] static StatusDropDownChip*
    buildJobCardStatusDropdown(const QString& status, const QString& jobsheetId,
                               RecallAction onRecall, StatusUpdate onStatusUpdate,
                               bool isDisabled = false, bool isLaundry = false);
    // A job sheet of a shop: locked when `isDisabled` or "closed job"; recall for "cancelled",
    // reporting "New Lead".
    [[nodiscard]] static StatusDropDownChip*
    buildShopJobCardStatusDropdown(const QString& status, const QString& jobsheetId,
                                   RecallAction onRecall, StatusChanged onStatusChanged,
                                   StatusUpdate onStatusUpdate, bool isDisabled = false);
    // A job sheet of the product flow: locked for "closed job"; recall for "cancelled" or
    // "canceled", reporting "New Lead".
    [[nodiscard]] static StatusDropDownChip*
    buildProductJobCardStatusDropdown(const QString& status, const QString& jobsheetId,
                                      RecallAction onRecall, StatusChanged onStatusChanged,
                                      StatusUpdate onStatusUpdate);
    // An order: the allowed order statuses for this status and side, titled "Update Order
    // Status"; locked when fewer than two are allowed.
    [[nodiscard]] static StatusDropDownChip* buildOrderStatusDropdown(const QString& status,
                                                                      StatusChanged onStatusChanged,
                                                                      StatusUpdate onStatusUpdate,
                                                                      const QString& orderId,
                                                                      bool isMyOrder = false);
    // An appointment booking: the request list, coloured by the request colour of the status.
    [[nodiscard]] static StatusDropDownChip*
    buildAppointmentStatusDropdown(const QString& appointmentId, const QString& status,
                                   StatusChanged onStatusChanged, StatusUpdate onStatusUpdate);
    // A salesman's access request: as the appointment chip.
    [[nodiscard]] static StatusDropDownChip*
    buildSalesmenStatusDropdown(const QString& status, StatusChanged onStatusChanged,
                                StatusUpdate onStatusUpdate, const QString& requestId);
    [[nodiscard]] static StatusDropDownChip*
    buildEmployeeStatusDropdown(const QString& status, const QString& employeeId,
                                StatusChanged onStatusChanged, StatusUpdate onStatusUpdate);
    // A lead, in the form-field look, over the lead list of the signed-in role: the shop lead
    // list for "shop" and "shop_employee", the garage lead list for "garage" and
    // "garage_employee", the general list otherwise (none stored included). The stored login
    // type is read each time a chip is built, so the chip always follows the account signed in.
    [[nodiscard]] static StatusDropDownChip*
    buildLeadStatusDropdown(const QString& status, bool isDisabled, bool hasError, bool isValid,
                            const QString& leadId, StatusChanged onStatusChanged,
                            StatusUpdate onStatusUpdate);
    // Any other record over the list given.
    [[nodiscard]] static StatusDropDownChip*
    buildGenericStatusDropdown(const QString& status, const QString& recordId,
                               StatusChanged onStatusChanged, StatusUpdate onStatusUpdate,
                               QList<StatusEntry> statusList);

    // The lead list of a login type, as the lead chip picks it.
    [[nodiscard]] static QList<StatusEntry>
    leadStatusListFor(const std::optional<QString>& loginType);
};

} // namespace corvane
