// The answer of "garage_shop_jobcard_create", "garage_shop_jobcard_update" and
// "customer_job_draft_update": the stored job sheet row under "garage_jobsheet".
#pragma once

#include "corvane/models/entity/add_job_sheet_garage_jobsheet.h"
#include "platform/json/model.h"

namespace corvane {

struct AddJobSheetEntity final {
    std::optional<QString> message{};
    std::optional<qint64> status{};
    std::optional<AddJobSheetGarageJobsheet> garageJobsheet{};

    VELKORA_MODEL(AddJobSheetEntity);
};

} // namespace corvane
