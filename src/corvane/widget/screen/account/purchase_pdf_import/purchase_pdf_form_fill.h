// What the purchase form does with a voucher filled from a PDF bill when it opens: the mapped
// lines become parts of the item picker (quantity and rate without a trailing ".0", the HSN
// when there is one, GST % the line's rate else "18", GST on unless the rate is "0" or empty),
// the filled fields are marked, the voucher recalculates once, and then the bill's own invoice
// type and totals are written back, at once and again 700 ms later (on the app's clock) while
// the form lives. The delayed write is skipped once the user has changed the lines, so it never
// overwrites their work. Amounts are read as money from the kept bill.
//
// The form calls _populatePdfImportForm in its first frame when the voucher's isPdfImport is
// set, and shows kNotice above its header while that flag is set.
#pragma once

#include <QString>

class QObject;

namespace corvane {

class PurchaseEntryController;

class PurchasePdfFormFill final {
public:
    PurchasePdfFormFill() = delete;

    static constexpr int kReapplyDelayMs = 700;
    static const QString kNotice; // "Auto-filled from PDF. Review and edit as needed."

    // `form` is the form screen: the delayed re-apply runs only while it exists.
    static void _populatePdfImportForm(const QObject* form, PurchaseEntryController& controller);
    static void _reapplyPdfAmountsIfNeeded(PurchaseEntryController& controller);

    // A number as the picker's texts show it: 2.0 "2", 125.5 "125.5".
    [[nodiscard]] static QString numberText(double value);
};

} // namespace corvane
