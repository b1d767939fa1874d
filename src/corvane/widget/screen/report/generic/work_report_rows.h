// What a work report card shows of one delivered job card: the heading and the vehicle lines by
// the business's core business, the assigned employees and the amounts. Pure functions over the
// row, so the rules are tested without a screen.
#pragma once

#include "corvane/models/entity/garage_shop_employee_report_entity.h"

#include <QString>

#include <optional>

namespace corvane {

class WorkReportRows final {
public:
    WorkReportRows() = delete;

    // The lines of a card below its heading, and whether the card is vehicle-less (then it
    // shows only the brand line and no meter reading).
    struct CardLines {
        QString heading;
        std::optional<QString> vehicleName;
        std::optional<QString> vehicleModel;
        std::optional<QString> companyBrand;
        bool vehicleLess = false;

        bool operator==(const CardLines&) const = default;
    };

    // The host's title: the product's name, else the service name (both trimmed, when not
    // empty); else "No Vehicle Number" for a row with a vehicle id above 0 but no vehicle; else
    // the vehicle number or empty.
    [[nodiscard]] static QString title(const GarageShopEmployeeReportData& row);
    // The card's heading and lines for a business of `coreBusiness` (none when unknown).
    [[nodiscard]] static CardLines cardLines(const GarageShopEmployeeReportData& row,
                                             const std::optional<QString>& coreBusiness);
    // The names of the assigned employees with an id above 0 and a name, the first name per
    // id, in list order, joined with ", "; none when no entry qualifies.
    [[nodiscard]] static std::optional<QString>
    assignedEmployeeName(const GarageShopEmployeeReportData& row);

    // An amount as the cards show it after "₹": its paise kept, no trailing ".0" (1250.5 gives
    // "1250.5", 1250.005 gives "1250.01"); "0" when absent.
    [[nodiscard]] static QString amountText(const std::optional<double>& amount);
    // "₹" and amountText.
    [[nodiscard]] static QString rupees(const std::optional<double>& amount);
    // The owner's amount of a card: the bill amount.
    [[nodiscard]] static QString billAmount(const GarageShopEmployeeReportData& row);
    // The employee's amount of a card: the commission.
    [[nodiscard]] static QString commissionAmount(const GarageShopEmployeeReportData& row);
    // The customer's name, mobile number, e-mail and country code; the vehicle number.
    [[nodiscard]] static std::optional<QString>
    customerName(const GarageShopEmployeeReportData& row);
    [[nodiscard]] static std::optional<QString>
    customerPhone(const GarageShopEmployeeReportData& row);
    [[nodiscard]] static QString customerEmail(const GarageShopEmployeeReportData& row);
    [[nodiscard]] static QString customerCountryCode(const GarageShopEmployeeReportData& row);
    [[nodiscard]] static QString vehicleNumber(const GarageShopEmployeeReportData& row);
};

} // namespace corvane
