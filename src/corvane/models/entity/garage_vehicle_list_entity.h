// The vehicle list answers of the business apps ("garage_shop_vehicle_list" and, for other
// logins, "customer_vehicle_list") and the vehicle record `GarageVehicleListData` that job
// sheet forms, vehicle forms and vehicle pickers work with.
#pragma once

#include "corvane/models/entity/garage_vehicle_list_data.h"
#include "platform/json/model.h"

namespace corvane {

// Root of the vehicle list answers; the rows stand under "data".
struct GarageVehicleListEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<QList<GarageVehicleListData>> data{};
    std::optional<qint64> totalPage{};

    VELKORA_MODEL(GarageVehicleListEntity);
};

} // namespace corvane
