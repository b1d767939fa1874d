// A supplier's bill as read from its PDF text: supplier, invoice data, the header amounts, the
// GST type, a confidence per found field, the warnings for the user, the bill's lines, the text
// it was read from and whether that text was too short to read (a scanned bill). The amounts are
// exact money. Nothing of it goes to the server as it is: the review and the purchase form use
// it.
#pragma once

#include "corvane/widget/screen/account/models/purchase_pdf_extracted_item.h"

#include "platform/json/json.h"
#include "platform/number/money.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

namespace corvane {

struct PurchasePdfExtractedEntity final {
    using Money = platform::number::Money;

    std::optional<QString> supplierName;
    std::optional<QString> supplierGstNumber;
    std::optional<QString> supplierMobile;
    std::optional<QString> supplierEmail;
    std::optional<QString> invoiceNumber;
    std::optional<QDate> invoiceDate;
    std::optional<QDate> dueDate;
    std::optional<QString> poNumber;
    std::optional<QString> placeOfSupply;
    // "IGST" or "GST" once the text is read.
    std::optional<QString> gstType;
    std::optional<Money> taxableAmount;
    std::optional<Money> discountAmount;
    std::optional<Money> cgstAmount;
    std::optional<Money> sgstAmount;
    std::optional<Money> igstAmount;
    std::optional<Money> totalTaxAmount;
    std::optional<Money> roundOff;
    std::optional<Money> grandTotal;
    QList<PurchasePdfExtractedItem> items;
    QString rawText;
    // Field key and confidence, in the order first found.
    QList<QPair<QString, double>> confidenceMap;
    QStringList warnings;
    bool isScannedPdf = false;

    // Sets the confidence of a field (replacing an earlier one, keeping its place).
    void setConfidence(const QString& key, double value);
    [[nodiscard]] std::optional<double> confidence(const QString& key) const;

    // The 25 keys in order: "supplier_name", "supplier_gst_number", "supplier_mobile",
    // "supplier_email", "supplier_address", "invoice_number", "invoice_date", "due_date",
    // "po_number", "place_of_supply", "state", "gst_type", "taxable_amount", "discount_amount",
    // "cgst_amount", "sgst_amount", "igst_amount", "total_tax_amount", "round_off",
    // "grand_total", "items", "raw_text", "confidence_map", "warnings", "is_scanned_pdf". Dates
    // as "2024-03-15T00:00:00.000", amounts as numbers, absent values (and the address and state,
    // never read) as null.
    [[nodiscard]] platform::json::JsonObject toJson() const;
};

} // namespace corvane
