#include "corvane/widget/screen/report/generic/work_report_rows.h"

#include "corvane/utils/helper/core_business_flow_helper.h"
#include "platform/json/text_forms.h"
#include "platform/number/money.h"

#include <QSet>
#include <QStringList>

namespace corvane {

namespace {

QString trimmed(const std::optional<QString>& text) {
    return text ? text->trimmed() : QString();
}

// The service name sent as text or as any other value.
QString serviceName(const GarageShopEmployeeReportData& row) {
    if (!row.serviceName || row.serviceName->is_null())
        return {};
    return platform::json::anyAsText(*row.serviceName).trimmed();
}

QString productName(const GarageShopEmployeeReportData& row) {
    return row.shopproduct ? trimmed(row.shopproduct->name) : QString();
}

std::optional<QString>
vehicleField(const GarageShopEmployeeReportData& row,
             std::optional<QString> GarageShopEmployeeReportDataVehicleInfo::*field) {
    if (!row.vehicleInfo)
        return std::nullopt;
    return (*row.vehicleInfo).*field;
}

} // namespace

QString WorkReportRows::title(const GarageShopEmployeeReportData& row) {
    if (const QString product = productName(row); !product.isEmpty())
        return product;
    if (const QString service = serviceName(row); !service.isEmpty())
        return service;
    if (row.vehicleId.value_or(0) > 0 && !row.vehicleInfo)
        return QStringLiteral("No Vehicle Number");
    return vehicleNumber(row);
}

WorkReportRows::CardLines WorkReportRows::cardLines(const GarageShopEmployeeReportData& row,
                                                    const std::optional<QString>& coreBusiness) {
    const bool productFlow = CoreBusinessFlowHelper::isProductFlow(coreBusiness);
    const bool serviceOnly = CoreBusinessFlowHelper::isServiceOnlyFlow(coreBusiness);
    const bool laundry = CoreBusinessFlowHelper::isLaundryFlow(coreBusiness);
    const bool garage = CoreBusinessFlowHelper::isGarageFlow(coreBusiness);
    const bool productRow = row.shopproduct.has_value();
    const bool hasVehicle = row.vehicleId.value_or(0) >= 1 || garage;
    const QString product = productName(row);
    const QString service = serviceName(row);
    const QString brand = row.shopproduct ? trimmed(row.shopproduct->brandManufacturer) : QString();

    CardLines lines;
    if (productRow && !product.isEmpty()) {
        lines.heading = product;
    } else if (!service.isEmpty()) {
        lines.heading = service;
    } else if (productFlow || serviceOnly) {
        lines.heading = productFlow ? product : service;
    } else {
        lines.heading = title(row);
        if ((lines.heading == u"No Vehicle Number" || lines.heading == u"No Vehicle") &&
            row.vehicleId.value_or(0) < 1)
            lines.heading.clear();
    }

    if (productRow && !brand.isEmpty()) {
        lines.vehicleName = brand;
    } else if (productFlow) {
        if (row.shopproduct && row.shopproduct->brandManufacturer)
            lines.vehicleName = brand;
    } else {
        lines.vehicleName =
            vehicleField(row, &GarageShopEmployeeReportDataVehicleInfo::vehicleName);
    }

    const bool noVehicleLines = productRow && (productFlow || !brand.isEmpty());
    if (!noVehicleLines) {
        lines.vehicleModel =
            vehicleField(row, &GarageShopEmployeeReportDataVehicleInfo::vehicleVariant);
        lines.companyBrand =
            vehicleField(row, &GarageShopEmployeeReportDataVehicleInfo::companyBrand);
    }
    lines.vehicleLess = laundry || !hasVehicle;
    return lines;
}

std::optional<QString>
WorkReportRows::assignedEmployeeName(const GarageShopEmployeeReportData& row) {
    if (!row.assigneemployee)
        return std::nullopt;
    QSet<qint64> seen;
    QStringList names;
    for (const GarageShopEmployeeReportDataAssigneemployee& employee : *row.assigneemployee) {
        const qint64 id = employee.employeeId.value_or(0);
        const QString name = employee.employeeName.value_or(QString());
        if (id <= 0 || name.isEmpty() || seen.contains(id))
            continue;
        seen.insert(id);
        names.append(name);
    }
    if (names.isEmpty())
        return std::nullopt;
    return names.join(QStringLiteral(", "));
}

QString WorkReportRows::amountText(const std::optional<double>& amount) {
    return platform::number::Money::fromNumberOrZero(amount).toTextWithoutPointZero();
}

QString WorkReportRows::rupees(const std::optional<double>& amount) {
    return QStringLiteral("₹") + amountText(amount);
}

QString WorkReportRows::billAmount(const GarageShopEmployeeReportData& row) {
    return amountText(row.billAmount);
}

QString WorkReportRows::commissionAmount(const GarageShopEmployeeReportData& row) {
    return amountText(row.totalCommission);
}

std::optional<QString> WorkReportRows::customerName(const GarageShopEmployeeReportData& row) {
    return row.shopcustomer ? row.shopcustomer->username : std::nullopt;
}

std::optional<QString> WorkReportRows::customerPhone(const GarageShopEmployeeReportData& row) {
    return row.shopcustomer ? row.shopcustomer->phoneno : std::nullopt;
}

QString WorkReportRows::customerEmail(const GarageShopEmployeeReportData& row) {
    return row.shopcustomer ? row.shopcustomer->email.value_or(QString()) : QString();
}

QString WorkReportRows::customerCountryCode(const GarageShopEmployeeReportData& row) {
    return row.shopcustomer ? row.shopcustomer->countryCode.value_or(QString()) : QString();
}

QString WorkReportRows::vehicleNumber(const GarageShopEmployeeReportData& row) {
    return row.vehicleInfo ? row.vehicleInfo->vehicleNumber.value_or(QString()) : QString();
}

} // namespace corvane
