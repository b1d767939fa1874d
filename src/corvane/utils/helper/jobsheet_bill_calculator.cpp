#include "corvane/utils/helper/jobsheet_bill_calculator.h"

#include "platform/number/amount.h"

#include <cmath>

namespace corvane {

using platform::number::fixed2;
using platform::number::parsePriceText;
using platform::number::roundTo2;
using platform::number::roundToRupee;

QList<QPair<QString, double>> ItemGstBreakdown::keyed() const {
    return {
        {QStringLiteral("taxable_amount"), taxableAmount},
        {QStringLiteral("gst_tax"), gstTax},
        {QStringLiteral("sgst_percentage"), sgstPercentage},
        {QStringLiteral("cgst_percentage"), cgstPercentage},
        {QStringLiteral("igst_percentage"), igstPercentage},
        {QStringLiteral("sgst_amount"), sgstAmount},
        {QStringLiteral("cgst_amount"), cgstAmount},
        {QStringLiteral("igst_amount"), igstAmount},
        {QStringLiteral("total_amount"), totalAmount},
    };
}

void BillSums::add(const ItemGstBreakdown& item) {
    taxable += item.taxableAmount;
    sgst += item.sgstAmount;
    cgst += item.cgstAmount;
    igst += item.igstAmount;
    total += item.totalAmount;
}

BillSums BillSums::rounded() const {
    return {roundTo2(taxable), roundTo2(sgst), roundTo2(cgst), roundTo2(igst), roundTo2(total)};
}

double JobsheetBillCalculator::rateFromText(const QString& rateText) {
    QString text = rateText;
    text.remove(QLatin1Char('%'));
    return parsePriceText(text).value_or(0.0);
}

ItemGstBreakdown JobsheetBillCalculator::itemGst(const QString& rateText, bool gstOn,
                                                 bool inclusive, double amount, bool withGst,
                                                 bool igst) {
    ItemGstBreakdown out;
    const double rate = rateFromText(rateText);
    out.gstTax = rate;
    if (!withGst || !gstOn || !(rate > 0.0)) {
        out.taxableAmount = roundTo2(amount);
        out.totalAmount = out.taxableAmount;
        return out;
    }
    out.taxableAmount = roundTo2(inclusive ? amount / (1.0 + rate / 100.0) : amount);
    if (igst) {
        out.igstPercentage = rate;
        out.igstAmount =
            roundTo2(inclusive ? amount - out.taxableAmount : out.taxableAmount * rate / 100.0);
    } else {
        out.sgstPercentage = rate / 2.0;
        out.cgstPercentage = rate / 2.0;
        if (inclusive) {
            const double tax = roundTo2(amount - out.taxableAmount);
            out.cgstAmount = roundTo2(tax / 2.0);
            out.sgstAmount = roundTo2(tax - out.cgstAmount);
        } else {
            out.cgstAmount = roundTo2(out.taxableAmount * (rate / 2.0) / 100.0);
            out.sgstAmount = out.cgstAmount;
        }
    }
    out.totalAmount =
        inclusive ? amount
                  : roundTo2(out.taxableAmount + out.sgstAmount + out.cgstAmount + out.igstAmount);
    return out;
}

double JobsheetBillCalculator::serviceQuantity(const std::optional<QString>& quantityText) {
    if (!quantityText)
        return 1.0;
    bool ok = false;
    const double quantity = quantityText->trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(quantity) || quantity <= 0.0)
        return 1.0;
    return quantity;
}

double JobsheetBillCalculator::bill(double totalWithTax, double transportation, double discount) {
    return roundTo2(totalWithTax + transportation - discount);
}

BillFinal JobsheetBillCalculator::finalTotal(double totalWithTax, double transportation,
                                             double discount, bool applyRoundOff) {
    const double amount = bill(totalWithTax, transportation, discount);
    if (!applyRoundOff)
        return {0.0, amount};
    const double whole = roundToRupee(amount);
    return {roundTo2(whole - amount), whole};
}

double JobsheetBillCalculator::due(double finalTotal, double paidEarlier, double enteredNow,
                                   bool withDetails) {
    const double value =
        roundTo2(withDetails ? finalTotal - paidEarlier - enteredNow : finalTotal - enteredNow);
    return value < 0.0 ? 0.0 : value;
}

double JobsheetBillCalculator::dueBeforeCurrentPayment(double finalTotal, double paidEarlier,
                                                       bool withDetails) {
    if (!withDetails)
        return roundTo2(finalTotal);
    const double value = roundTo2(finalTotal - paidEarlier);
    return value < 0.0 ? 0.0 : value;
}

RoundOffCheck JobsheetBillCalculator::checkRoundOff(double billAmount, double roundOff) {
    const double given = roundTo2(roundOff);
    if (given == 0.0)
        return {};
    const double amount = roundTo2(billAmount);
    const double suggested = roundTo2(roundToRupee(amount) - amount);
    double remainder = std::fmod(amount, 1.0);
    if (remainder < 0.0)
        remainder += 1.0;
    const double decimal = roundTo2(remainder);
    const QString suggestion =
        (suggested > 0.0 ? QStringLiteral("+") : QString()) + fixed2(suggested);
    if (given > 0.99 || given < -0.99)
        return {false, QStringLiteral("Round off must be within ±0.99. Suggested: ") + suggestion,
                QStringLiteral("Round off must be within ±0.99")};
    if (decimal < 0.50 && given > 0.0)
        return {false,
                QStringLiteral("Round off should be negative when decimal < 0.50. Suggested: ") +
                    suggestion,
                QStringLiteral("Round off should be negative. Suggested: ") + suggestion};
    if (decimal >= 0.50 && given < 0.0)
        return {false,
                QStringLiteral("Round off should be positive when decimal ≥ 0.50. Suggested: ") +
                    suggestion,
                QStringLiteral("Round off should be positive. Suggested: ") + suggestion};
    return {};
}

} // namespace corvane
