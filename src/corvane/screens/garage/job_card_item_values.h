// The texts a job card row of the garage homes derives from its record: the customer's fields
// (from `shopcustomer`), the document number, the owner's image, the assigned employees' names
// and the bill amount. Pure functions of the record.
#pragma once

#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data.h"

#include <QString>

#include <optional>

namespace corvane {

class JobCardItemValues final {
public:
    using Job = GarageShopCustomerEmployeeReminderJobCardListData;

    JobCardItemValues() = delete;

    [[nodiscard]] static std::optional<QString> customerName(const Job& job);
    [[nodiscard]] static std::optional<QString> customerPhone(const Job& job);
    [[nodiscard]] static std::optional<QString> customerCountryCode(const Job& job);
    [[nodiscard]] static std::optional<QString> customerEmail(const Job& job);
    [[nodiscard]] static std::optional<QString> vehicleNumber(const Job& job);
    // The status, "Unknown" when the record has none.
    [[nodiscard]] static QString status(const Job& job);
    // `id` as text; empty when absent.
    [[nodiscard]] static QString idText(const Job& job);
    // `invoice_number` when not empty, else `estimate_number` when not empty, else
    // `job_card_number`.
    [[nodiscard]] static std::optional<QString> documentNumber(const Job& job);
    // `image_url` of the customer's first image; none without one.
    [[nodiscard]] static std::optional<QString> ownerImage(const Job& job);
    // The non-empty `employee_name`s of `assigneemployee` joined with ", "; none when the list
    // is absent or empty.
    [[nodiscard]] static std::optional<QString> assignedEmployeeNames(const Job& job);
    // `bill_amount` without a trailing ".0" (450.0 -> "450"); "0" when absent.
    [[nodiscard]] static QString billAmountText(const Job& job);
};

} // namespace corvane
