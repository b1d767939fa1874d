// The "product_list" answer as the job sheet side reads it: spare parts that the selection
// sheet lists, picks and prices, with per-employee commissions.
#pragma once

#include "corvane/models/entity/vehicle_product_list_vehicle_products.h"
#include "platform/json/model.h"

namespace corvane {

// Root of the answer. Rows come under "vehicle_parts" or "products" and are written under
// "vehicle_parts"; the page count comes from "totalPages" or "total_page" and is written
// under "total_page".
struct VehicleProductListEntity final {
    std::optional<qint64> status{};
    std::optional<QList<VehicleProductListVehicleProducts>> vehicleParts{};
    std::optional<qint64> totalPages{};

    VELKORA_MODEL(VehicleProductListEntity);
};

} // namespace corvane
