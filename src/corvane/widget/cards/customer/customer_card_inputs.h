// The inputs of CustomerCard with the record already bound in (makeCustomerCard builds them
// from a CustomerCardConfig). An empty getter reads as "not given".
#pragma once

#include "corvane/widget/cards/jobsheet/all_custom_card_inputs.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace corvane {

struct CustomerCardInputs final {
    using Text = std::function<std::optional<QString>()>;
    using Integer = std::function<std::optional<qint64>()>;
    using Action = AllCustomCardInputs::Action;

    std::function<QString()> getId{};
    Text getName{};
    Text getVehicleName{};
    Text getOwnerName{};
    // Not given: the card does no status work and shows the "User" tag rule instead.
    Text getStatus{};
    Text getTimeAgo{};
    Text getOwnerMobileNumber{};
    Text getAddBy{};
    Integer getVehicleCount{};
    Text getVehicleSummary{};
    Text getLocation{};
    Text getCustomerGrade{};

    Action onTap{};
    Action onEmail{};
    Action onHistory{};
    Action onActivity{};
    Action onDelete{};
    Action onCall{};
    Action onWhatsApp{};
    AllCustomCardInputs::Builder buildHeaderCustomContent{};

    // Handed to the generic card (see AllCustomCardInputs for their lifetimes).
    platform::state::Rx<bool>* hideVehicleInfo = nullptr;
    platform::state::Rx<bool>* hideMeterInfo = nullptr;

    bool isAccountView = false;
    bool hideNewStatus = false;
    // Handed to the remark panel: (id, status), awaited there.
    std::function<QCoro::Task<>(QString, QString)> onStatusUpdate{};
    // Told every status the remark thread reports after the card started.
    std::function<void(QString)> onStatusChanged{};
    bool showRemark = false;
    int index = -1;
};

} // namespace corvane
