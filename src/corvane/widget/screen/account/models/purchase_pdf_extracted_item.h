// One line of a supplier's bill as read from its PDF text. The name always; every figure only
// when the bill printed it and the line's own arithmetic confirms it (quantity × rate = taxable,
// taxable × rate = tax, taxable + taxes = total): a figure that could not be confirmed stays
// empty, so the user fills it rather than trusting a guess. The amounts are exact money.
#pragma once

#include "platform/json/json.h"
#include "platform/number/money.h"

#include <QString>

#include <optional>

namespace corvane {

struct PurchasePdfExtractedItem final {
    using Money = platform::number::Money;
    using GstRate = platform::number::GstRate;

    QString itemName;
    std::optional<QString> hsnSac;
    std::optional<double> quantity;
    // The unit word the bill printed beside the quantity ("Nos", "Set").
    std::optional<QString> unit;
    std::optional<Money> rate;
    // A discount column's amount (or a discount percentage's worth).
    std::optional<Money> discount;
    std::optional<Money> taxableAmount;
    // CGST % + SGST %, or IGST %; else the rate of the line's HSN code in the bill's HSN
    // summary; else its tax over its taxable value when that reproduces the tax.
    std::optional<GstRate> gstPercentage;
    std::optional<Money> cgstAmount;
    std::optional<Money> sgstAmount;
    std::optional<Money> igstAmount;
    std::optional<Money> totalAmount;

    // The line's tax: the amounts read, else its taxable value at its GST rate; none when
    // neither is known.
    [[nodiscard]] std::optional<Money> tax() const;

    // The 12 keys in order: "item_name", "hsn_sac", "quantity", "unit", "rate", "discount",
    // "taxable_amount", "gst_percentage", "cgst_amount", "sgst_amount", "igst_amount",
    // "total_amount"; absent values are null, amounts and the GST rate numbers.
    [[nodiscard]] platform::json::JsonObject toJson() const;
};

} // namespace corvane
