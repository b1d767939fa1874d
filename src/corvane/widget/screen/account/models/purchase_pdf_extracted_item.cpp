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

platform::json::JsonObject PurchasePdfExtractedItem::toJson() const {
    platform::json::JsonObject json;
    json["item_name"] = itemName.toStdString();
    json["hsn_sac"] = textOrNull(hsnSac);
    json["quantity"] = quantity;
    json["unit"] = nullptr;
    json["rate"] = rate.toJsonNumber();
    json["discount"] = nullptr;
    json["taxable_amount"] = taxableAmount.toJsonNumber();
    json["gst_percentage"] = nullptr;
    json["cgst_amount"] = moneyOrNull(cgstAmount);
    json["sgst_amount"] = moneyOrNull(sgstAmount);
    json["igst_amount"] = nullptr;
    json["total_amount"] = totalAmount.toJsonNumber();
    return json;
}

} // namespace corvane
