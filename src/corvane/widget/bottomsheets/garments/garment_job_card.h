// What the garment selection sheet needs of the job card it edits: its garment rows, which it
// changes directly, the recalculation of the bill, and the catalogue auto-save of one row.
// The job card's controller hands it over (garment_job_card_source.h).
#pragma once

#include "corvane/models/entity/laundry_garment_item.h"
#include "platform/state/rx_list.h"

#include <QObject>
#include <QPointer>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

namespace corvane {

struct GarmentJobCard {
    // The controller that owns the rows; nothing is touched once it is gone.
    QPointer<QObject> owner;
    platform::state::RxList<std::shared_ptr<LaundryGarmentItem>>* rows = nullptr;
    std::function<void()> recalculateTotals;
    std::function<QCoro::Task<>(std::shared_ptr<LaundryGarmentItem>)> autoSave;
};

} // namespace corvane
