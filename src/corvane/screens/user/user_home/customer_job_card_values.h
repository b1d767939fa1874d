// The values of one of the customer's job sheets as the customer home's "Job Card" and
// "Reminder Card" tabs show and use them. A job sheet is a shop's when it carries a shop
// product; the partner is the first of the business's partners (its contact person).
#pragma once

#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data.h"
#include "corvane/utils/helper/card_action_helper.h"

#include <QString>

#include <optional>

namespace corvane {

class CustomerJobCardValues final {
public:
    CustomerJobCardValues() = delete;
    using Job = GarageShopCustomerEmployeeReminderJobCardListData;
    using Partner = GarageShopCustomerEmployeeReminderJobCardListDataProfileInfoPartners;

    [[nodiscard]] static bool isShopJobsheet(const Job& job);
    [[nodiscard]] static std::optional<Partner> partner(const Job& job);
    // "id" as text; empty when missing.
    [[nodiscard]] static QString idText(const Job& job);
    // A shop job sheet's product name (trimmed) when not blank, else the vehicle number, else "".
    [[nodiscard]] static QString numberLine(const Job& job);
    // The product brand (trimmed) when not blank, else the vehicle name.
    [[nodiscard]] static std::optional<QString> nameLine(const Job& job);
    // None when the product brand is not blank; else the vehicle's variant / company.
    [[nodiscard]] static std::optional<QString> variantLine(const Job& job);
    [[nodiscard]] static std::optional<QString> companyLine(const Job& job);
    // The invoice number when not empty, else the estimate number when not empty, else the job
    // card number.
    [[nodiscard]] static std::optional<QString> jobCardNumber(const Job& job);
    // "Unknown Business" when the business has no name.
    [[nodiscard]] static QString ownerName(const Job& job);
    [[nodiscard]] static std::optional<QString> ownerImage(const Job& job);
    // The bill amount as decimal text; "0" when missing.
    [[nodiscard]] static QString billAmount(const Job& job);
    // Shop job sheet: the first assignee's id; vehicle job sheet: the garage employee.
    [[nodiscard]] static std::optional<qint64> assignedEmployeeId(const Job& job);
    // Every assignee's name (a missing one as "") joined ", "; none without the list.
    [[nodiscard]] static std::optional<QString> assignedEmployeeNames(const Job& job);
    // The vehicle of the titles: the product name of a shop job sheet, else the vehicle number.
    [[nodiscard]] static std::optional<QString> titleVehicle(const Job& job);
    // The activity title: product name or "Product"; vehicle number or "Vehicle".
    [[nodiscard]] static QString activityTitle(const Job& job);
    // The partner's values (none without a partner).
    [[nodiscard]] static std::optional<QString> partnerPhone(const Job& job);
    [[nodiscard]] static std::optional<QString> partnerCountryCode(const Job& job);
    [[nodiscard]] static std::optional<QString> partnerEmail(const Job& job);

    // The records the card actions are given.
    [[nodiscard]] static CardRecord pdfViewRecord(const Job& job);
    [[nodiscard]] static CardRecord pdfShareRecord(const Job& job);
    [[nodiscard]] static CardRecord contactRecord(const Job& job);
};

} // namespace corvane
