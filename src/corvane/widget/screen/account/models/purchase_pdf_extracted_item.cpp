/*
 * Works out the tax of one bill line and writes the line as JSON. An empty optional means the
 * figure is unknown: it is written as null, which keeps it apart from a real 0.
 */
#include "corvane/widget/screen/account/models/purchase_pdf_extracted_item.h"

namespace corvane {

namespace {

platform::json::Json textOrNull(const std::optional<QString>& text) {
    if (!text)
        return nullptr;
    return platform::json::Json(text->toStdString());
}

platform::json::Json moneyOrNull(const std::optional<platform::number::Money>& amount) {
    return amount ? amount->toJsonNumber() : platform::json::Json(nullptr);
}

} // namespace

std::optional<platform::number::Money> PurchasePdfExtractedItem::tax() const {
    // One amount is enough, and missing ones count as zero: CGST 90 and SGST 90 without IGST give
    // 180. The test is for presence, so a stored 0 also settles the tax here and the rate is not
    // tried.
    if (cgstAmount || sgstAmount || igstAmount)
        return cgstAmount.value_or(Money{}) + sgstAmount.value_or(Money{}) +
               igstAmount.value_or(Money{});
    // Both values are needed: 1000 taxable at 18 % gives 180.
    if (taxableAmount && gstPercentage)
        return taxableAmount->percent(*gstPercentage);
    return std::nullopt;
}

platform::json::JsonObject PurchasePdfExtractedItem::toJson() const {
    platform::json::JsonObject json;
    json["item_name"] = itemName.toStdString();
    json["hsn_sac"] = textOrNull(hsnSac);
    json["quantity"] = quantity ? platform::json::Json(*quantity) : platform::json::Json(nullptr);
    json["unit"] = textOrNull(unit);
    json["rate"] = moneyOrNull(rate);
    json["discount"] = moneyOrNull(discount);
    json["taxable_amount"] = moneyOrNull(taxableAmount);
    json["gst_percentage"] = gstPercentage ? platform::json::Json(gstPercentage->percent())
                                           : platform::json::Json(nullptr);
    json["cgst_amount"] = moneyOrNull(cgstAmount);
    json["sgst_amount"] = moneyOrNull(sgstAmount);
    json["igst_amount"] = moneyOrNull(igstAmount);
    json["total_amount"] = moneyOrNull(totalAmount);
    return json;
}

} // namespace corvane
