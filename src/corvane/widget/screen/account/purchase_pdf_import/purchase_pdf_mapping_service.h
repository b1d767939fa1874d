// Writes a supplier's bill, as the parser read it, onto a freshly reset purchase voucher: the
// supplier (a party of the business found by GSTIN, then mobile, then name, else a new party
// that the save creates), the invoice number and dates, the invoice type ("IGST" when the bill
// says so or carries IGST, else "GST"), the payment type "Debit", the header amounts that the
// bill has, and one "goods" line per bill line; then the controller's own totals. Everything
// between startPopulating and stopPopulating; a failure midway keeps what was written and is
// only traced. Money is copied as money, never through a double.
//
// Mobile keys are digits only, a 12-digit key losing a leading "91" and an 11-digit one a
// leading "0", so a bill's "+91-98765 43210" finds the party stored as "9876543210".
#pragma once

#include "corvane/widget/screen/account/models/purchase_pdf_extracted_entity.h"

#include <QString>

#include <functional>

namespace corvane {

class GenericEntryController;

class PurchasePdfMappingService final {
public:
    PurchasePdfMappingService() = delete;

    static void applyExtractedDataToController(GenericEntryController& controller,
                                               const PurchasePdfExtractedEntity& bill);
    static void _mapSupplierDetails(GenericEntryController& controller,
                                    const PurchasePdfExtractedEntity& bill);

    // The comparable form of a mobile number.
    [[nodiscard]] static QString mobileKey(const QString& mobile);

    // Tests: called with each step number (3 to 9) before it runs; may throw.
    static std::function<void(int step)> stepHookForTest;
};

} // namespace corvane
