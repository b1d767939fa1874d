/*
 * Builds the reminder choices of a vehicle row, asks when there is more than one, and hands the
 * row with the chosen kind to the WhatsApp helper. sendReminder awaits pickKind, which awaits the
 * sheet; a tapped row closes the sheet with its kind, and that text travels back as the sheet's
 * result. Nothing is stored between calls: the coroutines take the vehicle by value, so the list
 * it came from may reload while the sheet is open.
 */
#include "corvane/widget/screen/vehicle/generic/vehicle_reminder_picker.h"

#include "corvane/core/app_logger.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/theme_colors.h"
#include "platform/ui/overlay_host.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

// A JSON null, a number or "" counts as no date. The text is not parsed, so the test tells that
// something was entered, not that it reads as a date.
bool isNonEmptyText(const std::optional<platform::json::Json>& value) {
    return value && value->is_string() && !value->as_string().empty();
}

QWidget* buildSheet(const QList<ReminderChoice>& choices) {
    auto* sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("reminderTypeSheet"));
    sheet->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(20, 16, 20, 20);
    column->setSpacing(4);
    auto* title = new QLabel(QStringLiteral("Select Reminder Type"), sheet);
    title->setObjectName(QStringLiteral("reminderSheetTitle"));
    title->setStyleSheet(
        themed(QStringLiteral("font-size: 17px; font-weight: 600; color: @neutralTone10;")));
    column->addWidget(title);
    column->addSpacing(8);
    for (const ReminderChoice& choice : choices) {
        auto* row = new QPushButton(choice.title, sheet);
        row->setObjectName(QStringLiteral("reminderChoice"));
        row->setFlat(true);
        row->setCursor(Qt::PointingHandCursor);
        row->setMinimumHeight(44);
        row->setStyleSheet(themed(QStringLiteral(
            "QPushButton { text-align: left; padding: 0 12px; background: transparent;"
            " color: @neutralTone10; border: none; border-bottom: 1px solid @neutralTone93;"
            " font-size: 15px; }"
            " QPushButton:hover { background: @indigoTone96; }")));
        // Copied, because the click comes after this function has returned, when the loop's
        // reference must not be used. With the row as context object, the connection ends with the
        // button.
        const QString kind = choice.kind;
        QObject::connect(row, &QPushButton::clicked, row,
                         [row, kind] { platform::ui::OverlayHost::closeEnclosing(row, kind); });
        column->addWidget(row);
    }
    return sheet;
}

} // namespace

QList<ReminderChoice> VehicleReminderPicker::choicesFor(const GarageVehicleListData& vehicle) {
    // The service entry has no condition, so the list is never empty and pickKind may read its
    // first element.
    QList<ReminderChoice> choices{
        {QStringLiteral("Service Reminder"), QStringLiteral("vehicle_service_reminder")}};
    if (isNonEmptyText(vehicle.pucExpiryDate))
        choices.append({QStringLiteral("PUC Reminder"), QStringLiteral("vehicle_puc_reminder")});
    if (isNonEmptyText(vehicle.insuranceExpiryDate))
        choices.append(
            {QStringLiteral("Insurance Reminder"), QStringLiteral("vehicle_insurance_reminder")});
    return choices;
}

QCoro::Task<std::optional<QString>> VehicleReminderPicker::pickKind(GarageVehicleListData vehicle) {
    const QList<ReminderChoice> choices = choicesFor(vehicle);
    // Without PUC and insurance dates only the service entry is left: "vehicle_service_reminder"
    // is returned and no sheet opens.
    if (choices.size() == 1) {
        std::optional<QString> only = choices.constFirst().kind;
        co_return only;
    }
    QVariant picked;
    try {
        auto asking = AppDialogHelper::getBottomSheet(buildSheet(choices));
        picked = co_await std::move(asking);
    } catch (...) {
        AppLogger::e(QStringLiteral("Reminder type sheet could not open"));
        co_return std::nullopt;
    }
    // Closing the sheet without a tap leaves no usable value. The kinds from choicesFor are
    // non-empty, so a tapped row is not dropped here.
    if (!picked.isValid() || picked.isNull() || picked.toString().isEmpty())
        co_return std::nullopt;
    std::optional<QString> kind = picked.toString();
    co_return kind;
}

QCoro::Task<> VehicleReminderPicker::sendReminder(GarageVehicleListData vehicle) {
    auto picking = pickKind(vehicle);
    const std::optional<QString> kind = co_await std::move(picking);
    if (!kind)
        co_return;
    CardAccessors<GarageVehicleListData> accessors;
    accessors.getCountryCode = [](const GarageVehicleListData& v) { return v.countryCode; };
    accessors.getPhoneNumber = [](const GarageVehicleListData& v) { return v.phoneno; };
    // A row without an id yields an empty text, not nullopt.
    accessors.getId = [](const GarageVehicleListData& v) -> std::optional<QString> {
        return v.id ? QString::number(*v.id) : QString();
    };
    accessors.getUsername = [](const GarageVehicleListData& v) { return v.username; };
    accessors.getVehicleNumber = [](const GarageVehicleListData& v) { return v.vehicleNumber; };
    auto sending = CardActionHelper::handleWhatsApp(accessors.bind(std::move(vehicle)), *kind);
    co_await std::move(sending);
}

} // namespace corvane
