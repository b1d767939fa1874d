#include "corvane/utils/helper/jobsheet_bill_calculator.h"

namespace corvane {

using platform::json::Json;

QList<QPair<QString, Json>> ItemGstBreakdown::keyed() const {
    return {
        {QStringLiteral("taxable_amount"), taxableAmount.toJsonNumber()},
        {QStringLiteral("gst_tax"), Json(gstTax.percent())},
        {QStringLiteral("sgst_percentage"), Json(sgstPercentage)},
        {QStringLiteral("cgst_percentage"), Json(cgstPercentage)},
        {QStringLiteral("igst_percentage"), Json(igstPercentage)},
        {QStringLiteral("sgst_amount"), sgstAmount.toJsonNumber()},
        {QStringLiteral("cgst_amount"), cgstAmount.toJsonNumber()},
        {QStringLiteral("igst_amount"), igstAmount.toJsonNumber()},
        {QStringLiteral("total_amount"), totalAmount.toJsonNumber()},
    };
}

void BillSums::add(const ItemGstBreakdown& item) {
    taxable += item.taxableAmount;
    sgst += item.sgstAmount;
    cgst += item.cgstAmount;
    igst += item.igstAmount;
    total += item.totalAmount;
}

GstRate JobsheetBillCalculator::rateFromText(const QString& rateText) {
    return GstRate::fromTextOrZero(rateText);
}

ItemGstBreakdown JobsheetBillCalculator::itemGst(const QString& rateText, bool gstOn,
                                                 bool inclusive, Money amount, bool withGst,
                                                 bool igst) {
    ItemGstBreakdown out;
    const GstRate rate = rateFromText(rateText);
    out.gstTax = rate;
    if (!withGst || !gstOn || !rate.isPositive()) {
        out.taxableAmount = amount;
        out.totalAmount = amount;
        return out;
    }
    out.taxableAmount = inclusive ? amount.inclusiveTaxable(rate) : amount;
    if (igst) {
        out.igstPercentage = rate.percent();
        out.igstAmount = inclusive ? amount - out.taxableAmount : out.taxableAmount.percent(rate);
    } else {
        out.sgstPercentage = rate.percent() / 2.0;
        out.cgstPercentage = out.sgstPercentage;
        if (inclusive) {
            const Money tax = amount - out.taxableAmount;
            out.cgstAmount = tax.half();
            out.sgstAmount = tax - out.cgstAmount;
        } else {
            out.cgstAmount = out.taxableAmount.halfPercent(rate);
            out.sgstAmount = out.cgstAmount;
        }
    }
    out.totalAmount =
        inclusive ? amount : out.taxableAmount + out.sgstAmount + out.cgstAmount + out.igstAmount;
    return out;
}

StoredLineGst JobsheetBillCalculator::storedLineGst(const StoredLine& line) {
    const Money tax = Money::fromNumberOrZero(line.cgstAmount) +
                      Money::fromNumberOrZero(line.sgstAmount) +
                      Money::fromNumberOrZero(line.igstAmount);
    const bool labelledWithGst = line.isGst.value_or(0) == 1;
    if (!tax.isPositive())
        return {false, labelledWithGst};
    std::optional<Money> total;
    if (line.totalAmount)
        total = Money::fromNumberOrZero(line.totalAmount);
    else if (line.taxableAmount)
        total = Money::fromNumberOrZero(line.taxableAmount) + tax;
    if (!total)
        return {true, labelledWithGst};
    return {true, !(*total > line.gross)};
}

double JobsheetBillCalculator::storedPartQuantity(const std::optional<Json>& value) {
    if (value && value->is_number())
        return value->to_number<double>();
    if (value && value->is_string()) {
        bool ok = false;
        const boost::json::string& text = value->as_string();
        const double read =
            QString::fromUtf8(text.data(), qsizetype(text.size())).trimmed().toDouble(&ok);
        return ok ? read : 1.0;
    }
    return 1.0;
}

Quantity JobsheetBillCalculator::serviceQuantity(const std::optional<QString>& quantityText) {
    if (!quantityText)
        return Quantity::whole(1);
    const auto quantity = Quantity::fromText(*quantityText);
    if (!quantity || !quantity->isPositive())
        return Quantity::whole(1);
    return *quantity;
}

Money JobsheetBillCalculator::bill(Money totalWithTax, Money transportation, Money discount) {
    return totalWithTax + transportation - discount;
}

BillFinal JobsheetBillCalculator::finalTotal(Money totalWithTax, Money transportation,
                                             Money discount, bool applyRoundOff) {
    const Money amount = bill(totalWithTax, transportation, discount);
    if (!applyRoundOff)
        return {Money{}, amount};
    const Money whole = amount.roundedToRupee();
    return {whole - amount, whole};
}

Money JobsheetBillCalculator::due(Money finalTotal, Money paidEarlier, Money enteredNow,
                                  bool withDetails) {
    const Money value =
        withDetails ? finalTotal - paidEarlier - enteredNow : finalTotal - enteredNow;
    return value.atLeastZero();
}

Money JobsheetBillCalculator::dueBeforeCurrentPayment(Money finalTotal, Money paidEarlier,
                                                      bool withDetails) {
    if (!withDetails)
        return finalTotal;
    return (finalTotal - paidEarlier).atLeastZero();
}

Money JobsheetBillCalculator::suggestedRoundOff(Money billAmount) {
    return billAmount.roundedToRupee() - billAmount;
}

RoundOffCheck JobsheetBillCalculator::checkRoundOff(Money billAmount, Money roundOff) {
    if (roundOff.isZero())
        return {};
    const Money suggested = suggestedRoundOff(billAmount);
    // The paise of the bill counted upwards from the rupee below (-0.30 has 0.70).
    qint64 decimalPaise = billAmount.paise() % 100;
    if (decimalPaise < 0)
        decimalPaise += 100;
    const QString suggestion =
        (suggested.isPositive() ? QStringLiteral("+") : QString()) + suggested.toFixed2();
    const Money limit = Money::fromPaise(99);
    if (roundOff > limit || roundOff < -limit)
        return {false, QStringLiteral("Round off must be within ±0.99. Suggested: ") + suggestion,
                QStringLiteral("Round off must be within ±0.99")};
    if (decimalPaise < 50 && roundOff.isPositive())
        return {false,
                QStringLiteral("Round off should be negative when decimal < 0.50. Suggested: ") +
                    suggestion,
                QStringLiteral("Round off should be negative. Suggested: ") + suggestion};
    if (decimalPaise >= 50 && roundOff.isNegative())
        return {false,
                QStringLiteral("Round off should be positive when decimal ≥ 0.50. Suggested: ") +
                    suggestion,
                QStringLiteral("Round off should be positive. Suggested: ") + suggestion};
    return {};
}

} // namespace corvane
