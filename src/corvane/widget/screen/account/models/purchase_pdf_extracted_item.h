// One line of a supplier's bill as read from its PDF text: the name always, the HSN/SAC code and
// the tax amounts only for a line written over several text lines, quantity, rate, taxable and
// total always. The amounts are exact money.
#pragma once

#include "platform/json/json.h"
#include "platform/number/money.h"

#include <QString>

#include <optional>

namespace corvane {

struct PurchasePdfExtractedItem final {
    using Money = platform::number::Money;

    QString itemName;
    std::optional<QString> hsnSac;
    double quantity = 1.0;
    Money rate;
    Money taxableAmount;
    std::optional<Money> cgstAmount;
    std::optional<Money> sgstAmount;
    Money totalAmount;

    // The 12 keys in order: "item_name", "hsn_sac", "quantity", "unit", "rate", "discount",
    // "taxable_amount", "gst_percentage", "cgst_amount", "sgst_amount", "igst_amount",
    // "total_amount"; the fields never read ("unit", "discount", "gst_percentage",
    // "igst_amount") and the absent ones are null.
    [[nodiscard]] platform::json::JsonObject toJson() const;
};

} // namespace corvane
