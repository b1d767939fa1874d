// Rows of the selection's lists built in code, for the picking and write-back tests.
#pragma once

#include "corvane/models/entity/service_list_vehicle_service.h"
#include "corvane/models/entity/vehicle_product_list_vehicle_products.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace selectiontest {

using Commissions = QList<std::pair<qint64, QString>>;

template <class Row>
QList<Row> commissionRows(const Commissions& commissions) {
    QList<Row> rows;
    for (const auto& [employee, commission] : commissions) {
        Row row;
        row.employeeId = employee;
        row.commission = commission;
        rows.append(row);
    }
    return rows;
}

inline corvane::ServiceListVehicleService
serviceRow(qint64 id, std::optional<double> price = 300.0,
           std::optional<QString> purchasePrice = QStringLiteral("250"),
           std::optional<qint64> isGst = std::nullopt, const Commissions& commissions = {}) {
    corvane::ServiceListVehicleService row;
    row.id = id;
    row.name = QStringLiteral("Service %1").arg(id);
    row.price = price;
    row.purchasePrice = std::move(purchasePrice);
    row.isGst = isGst;
    if (!commissions.isEmpty())
        row.employeeCommission =
            commissionRows<corvane::ServiceListVehicleServiceEmployeeCommission>(commissions);
    return row;
}

inline corvane::VehicleProductListVehicleProducts
partRow(qint64 id, std::optional<double> price = 300.0, std::optional<double> purchasePrice = 250.0,
        std::optional<qint64> isGst = std::nullopt, const Commissions& commissions = {}) {
    corvane::VehicleProductListVehicleProducts row;
    row.id = id;
    row.name = QStringLiteral("Part %1").arg(id);
    row.price = price;
    row.purchasePrice = purchasePrice;
    row.isGst = isGst;
    if (!commissions.isEmpty())
        row.employeeCommission =
            commissionRows<corvane::VehicleProductListVehicleProductsEmployeeCommission>(
                commissions);
    return row;
}

} // namespace selectiontest
