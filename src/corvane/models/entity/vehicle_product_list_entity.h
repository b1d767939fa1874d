// The "product_list" answer as the job sheet side reads it: spare parts that the selection
// sheet lists, picks and prices, with per-employee commissions.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// One employee's commission on a spare part.
struct VehicleProductListVehicleProductsEmployeeCommission final {
    std::optional<qint64> id;
    std::optional<qint64> employeeId;
    std::optional<QString> employeeName;
    std::optional<QString> commission;

    VELKORA_MODEL(VehicleProductListVehicleProductsEmployeeCommission);
};

// One spare part. Numbers that do not parse fall back to their defaults (id and sequence 0,
// prices 0.0, `isGst` 1); quantity, HSN code, GST rate and stock flag fall back to "".
struct VehicleProductListVehicleProducts final {
    std::optional<qint64> id;
    std::optional<QString> name;
    std::optional<qint64> sequence;
    std::optional<QString> isFavourite;
    std::optional<double> price;
    std::optional<QString> quantity;
    std::optional<QString> hsnCode;
    std::optional<QString> gstTax;
    std::optional<QString> stockMaintain;
    std::optional<double> purchasePrice;
    std::optional<qint64> isGst;
    std::optional<QList<VehicleProductListVehicleProductsEmployeeCommission>> employeeCommission;

    VELKORA_MODEL(VehicleProductListVehicleProducts);
};

// Root of the answer. Rows come under "vehicle_parts" or "products" and are written under
// "vehicle_parts"; the page count comes from "totalPages" or "total_page" and is written
// under "total_page".
struct VehicleProductListEntity final {
    std::optional<qint64> status;
    std::optional<QList<VehicleProductListVehicleProducts>> vehicleParts;
    std::optional<qint64> totalPages;

    VELKORA_MODEL(VehicleProductListEntity);
};

} // namespace corvane
