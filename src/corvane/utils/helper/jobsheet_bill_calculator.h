// The arithmetic of a job sheet's bill, free of any controller: one item's GST breakdown, the
// five sums, the bill after transportation and discounts, the round-off, the dues and the
// round-off check of the bill summary. Every amount is rupees with paise held as a double and
// rounded with platform::number::roundTo2 / roundToRupee, never with printf-style rounding;
// sums and bills are rounded to the paisa before they are compared or rounded to a rupee, so
// the binary remainders of many additions never decide a rupee.
#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace corvane {

// One item's GST breakdown; fields in the order of the nine keys sent with a job sheet.
struct ItemGstBreakdown {
    double taxableAmount = 0.0;
    double gstTax = 0.0;
    double sgstPercentage = 0.0;
    double cgstPercentage = 0.0;
    double igstPercentage = 0.0;
    double sgstAmount = 0.0;
    double cgstAmount = 0.0;
    double igstAmount = 0.0;
    double totalAmount = 0.0;

    // "taxable_amount", "gst_tax", "sgst_percentage", "cgst_percentage", "igst_percentage",
    // "sgst_amount", "cgst_amount", "igst_amount", "total_amount", in this order.
    [[nodiscard]] QList<QPair<QString, double>> keyed() const;
};

// The five sums over a job sheet's items.
struct BillSums {
    double taxable = 0.0;
    double sgst = 0.0;
    double cgst = 0.0;
    double igst = 0.0;
    double total = 0.0;

    void add(const ItemGstBreakdown& item);
    // Each sum rounded to the paisa (what is published).
    [[nodiscard]] BillSums rounded() const;
};

// The end of the bill: the round-off added and the final total.
struct BillFinal {
    double roundOff = 0.0;
    double finalTotal = 0.0;
};

// The round-off typed on the bill summary, checked against the bill.
struct RoundOffCheck {
    bool ok = true;
    // Shown under the round-off row; empty when ok.
    QString errorText;
    // The error toast; empty when ok.
    QString toast;
};

class JobsheetBillCalculator final {
public:
    JobsheetBillCalculator() = delete;

    // The rate in percent from a rate text: every "%" removed, then read as a number; 0 when
    // it is not one.
    [[nodiscard]] static double rateFromText(const QString& rateText);

    // The breakdown of one item's amount. Tax applies only when `withGst` (the job sheet is
    // billed "With GST"), `gstOn` and the rate is above 0; `igst` charges IGST instead of
    // CGST and SGST. An inclusive amount is kept as the total, unrounded.
    [[nodiscard]] static ItemGstBreakdown itemGst(const QString& rateText, bool gstOn,
                                                  bool inclusive, double amount, bool withGst,
                                                  bool igst);

    // A service's quantity text: 1 when absent, unreadable, 0 or less.
    [[nodiscard]] static double serviceQuantity(const std::optional<QString>& quantityText);

    // totalWithTax + transportation - discount, rounded to the paisa.
    [[nodiscard]] static double bill(double totalWithTax, double transportation, double discount);

    // The bill rounded to whole rupees (halves away from zero) when `applyRoundOff`, with the
    // difference as round-off; otherwise the bill unrounded and a round-off of 0.
    [[nodiscard]] static BillFinal finalTotal(double totalWithTax, double transportation,
                                              double discount, bool applyRoundOff);

    // What is still due: final - paid earlier (only when `withDetails`) - entered now, rounded
    // to the paisa, never below 0.
    [[nodiscard]] static double due(double finalTotal, double paidEarlier, double enteredNow,
                                    bool withDetails);
    // What was due before this save's payments: final - paid earlier, never below 0, when
    // `withDetails`; otherwise the final total as it is (even below 0). Rounded to the paisa.
    [[nodiscard]] static double dueBeforeCurrentPayment(double finalTotal, double paidEarlier,
                                                        bool withDetails);

    // The check of a typed round-off against the bill (totalWithTax + transportation -
    // discount). A round-off of 0 always passes.
    [[nodiscard]] static RoundOffCheck checkRoundOff(double bill, double roundOff);
};

} // namespace corvane
