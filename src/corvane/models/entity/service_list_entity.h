// The "service_list" answer as the job sheet side reads it: catalogue services that the service
// and part selection sheet lists, picks and prices, with per-employee commissions.
#pragma once

#include "corvane/models/entity/service_list_vehicle_service.h"
#include "platform/json/model.h"

namespace corvane {

// Root of the answer. Rows come under "services" or "vehicle_service" and are written under
// "vehicle_service"; the page count comes from "totalPages" or "total_page" and is written
// under "total_page".
struct ServiceListEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<QList<ServiceListVehicleService>> services{};
    std::optional<qint64> totalPages{};

    VELKORA_MODEL(ServiceListEntity);
};

} // namespace corvane
