// What the commission report shows of its rows and answer, as pure functions: the readers the
// screen hands to the list (customer, amounts, assigned employees, vehicle lines by the
// business's core business), the line rules of a card, the history title, the summary figures,
// and the commission details' amounts. Every amount is made from the exact paise.
#pragma once

#include "corvane/models/entity/garage_shop_employee_commission_report_entity.h"
#include "platform/number/money.h"

#include <QString>

#include <optional>

namespace corvane {

class CommissionReportRows final {
public:
    CommissionReportRows() = delete;

    using Row = GarageShopEmployeeCommissionReportData;
    using Answer = GarageShopEmployeeCommissionReportEntity;
    using ServiceCommission =
        GarageShopEmployeeCommissionReportDataJobsheetServiceEmployeeCommission;
    using ProductCommission =
        GarageShopEmployeeCommissionReportDataJobsheetProductEmployeeCommission;

    // The flows of a core business (none: unknown).
    struct Flows {
        bool product = false;
        bool serviceOnly = false;
        bool laundry = false;
        bool garage = false;
    };
    [[nodiscard]] static Flows flowsOf(const std::optional<QString>& coreBusiness);

    // The lines of a card and whether it hides the vehicle subtitle and the meter reading.
    struct CardLines {
        QString vehicleNumber;
        std::optional<QString> vehicleName;
        std::optional<QString> vehicleModel;
        std::optional<QString> companyBrand;
        bool hideVehicle = false;

        bool operator==(const CardLines&) const = default;
    };

    // --- The screen's readers ---
    // The product's name, trimmed, when not blank.
    [[nodiscard]] static std::optional<QString> productName(const Row& row);
    // The service name (as text), trimmed, when not blank.
    [[nodiscard]] static std::optional<QString> serviceName(const Row& row);
    // The product's maker, trimmed, when not blank.
    [[nodiscard]] static std::optional<QString> productMaker(const Row& row);
    // The row has a vehicle: a vehicle id of 1 or more, or any row of a garage business.
    [[nodiscard]] static bool hasVehicle(const Row& row, const Flows& flows);
    // Product name, service name, the flow's blank, "No Vehicle" for a vehicle without details,
    // the vehicle number or empty.
    [[nodiscard]] static QString vehicleNumber(const Row& row, const Flows& flows);
    [[nodiscard]] static std::optional<QString> vehicleName(const Row& row, const Flows& flows);
    [[nodiscard]] static std::optional<QString> vehicleModel(const Row& row, const Flows& flows);
    [[nodiscard]] static std::optional<QString> companyBrand(const Row& row, const Flows& flows);
    // The customer's name, "Unknown Customer" without one.
    [[nodiscard]] static QString ownerName(const Row& row);
    [[nodiscard]] static std::optional<QString> ownerPhone(const Row& row);
    [[nodiscard]] static std::optional<QString> ownerEmail(const Row& row);
    [[nodiscard]] static std::optional<QString> ownerCountryCode(const Row& row);
    // An employee's commission or the owner's bill amount, paise kept, no trailing ".0"
    // (1250.5 gives "1250.5"); "0" when absent.
    [[nodiscard]] static QString billAmount(const Row& row, bool employeeLogin);
    // The assigned employees' names (empty ones left out) joined by ", "; none for none.
    [[nodiscard]] static std::optional<QString> assignedEmployeeNames(const Row& row);
    // The vehicle's number, the title of the PDF and the share.
    [[nodiscard]] static std::optional<QString> itemName(const Row& row);
    // The history sheet's title by the five-step rule.
    [[nodiscard]] static QString historyTitle(const Row& row, const Flows& flows);

    // --- The list's line rules ---
    // `getVehicleNumber` is the screen's reader; "No Vehicle" and "No Vehicle Number" become
    // empty for a row without a vehicle.
    [[nodiscard]] static CardLines cardLines(const Row& row, const Flows& flows);

    // --- The summary tile ---
    // The job card count of the answer, else the number of rows.
    [[nodiscard]] static QString countText(const std::optional<Answer>& answer, qsizetype rows);
    // "₹" and the amount without a trailing ".0"; "₹0" when absent.
    [[nodiscard]] static QString rupees(const std::optional<double>& amount);
    // "₹" and the amount with two decimals ("₹842.00"), "₹0.00" for none, the unreadable
    // amount's text for one that does not read: a salesman's totals.
    [[nodiscard]] static QString rupeesToThePaisa(const std::optional<double>& amount);

    // --- The commission details ---
    // Empty text gives "0"; otherwise the decimal (0 when it does not read) with two decimals
    // rounded a half paisa away from zero, a trailing ".00" cut: "500", "12.50", "12.35".
    [[nodiscard]] static QString detailAmount(const QString& text);
    [[nodiscard]] static QString detailAmount(platform::number::Money amount);
    // The commission shown for a line: the selected employee's entry (the integer value of
    // `selectedEmployeeId`), else the first entry; 0 without entries.
    template <typename Entry>
    [[nodiscard]] static platform::number::Money
    commissionFor(const std::optional<QList<Entry>>& entries, const QString& selectedEmployeeId) {
        if (!entries || entries->isEmpty())
            return {};
        bool whole = false;
        const qint64 selected = selectedEmployeeId.toLongLong(&whole);
        const Entry* chosen = &entries->first();
        if (whole) {
            for (const Entry& entry : *entries) {
                if (entry.employeeId == selected) {
                    chosen = &entry;
                    break;
                }
            }
        }
        return platform::number::Money::fromNumberOrZero(chosen->commission);
    }
};

} // namespace corvane
