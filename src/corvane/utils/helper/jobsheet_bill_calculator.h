// The arithmetic of a job sheet's bill, free of any controller: one item's GST breakdown, the
// five sums, the bill after transportation and discounts, the round-off, the dues and the
// round-off check of the bill summary. Every amount is exact money (integer paise): sums are
// exact, and each rounding point (an item's taxable amount and tax, the CGST and SGST halves,
// the round-off to the whole rupee) rounds once, a half paisa away from zero.
#pragma once

#include "platform/json/json.h"
#include "platform/number/money.h"

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace corvane {

using platform::number::GstRate;
using platform::number::Money;
using platform::number::Quantity;

// One item's GST breakdown; fields in the order of the nine keys sent with a job sheet.
struct ItemGstBreakdown {
    Money taxableAmount{};
    // The rate read from the item's rate text, also when no tax is charged.
    GstRate gstTax{};
    // The percentages as sent: half the rate each for CGST and SGST, or the rate for IGST.
    double sgstPercentage = 0.0;
    double cgstPercentage = 0.0;
    double igstPercentage = 0.0;
    Money sgstAmount{};
    Money cgstAmount{};
    Money igstAmount{};
    Money totalAmount{};

    // "taxable_amount", "gst_tax", "sgst_percentage", "cgst_percentage", "igst_percentage",
    // "sgst_amount", "cgst_amount", "igst_amount", "total_amount", in this order, each a JSON
    // decimal as the job sheet sends it (13.55, 118.0).
    [[nodiscard]] QList<QPair<QString, platform::json::Json>> keyed() const;
};

// The five sums over a job sheet's items; exact.
struct BillSums {
    Money taxable{};
    Money sgst{};
    Money cgst{};
    Money igst{};
    Money total{};

    void add(const ItemGstBreakdown& item);
};

// The end of the bill: the round-off added and the final total.
struct BillFinal {
    Money roundOff{};
    Money finalTotal{};
};

// The amounts a stored job sheet line was billed with.
struct StoredLine {
    // Its price times its quantity.
    Money gross{};
    std::optional<double> taxableAmount{};
    std::optional<double> totalAmount{};
    std::optional<double> cgstAmount{};
    std::optional<double> sgstAmount{};
    std::optional<double> igstAmount{};
    // The switch the line was sent with ("is_gst"), 1 for "With GST".
    std::optional<qint64> isGst{};

    // The line of a stored service (counted once) or spare part (`quantity` times).
    template <typename Line>
    [[nodiscard]] static StoredLine of(const Line& line, Quantity quantity = Quantity::whole(1)) {
        return {Money::fromNumberOrZero(line.price).times(quantity),
                line.taxableAmount,
                line.totalAmount,
                line.cgstAmount,
                line.sgstAmount,
                line.igstAmount,
                line.isGst};
    }
};

// How a stored line was billed, so that it reopens as it was billed.
struct StoredLineGst {
    // Some tax was charged; an untaxed line reopens at rate 0.
    bool taxed = false;
    // The switch it reopens with: on ("With GST") when the tax lay inside the price.
    bool priceIncludesGst = false;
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

    // The rate from a rate text: every "%" removed, then read as a number; 0 when it is not one.
    [[nodiscard]] static GstRate rateFromText(const QString& rateText);

    // The breakdown of one item's amount. Tax applies only when `withGst` (the job sheet is
    // billed "With GST"), `gstOn` and the rate is above 0; `igst` charges IGST instead of
    // CGST and SGST. An inclusive amount is kept as the total.
    [[nodiscard]] static ItemGstBreakdown itemGst(const QString& rateText, bool gstOn,
                                                  bool inclusive, Money amount, bool withGst,
                                                  bool igst);

    // How a stored line was billed, read from its amounts rather than its "is_gst" alone, which
    // job sheets saved before the switch meant "price includes GST" carried for "taxed": no tax
    // is untaxed; a total not above price times quantity had its GST inside the price ("With
    // GST"); a larger one had GST on top ("Plus GST"). A taxed line with neither a total nor a
    // taxable amount reads its "is_gst" as its label says.
    [[nodiscard]] static StoredLineGst storedLineGst(const StoredLine& line);

    // A stored spare part's quantity: a number as it is; a text read as a decimal, 1 when it
    // does not read; anything else 1.
    [[nodiscard]] static double
    storedPartQuantity(const std::optional<platform::json::Json>& value);

    // A service's quantity text: 1 when absent, unreadable, 0 or less.
    [[nodiscard]] static Quantity serviceQuantity(const std::optional<QString>& quantityText);

    // totalWithTax + transportation - discount.
    [[nodiscard]] static Money bill(Money totalWithTax, Money transportation, Money discount);

    // The bill rounded to whole rupees (halves away from zero) when `applyRoundOff`, with the
    // difference as round-off; otherwise the bill unrounded and a round-off of 0.
    [[nodiscard]] static BillFinal finalTotal(Money totalWithTax, Money transportation,
                                              Money discount, bool applyRoundOff);

    // What is still due: final - paid earlier (only when `withDetails`) - entered now, never
    // below 0.
    [[nodiscard]] static Money due(Money finalTotal, Money paidEarlier, Money enteredNow,
                                   bool withDetails);
    // What was due before this save's payments: final - paid earlier, never below 0, when
    // `withDetails`; otherwise the final total as it is (even below 0).
    [[nodiscard]] static Money dueBeforeCurrentPayment(Money finalTotal, Money paidEarlier,
                                                       bool withDetails);

    // The round-off that takes the bill to the nearest whole rupee (1234.56 gives 0.44).
    [[nodiscard]] static Money suggestedRoundOff(Money bill);

    // The check of a typed round-off against the bill (totalWithTax + transportation -
    // discount). A round-off of 0 always passes.
    [[nodiscard]] static RoundOffCheck checkRoundOff(Money bill, Money roundOff);
};

} // namespace corvane
