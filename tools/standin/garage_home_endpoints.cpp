/*
 * Assigns employees to a job card and answers with the card as it then stands. The card and every
 * employee must belong to the calling business, and all of them are checked before the single
 * update, so a refused request changes nothing.
 */
#include "standin/garage_home_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/request_refused.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "corvane/models/entity/job_sheet_assign_employee_entity.h"

#include <QStringList>

namespace standin {

using platform::json::JsonObject;

void GarageHomeEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("garage_shop_jobcard_assign_employee"),
              [this](EndpointCall& c) { return assignEmployees(c); });
}

JsonObject GarageHomeEndpoints::assignEmployees(EndpointCall& call) {
    StandinStore& store = m_server.store();
    const qint64 id = call.fields.requiredInteger("jobsheet_id");
    // Another business's card is not found and gets the same refusal as an unknown id.
    const auto card =
        store.row(QStringLiteral("SELECT id, vehicle_id, status, meter_reading, created_at FROM"
                                 " job_cards WHERE id = ? AND owner_id = ?"),
                  {id, call.userId()});
    if (!card)
        throw RequestRefused(QStringLiteral("Unknown job card: %1").arg(id));
    // Collects the ids in the order sent, without repeats: "3, 5,3" is stored as "3,5". An empty
    // field skips the loop and so clears the assignment.
    QStringList kept;
    for (const QString& text :
         call.fields.text("employee_id").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 employee = text.trimmed().toLongLong(&ok);
        if (!ok || !store.row(QStringLiteral("SELECT id FROM employees WHERE id = ? AND"
                                             " owner_id = ?"),
                              {employee, call.userId()}))
            throw RequestRefused(QStringLiteral("Unknown employee: ") + text.trimmed());
        // Compares the number written anew, so "07" and "7" count as the same employee.
        if (!kept.contains(QString::number(employee)))
            kept.append(QString::number(employee));
    }
    // Taken once, so the stored row and the answer carry the same time.
    const QString now = m_server.nowText();
    // Replaces the whole list; employees assigned earlier and not sent again are dropped.
    store.exec(QStringLiteral("UPDATE job_cards SET employee_ids = ?, updated_at = ? WHERE id = ?"),
               {kept.join(QLatin1Char(',')), now, id});
    corvane::JobSheetAssignEmployeeGarageJobsheet saved;
    saved.id = id;
    saved.userId = call.userId();
    const QVariant vehicle = card->value(QStringLiteral("vehicle_id"));
    // A card without a vehicle leaves the field unset instead of sending vehicle 0.
    if (!vehicle.isNull())
        saved.vehicleId = vehicle.toLongLong();
    saved.assignedEmployeeId = kept.join(QLatin1Char(','));
    // Read before the update, which changes neither the status nor the creation time.
    saved.status = card->value(QStringLiteral("status")).toString();
    saved.createdAt = card->value(QStringLiteral("created_at")).toString();
    saved.updatedAt = now;
    return corvane::JobSheetAssignEmployeeEntity{
        .message = QStringLiteral("Employee assigned successfully"),
        .status = 1,
        .garageJobsheet = std::move(saved)}
        .toJson();
}

} // namespace standin
