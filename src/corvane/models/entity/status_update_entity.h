// The answer of "garage_shop_jobcard_status_update": the job sheet row after its status change.
#pragma once

#include "corvane/models/entity/status_update_garage_jobsheet.h"
#include "platform/json/model.h"

namespace corvane {

struct StatusUpdateEntity final {
    std::optional<QString> message{};
    std::optional<qint64> status{};
    std::optional<StatusUpdateGarageJobsheet> garageJobsheet{};

    VELKORA_MODEL(StatusUpdateEntity);
};

} // namespace corvane
