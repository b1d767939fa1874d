// The inputs of the generic record card (AllCustomCard) with the record already bound in:
// every getter and action reads or acts on that one record. makeAllCustomCard builds them from
// an AllCustomCardConfig; nothing else needs to. A getter or action that is empty hides its
// line or button.
#pragma once

#include "corvane/widget/cards/jobsheet/card_expiry_entry.h"
#include "corvane/widget/cards/jobsheet/jobsheet_action_button.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QWidget;

namespace platform::state {
template <typename T>
class Rx;
}

namespace corvane {

struct AllCustomCardInputs final {
    using Text = std::function<std::optional<QString>()>;
    using Integer = std::function<std::optional<qint64>()>;
    using Builder = std::function<QWidget*()>;
    using Action = std::function<QCoro::Task<>()>;

    // Required: the record's id and status.
    std::function<QString()> getId{};
    std::function<QString()> getStatus{};

    // Title and subtitle.
    Text getVehicleNumber{};
    Text getVehicleName{};
    Text getVehicleModel{};
    Text getCompanyBrand{};
    // Read when the card is built; none counts as false.
    platform::state::Rx<bool>* hideMeterInfo = nullptr;
    // Watched while the card exists; none counts as false. Must outlive the card.
    platform::state::Rx<bool>* hideVehicleInfo = nullptr;

    Text getOwnerName{};
    Text getOwnerMobileNumber{};
    Text getOwnerImage{};
    Text getBillAmount{};
    Text getBillingDate{};
    Text getCategoryName{};
    Text getDaysUntilReminder{};
    Text getDraftTag{};
    Text getMeterReading{};
    Text getAssignedEmployeeName{};
    Integer getAssignedEmployeeId{};
    Integer getNextReminderKm{};
    std::function<std::optional<QList<CardExpiryEntry>>()> getUpcomingExpiryStatus{};

    Builder buildHeaderCustomContent{};
    Builder buildCustomSection{};
    Builder buildRightSideContent{};
    // Given (status, id).
    std::function<QWidget*(QString, QString)> buildStatusDropdown{};
    // Given the card's status; the id, the selected employee and the change callback are
    // bound in by makeAllCustomCard.
    std::function<QWidget*(QString)> buildEmployeeDropdown{};

    Action onTap{};
    Action onCall{};
    Action onWhatsApp{};
    Action onPdfView{};
    Action onJobsheetPrint{};
    Action onPdfShare{};
    Action onHistory{};
    Action onActivity{};
    Action onEmail{};
    Action onDelete{};
    QList<JobsheetActionButton> customActionButtons{};

    QString billAmountLabel = QStringLiteral("Bill Amount");
    QString emptySubtitleMessage = QStringLiteral("No Vehicle Info");
    bool hideBottomSection = false;
    bool hideStatusBanner = false;
    bool preferExpiryInHeader = false;
    // Accepted and not shown.
    int index = -1;
};

} // namespace corvane
