// The inputs of the reminders card (RemindersCard) with the record already bound in:
// makeRemindersCard builds them from a RemindersCardConfig. `card` holds what goes to the
// generic record card; the card adds its status button and remark panel from the rest.
#pragma once

#include "corvane/widget/cards/jobsheet/all_custom_card_inputs.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace corvane {

struct RemindersCardInputs final {
    // The generic card's inputs: "Unknown" for no status, the expiry preferred in the header,
    // no tap action and no extra actions.
    AllCustomCardInputs card{};
    // The reminder's own status (none when it has none).
    AllCustomCardInputs::Text getStatus{};
    // Locks the status button: a click then only calls onStatusDisabledTap.
    bool isStatusDisabled = false;
    std::function<void()> onStatusDisabledTap{};
    // Handed to the remark panel: (id, status), awaited.
    std::function<QCoro::Task<>(QString, QString)> onStatusUpdate{};
    // Told the status of a remark the card's panel saved (not of one saved without a status).
    std::function<void(QString)> onStatusChanged{};
};

} // namespace corvane
