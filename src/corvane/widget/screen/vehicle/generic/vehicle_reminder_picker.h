// The WhatsApp reminder of a vehicle row: the service reminder always, the PUC and insurance
// reminders when the vehicle has those expiry dates. One choice is sent at once; several are
// offered in the "Select Reminder Type" sheet, and closing the sheet sends nothing. The message
// itself goes through CardActionHelper::handleWhatsApp with the chosen kind.
//
//     auto sending = VehicleReminderPicker::sendReminder(vehicle);
//     co_await std::move(sending);
#pragma once

#include "corvane/models/entity/garage_vehicle_list_data.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvane {

struct ReminderChoice {
    QString title;
    QString kind;
};

class VehicleReminderPicker final {
public:
    VehicleReminderPicker() = delete;

    // "Service Reminder"; "PUC Reminder" and "Insurance Reminder" when the vehicle's PUC or
    // insurance expiry date is a non-empty text; in this order.
    [[nodiscard]] static QList<ReminderChoice> choicesFor(const GarageVehicleListData& vehicle);
    // The kind to send: the only choice at once, else the one tapped in the sheet; none when
    // the sheet was closed without a choice (or could not open).
    static QCoro::Task<std::optional<QString>> pickKind(GarageVehicleListData vehicle);
    // Picks a kind and sends the vehicle's reminder of that kind.
    static QCoro::Task<> sendReminder(GarageVehicleListData vehicle);
};

} // namespace corvane
