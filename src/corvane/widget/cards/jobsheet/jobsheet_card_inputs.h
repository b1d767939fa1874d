// The inputs of the job sheet card (JobsheetCard) with the record already bound in:
// makeJobsheetCard builds them from a JobsheetCardConfig. `card` holds what goes to the generic
// record card unchanged; the card itself decides the status, tap, status dropdown, right side
// and extra actions from the rest.
#pragma once

#include "corvane/widget/cards/jobsheet/all_custom_card_inputs.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace corvane {

struct JobsheetCardInputs final {
    // The generic card's inputs; getStatus already gives "Unknown" for a record without one,
    // and onDelete is never set here (see onDelete below).
    AllCustomCardInputs card{};
    // The record's own status (none when it has none).
    AllCustomCardInputs::Text getStatus{};
    // The core business key of the record: chooses the remark panel's status list.
    AllCustomCardInputs::Text getCoreBusiness{};
    bool isShopJobsheet = false;
    // See JobsheetCardConfig::customerList.
    bool customerList = false;
    // Handed to the remark panel: (id, status), awaited.
    std::function<QCoro::Task<>(QString, QString)> onStatusUpdate{};
    // Run after the card deleted the job sheet.
    AllCustomCardInputs::Action onDelete{};
};

} // namespace corvane
