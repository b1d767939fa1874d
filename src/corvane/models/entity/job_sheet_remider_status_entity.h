// The answer of "garage_shop_jobcard_reminder_status_update": the job sheet row after its
// service-reminder status change.
#pragma once

#include "corvane/models/entity/job_sheet_remider_status_garage_jobsheet.h"
#include "platform/json/model.h"

namespace corvane {

struct JobSheetRemiderStatusEntity final {
    std::optional<QString> message{};
    std::optional<qint64> status{};
    std::optional<JobSheetRemiderStatusGarageJobsheet> garageJobsheet{};

    VELKORA_MODEL(JobSheetRemiderStatusEntity);
};

} // namespace corvane
