/*
 * Turns a bill read from a PDF into a JSON object and keeps the confidence recorded for each
 * field. The confidences live in a list of pairs, searched from the front, which preserves the
 * order in which they were first set. Absent texts, dates and amounts become null, so the object
 * has the same keys whatever the bill held.
 */
#include "corvane/widget/screen/account/models/purchase_pdf_extracted_entity.h"

namespace corvane {

namespace {

using platform::json::Json;

Json textOrNull(const std::optional<QString>& text) {
    if (!text)
        return nullptr;
    return Json(text->toStdString());
}

Json dateOrNull(const std::optional<QDate>& date) {
    // An invalid date counts as absent. Without this test QDate would format it as an empty
    // string, and the result would be the bare time "T00:00:00.000".
    if (!date || !date->isValid())
        return nullptr;
    return Json((date->toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T00:00:00.000"))
                    .toStdString());
}

Json moneyOrNull(const std::optional<platform::number::Money>& amount) {
    return amount ? amount->toJsonNumber() : Json(nullptr);
}

} // namespace

void PurchasePdfExtractedEntity::setConfidence(const QString& key, double value) {
    // With "a" at 0.5 and "b" at 0.9, setting "a" to 0.8 overwrites the first pair and returns, so
    // "a" stays in front. Adding pairs through here keeps the keys unique, which the lookup below
    // relies on: it stops at the first match.
    for (auto& entry : confidenceMap) {
        if (entry.first == key) {
            entry.second = value;
            return;
        }
    }
    confidenceMap.append({key, value});
}

std::optional<double> PurchasePdfExtractedEntity::confidence(const QString& key) const {
    for (const auto& entry : confidenceMap) {
        if (entry.first == key)
            return entry.second;
    }
    return std::nullopt;
}

platform::json::JsonObject PurchasePdfExtractedEntity::toJson() const {
    platform::json::JsonObject json;
    json["supplier_name"] = textOrNull(supplierName);
    json["supplier_gst_number"] = textOrNull(supplierGstNumber);
    json["supplier_mobile"] = textOrNull(supplierMobile);
    json["supplier_email"] = textOrNull(supplierEmail);
    json["supplier_address"] = nullptr;
    json["invoice_number"] = textOrNull(invoiceNumber);
    json["invoice_date"] = dateOrNull(invoiceDate);
    json["due_date"] = dateOrNull(dueDate);
    json["po_number"] = textOrNull(poNumber);
    json["place_of_supply"] = textOrNull(placeOfSupply);
    json["state"] = nullptr;
    json["gst_type"] = textOrNull(gstType);
    json["taxable_amount"] = moneyOrNull(taxableAmount);
    json["discount_amount"] = moneyOrNull(discountAmount);
    json["cgst_amount"] = moneyOrNull(cgstAmount);
    json["sgst_amount"] = moneyOrNull(sgstAmount);
    json["igst_amount"] = moneyOrNull(igstAmount);
    json["total_tax_amount"] = moneyOrNull(totalTaxAmount);
    json["round_off"] = moneyOrNull(roundOff);
    json["grand_total"] = moneyOrNull(grandTotal);
    // A bill without lines gives an empty array, not null; confidences and warnings follow the
    // same rule.
    platform::json::JsonArray lines;
    for (const PurchasePdfExtractedItem& item : items)
        lines.push_back(item.toJson());
    json["items"] = std::move(lines);
    json["raw_text"] = rawText.toStdString();
    platform::json::JsonObject confidences;
    for (const auto& entry : confidenceMap)
        confidences[entry.first.toStdString()] = entry.second;
    json["confidence_map"] = std::move(confidences);
    platform::json::JsonArray texts;
    for (const QString& warning : warnings)
        texts.push_back(Json(warning.toStdString()));
    json["warnings"] = std::move(texts);
    json["is_scanned_pdf"] = isScannedPdf;
    return json;
}

} // namespace corvane
