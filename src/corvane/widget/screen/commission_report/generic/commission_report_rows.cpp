/*
 * Turns report rows and totals into display text without keeping any state. Small readers reduce
 * the product, service and maker texts to a trimmed value or nothing; the title and vehicle
 * readers try those first, then fall back on the business flow and the vehicle details. A product
 * or service name therefore outranks the vehicle number in each title, whatever the flow.
 * cardLines combines these readers for one card, and the amount functions go through Money before
 * formatting.
 */
#include "corvane/widget/screen/commission_report/generic/commission_report_rows.h"

#include "corvane/utils/helper/core_business_flow_helper.h"
#include "platform/json/text_forms.h"
#include "platform/number/amount.h"

#include <QStringList>

namespace corvane {

namespace {

using platform::number::Money;

// Blank and absent text both become nullopt, so callers can fall back with a single test.
std::optional<QString> trimmedOrNone(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    const QString trimmed = text->trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

const QString kNoVehicle = QStringLiteral("No Vehicle");

} // namespace

CommissionReportRows::Flows CommissionReportRows::flowsOf(const std::optional<QString>& core) {
    // Positional initialization: the order must match the fields of Flows, and since all four are
    // bool a swap would still compile.
    return Flows{CoreBusinessFlowHelper::isProductFlow(core),
                 CoreBusinessFlowHelper::isServiceOnlyFlow(core),
                 CoreBusinessFlowHelper::isLaundryFlow(core),
                 CoreBusinessFlowHelper::isGarageFlow(core)};
}

std::optional<QString> CommissionReportRows::productName(const Row& row) {
    return row.shopproduct ? trimmedOrNone(row.shopproduct->name) : std::nullopt;
}

std::optional<QString> CommissionReportRows::serviceName(const Row& row) {
    if (!row.serviceName || row.serviceName->is_null())
        return std::nullopt;
    // The service name is held as raw JSON, so a number or other non-string value is converted to
    // text instead of being dropped.
    const platform::json::Json& value = *row.serviceName;
    return trimmedOrNone(value.is_string() ? platform::json::toQString(value.get_string())
                                           : platform::json::anyAsText(value));
}

std::optional<QString> CommissionReportRows::productMaker(const Row& row) {
    return row.shopproduct ? trimmedOrNone(row.shopproduct->brandManufacturer) : std::nullopt;
}

bool CommissionReportRows::hasVehicle(const Row& row, const Flows& flows) {
    return flows.garage || row.vehicleId.value_or(0) >= 1;
}

QString CommissionReportRows::vehicleNumber(const Row& row, const Flows& flows) {
    if (const auto name = productName(row))
        return *name;
    if (const auto service = serviceName(row))
        return *service;
    // Tested before the vehicle, so an unnamed row in these flows stays blank even when
    // vehicleInfo has a number.
    if (flows.product || flows.serviceOnly)
        return {};
    if (hasVehicle(row, flows) && !row.vehicleInfo)
        return kNoVehicle;
    return row.vehicleInfo ? row.vehicleInfo->vehicleNumber.value_or(QString()) : QString();
}

std::optional<QString> CommissionReportRows::vehicleName(const Row& row, const Flows& flows) {
    // The maker takes the vehicle name's place; vehicleModel and companyBrand return nothing in
    // that case, so vehicle details do not appear beside a product's maker.
    if (const auto maker = productMaker(row))
        return maker;
    if (flows.product)
        return std::nullopt;
    return row.vehicleInfo ? row.vehicleInfo->vehicleName : std::nullopt;
}

std::optional<QString> CommissionReportRows::vehicleModel(const Row& row, const Flows& flows) {
    if (flows.product || productMaker(row))
        return std::nullopt;
    return row.vehicleInfo ? row.vehicleInfo->vehicleVariant : std::nullopt;
}

std::optional<QString> CommissionReportRows::companyBrand(const Row& row, const Flows& flows) {
    if (flows.product || productMaker(row))
        return std::nullopt;
    return row.vehicleInfo ? row.vehicleInfo->companyBrand : std::nullopt;
}

QString CommissionReportRows::ownerName(const Row& row) {
    if (row.shopcustomer && row.shopcustomer->username && !row.shopcustomer->username->isEmpty())
        return *row.shopcustomer->username;
    return QStringLiteral("Unknown Customer");
}

std::optional<QString> CommissionReportRows::ownerPhone(const Row& row) {
    return row.shopcustomer ? row.shopcustomer->phoneno : std::nullopt;
}

std::optional<QString> CommissionReportRows::ownerEmail(const Row& row) {
    return row.shopcustomer ? row.shopcustomer->email : std::nullopt;
}

std::optional<QString> CommissionReportRows::ownerCountryCode(const Row& row) {
    return row.shopcustomer ? row.shopcustomer->countryCode : std::nullopt;
}

QString CommissionReportRows::billAmount(const Row& row, bool employeeLogin) {
    const std::optional<double>& amount = employeeLogin ? row.totalCommission : row.billAmount;
    if (!amount)
        return QStringLiteral("0");
    return Money::fromNumberOrZero(*amount).toTextWithoutPointZero();
}

std::optional<QString> CommissionReportRows::assignedEmployeeNames(const Row& row) {
    if (!row.assigneemployee || row.assigneemployee->isEmpty())
        return std::nullopt;
    QStringList names;
    for (const auto& person : *row.assigneemployee)
        if (person.employeeName && !person.employeeName->isEmpty())
            names.append(*person.employeeName);
    // A list whose people all lack a name gives an empty string here, whereas an absent or empty
    // list gives nullopt above.
    return names.join(QStringLiteral(", "));
}

// Follows the order of vehicleNumber but ignores the flows, and leaves a missing vehicle as
// nullopt instead of a placeholder.
std::optional<QString> CommissionReportRows::itemName(const Row& row) {
    if (const auto name = productName(row))
        return name;
    if (const auto service = serviceName(row))
        return service;
    return row.vehicleInfo ? row.vehicleInfo->vehicleNumber : std::nullopt;
}

QString CommissionReportRows::historyTitle(const Row& row, const Flows& flows) {
    if (const auto name = productName(row))
        return *name;
    if (const auto service = serviceName(row))
        return *service;
    // Only rows without a product or service name get here; a product business then gets this
    // placeholder even when vehicleInfo has a number.
    if (flows.product)
        return QStringLiteral("Unknown Product");
    if (flows.serviceOnly)
        return QStringLiteral("Unknown Service");
    if (row.vehicleInfo && row.vehicleInfo->vehicleNumber)
        return *row.vehicleInfo->vehicleNumber;
    return QStringLiteral("Unknown Vehicle");
}

CommissionReportRows::CardLines CommissionReportRows::cardLines(const Row& row,
                                                                const Flows& flows) {
    CardLines lines;
    const bool vehicle = hasVehicle(row, flows);
    QString number = vehicleNumber(row, flows);
    // A garage row counts as having a vehicle even with id 0, so the id is checked as well:
    // without details, id 0 is cleared to blank while id 7 keeps "No Vehicle".
    if ((number == kNoVehicle || number == QLatin1String("No Vehicle Number")) &&
        (!vehicle || row.vehicleId.value_or(0) < 1))
        number.clear();
    lines.vehicleNumber = number;
    lines.vehicleName = vehicleName(row, flows);
    lines.vehicleModel = vehicleModel(row, flows);
    lines.companyBrand = companyBrand(row, flows);
    // Follows hasVehicle and not the id alone, so a garage row with id 0 is not hidden unless the
    // laundry flow is set.
    lines.hideVehicle = flows.laundry || !vehicle;
    return lines;
}

QString CommissionReportRows::countText(const std::optional<Answer>& answer, qsizetype rows) {
    // A total of 0 in the answer is shown as 0; the row count stands in only when the answer or
    // its total is absent.
    if (answer && answer->totalJobsheet)
        return QString::number(*answer->totalJobsheet);
    return QString::number(rows);
}

QString CommissionReportRows::rupees(const std::optional<double>& amount) {
    if (!amount)
        return QStringLiteral("₹0");
    return QStringLiteral("₹") + Money::fromNumberOrZero(*amount).toTextWithoutPointZero();
}

QString CommissionReportRows::rupeesToThePaisa(const std::optional<double>& amount) {
    if (!amount)
        return QStringLiteral("₹0.00");
    // An amount that cannot be read is told apart from zero here, while rupees falls back to zero
    // for it.
    const std::optional<Money> read = Money::fromNumber(*amount);
    return read ? QStringLiteral("₹") + read->toFixed2() : platform::number::unreadableAmountText();
}

QString CommissionReportRows::detailAmount(const QString& text) {
    if (text.isEmpty())
        return QStringLiteral("0");
    return detailAmount(Money::fromTextOrZero(text));
}

QString CommissionReportRows::detailAmount(Money amount) {
    QString fixed = amount.toFixed2();
    // Only a full ".00" goes, so 12.5 shows as "12.50" here but as "12.5" in billAmount.
    if (fixed.endsWith(QLatin1String(".00")))
        fixed.chop(3);
    return fixed;
}

} // namespace corvane
