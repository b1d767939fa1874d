// One spare part. Numbers that do not parse fall back to their defaults (id and sequence 0,
// prices 0.0, `isGst` 1); quantity, HSN code, GST rate and stock flag fall back to "".
#pragma once

#include "corvane/models/entity/vehicle_product_list_vehicle_products_employee_commission.h"
#include "platform/json/model.h"

namespace corvane {

struct VehicleProductListVehicleProducts final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<qint64> sequence{};
    std::optional<QString> isFavourite{};
    std::optional<double> price{};
    std::optional<QString> quantity{};
    std::optional<QString> hsnCode{};
    std::optional<QString> gstTax{};
    std::optional<QString> stockMaintain{};
    std::optional<double> purchasePrice{};
    std::optional<qint64> isGst{};
    std::optional<QList<VehicleProductListVehicleProductsEmployeeCommission>> employeeCommission{};

    VELKORA_MODEL(VehicleProductListVehicleProducts);
};

} // namespace corvane
