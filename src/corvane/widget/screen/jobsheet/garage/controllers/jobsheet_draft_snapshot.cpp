/*
 * Reads the form's current values, turns each into text and joins them in a fixed order, so that
 * two snapshots can be compared as plain strings. A value is known only by its position, so
 * adding, removing or moving one makes every snapshot taken before the change differ from those
 * taken after it.
 */
#include "corvane/widget/screen/jobsheet/garage/controllers/jobsheet_draft_snapshot.h"

#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"

#include <QDateTime>
#include <QStringList>

#include <optional>

namespace corvane {

namespace {

// Keeps an absent value apart from a present but empty text, which would otherwise look alike in
// the snapshot.
const QString kNull = QStringLiteral("null");

QString textOf(const std::optional<qint64>& value) {
    return value ? QString::number(*value) : kNull;
}

QString textOf(const std::optional<QString>& value) {
    return value ? *value : kNull;
}

// The ids of picked items, absent ones left out.
template <typename List>
QString presentIds(const List& items) {
    QStringList ids;
    for (const auto& item : items) {
        if (item.id)
            ids.append(QString::number(*item.id));
    }
    // List order is kept, so the same items in another order, "3,5" and "5,3", count as a change.
    return ids.join(QLatin1Char(','));
}

} // namespace

QString JobsheetDraftSnapshot::of(GenericJobsheetController& form, const QString& imageStatuses) {
    const auto& vehicle = form.selectedVehicle().get();
    const auto& followUp = form.followUpDateTime.get();
    const auto& reminderKm = form.customListController->selectedReminderKm.get();
    const auto& reminderMonth = form.customListController->selectedReminderMonth.get();
    const auto& coreService = form.selectedCoreService.get();
    const auto& product = form.selectedProduct().get();
    const auto& customer = form.selectedCustomer.get();
    const GenericServiceSelectionController& selection = *form.serviceSelectionController;

    QStringList employees;
    // An employee without an id still appears, as "null", whereas presentIds drops such items.
    for (const auto& employee : form.selectedEmployees.get())
        employees.append(textOf(employee.id));

    // Each value keeps its slot even when empty: vehicle 12, no core service, a reading of 4500
    // and no advance typed begin as "12|null|4500||".
    const QStringList values{
        textOf(vehicle ? vehicle->id : std::nullopt),
        textOf(form.coreServiceId.get()),
        form.meterReadingController.text().trimmed(),
        form.advancePaymentController.text().trimmed(),
        followUp ? followUp->toString(Qt::ISODateWithMs) : kNull,
        QString::number(form.fuelLevel.get()),
        form.fuelKmController.text().trimmed(),
        textOf(reminderKm ? reminderKm->name : std::nullopt),
        textOf(reminderMonth ? reminderMonth->id : std::nullopt),
        form.insurance.get(),
        textOf(coreService ? coreService->id : std::nullopt),
        textOf(product ? product->id : std::nullopt),
        employees.join(QLatin1Char(',')),
        imageStatuses,
        form.ownerName().text().trimmed(),
        form.mobile().text().trimmed(),
        form.email().text().trimmed(),
        textOf(customer ? customer->id : std::nullopt),
        form.productNameController().text().trimmed(),
        form.brandNameController().text().trimmed(),
        presentIds(selection.selectedServices.get()),
        presentIds(selection.selectedComplaints.get()),
        presentIds(selection.selectedVehicleProducts.get()),
    };
    return values.join(QLatin1Char('|'));
}

} // namespace corvane
