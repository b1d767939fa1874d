// The arithmetic of a voucher: taxable value, GST parts, transport, discount, round-off and the
// final total, all in exact paise. Each value is rounded once to the paisa (half a paisa away
// from zero on its exact decimal value) where it is formed, and sums are exact.
#include "corvane/widget/screen/account/controllers/vouchers/generic_entry_controller.h"

#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/number/money_allocation.h"

namespace corvane {

namespace {

using platform::number::GstRate;
using platform::number::Money;
using platform::number::Quantity;

const QString kService = QStringLiteral("service");
const QString kGoods = QStringLiteral("goods");

// The kinds whose lines are totalled themselves.
bool hasLinePass(const QString& kind) {
    // Cash and Bank also pass hasPickerPass, so calculateTotals runs both passes for them and adds
    // the results into the same sums.
    return kind == QLatin1String("Journal") || kind == QLatin1String("GstExpense") ||
           kind == QLatin1String("Cash") || kind == QLatin1String("Bank");
}

// The kinds totalled from the picked items.
bool hasPickerPass(const QString& kind) {
    // This test works by exclusion: a kind that is not named here gets the picker pass, whereas
    // hasLinePass and pickerTaxKind have to name a kind to include it.
    return kind != QLatin1String("Journal") && kind != QLatin1String("GstExpense");
}

// The kinds whose picked items carry GST.
bool pickerTaxKind(const QString& kind) {
    return kind == QLatin1String("Sales") || kind == QLatin1String("Estimate/Sales Order") ||
           kind == QLatin1String("Purchase") || kind == QLatin1String("Purchase Order") ||
           kind == QLatin1String("Credit Note") || kind == QLatin1String("Debit Note");
}

// Clears the re-entry guard on every way out of calculateTotals.
class CalculatingGuard final {
public:
    // Holds a reference, so the flag has to outlive the guard. Copying is deleted because the
    // first copy to be destroyed would clear the flag while the calculation was still running.
    explicit CalculatingGuard(bool& flag)
        : flag_(flag) {
        flag_ = true;
    }
    ~CalculatingGuard() { flag_ = false; }
    CalculatingGuard(const CalculatingGuard&) = delete;
    CalculatingGuard& operator=(const CalculatingGuard&) = delete;

private:
    bool& flag_;
};

// Keeps absent text apart from a stored zero, so applyStoredTotals can leave a total alone when
// nothing was stored for it.
std::optional<Money> storedAmount(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    return Money::fromText(text->trimmed());
}

// The tax parts of one priced item after its discount.
struct ItemTax {
    Money taxable;
    Money sgst;
    Money cgst;
    Money igst;
    [[nodiscard]] Money tax() const { return sgst + cgst + igst; }
};

} // namespace

Money GenericEntryController::moneyOf(const std::optional<double>& value) {
    return Money::fromNumberOrZero(value);
}

// A missing number and one that Quantity cannot represent both count as zero, which makes the
// line's amount zero as well.
Quantity GenericEntryController::quantityOf(const std::optional<double>& value) {
    if (!value)
        return Quantity::whole(0);
    return Quantity::fromNumber(*value).value_or(Quantity::whole(0));
}

// Changes made while the form is being filled do not count as edits. Without this test, opening a
// voucher would set itemsChanged and calculateTotals would replace the stored totals with computed
// ones.
void GenericEntryController::noteTotalsInputEdited() {
    if (!isPopulating)
        itemsChanged.set(true);
}

void GenericEntryController::calculateTotals() {
    // The sets at the end of this method can prompt listeners to ask for totals again; such a
    // nested call returns here instead of recursing.
    if (isCalculating)
        return;
    CalculatingGuard guard(isCalculating);

    // An opened voucher shows the totals the server stored until a totals input changes.
    if (editingEntry && isEditMode.get() && !itemsChanged.get() && !isPdfImport.get()) {
        applyStoredTotals(*editingEntry);
        return;
    }

    // This has to run before the type is read below, so that a type left over from a GST setting
    // does not shape the split.
    if (!isGstOn() && !isGstRelated() && !isPdfImport.get())
        invoiceType.set(std::nullopt);

    const Money transport = Money::fromTextOrZero(transportationAmountController->text().trimmed());
    // Text that cannot be read counts as zero. The discount is used in the picker pass alone, so a
    // Journal or GstExpense total does not change with it; transport is added for every kind.
    Money discount = Money::fromTextOrZero(receivedDiscountController->text().trimmed());
    try {
        for (const BillCardSource::DiscountPayment& payment : discountPayments.get())
            discount += Money::fromNumberOrZero(payment.paymentAmount);
    } catch (...) {
        // The sum so far stands.
    }

    Money taxable;
    Money sgst;
    Money cgst;
    Money igst;
    const QString type = invoiceType.get().value_or(QString());
    // A working copy: both passes fill in its amounts, and the finished list is written back once
    // at the end.
    QList<AccountingEntryItem> lines = items.get();

    if (hasLinePass(entryType)) {
        const bool journal = entryType == QLatin1String("Journal");
        for (AccountingEntryItem& line : lines) {
            const GstRate rate = GstRate::fromTextOrZero(line.gstTax.value_or(QStringLiteral("0")));
            // A journal line's rate is already its amount. For the other kinds, a rate of 250 with
            // a quantity of 3 gives 750.
            const Money amount =
                journal ? moneyOf(line.rate) : moneyOf(line.rate).times(quantityOf(line.quantity));
            _calculateItemGst(line, amount, rate);
            // The sums read back the figures just written to the line, so the voucher totals agree
            // with what its lines show.
            taxable += moneyOf(line.taxableAmount);
            sgst += moneyOf(line.sgstAmount);
            cgst += moneyOf(line.cgstAmount);
            igst += moneyOf(line.igstAmount);
        }
    }

    if (hasPickerPass(entryType)) {
        const bool taxed = isGstOn() && type != kWithoutGst && pickerTaxKind(entryType);
        const QList<PickedEntry> picked = pickedEntries();
        Money gross;
        for (const PickedEntry& entry : picked)
            gross += entry.value;
        // The discount is spread over the picked items in proportion to their value, as one
        // exact allocation: the values after it add up to the gross less the discount.
        const bool spread = gross.isPositive() && discount.isPositive();
        // The values stay in the order of picked, and the loop below pairs the two lists by index.
        std::vector<Money> values;
        values.reserve(std::size_t(picked.size()));
        for (const PickedEntry& entry : picked)
            values.push_back(entry.value);
        // Items of 100 and 300 with a discount of 40 share 360 and become 90 and 270. A discount
        // above the gross is held at zero, so no item turns negative.
        if (spread)
            values = platform::number::allocate((gross - discount).atLeastZero(), values);
        GenericServiceSelectionController& picker = *serviceSelectionController;

        for (qsizetype index = 0; index < picked.size(); ++index) {
            const PickedEntry& entry = picked.at(index);
            Money value = values[std::size_t(index)];
            const GstRate rate = GstRate::fromTextOrZero(entry.gstText);
            // Every item is taxed at its rate; its switch says whether the price includes the
            // GST ("With GST") or has it added on top ("Plus GST").
            const bool inclusive = entry.product ? picker.getProductIsInclusive(entry.id)
                                                 : picker.getServiceIsInclusive(entry.id);
            // Without tax the whole discounted value is taxable; the inclusive branch below
            // replaces this with the part that remains once the GST is taken out.
            ItemTax tax{value, {}, {}, {}};
            if (taxed && rate.isPositive()) {
                if (inclusive) {
                    // A price of 118 at 18% splits into 100 taxable and 18 tax. The tax is taken
                    // as the difference, so the two add up to the price exactly.
                    tax.taxable = value.inclusiveTaxable(rate);
                    const Money included = value - tax.taxable;
                    if (type == kGst) {
                        // The second half is what the first leaves over. An included tax of 0.05
                        // gives 0.03 and 0.02; rounding both halves on their own would give 0.06.
                        tax.cgst = included.half();
                        tax.sgst = included - tax.cgst;
                    } else {
                        tax.igst = included;
                    }
                } else if (type == kGst) {
                    // Each half is rounded separately here, so the sum can differ by a paisa from
                    // the whole rate: 100.10 at 5% gives 2.50 twice, while as IGST it gives 5.01.
                    tax.sgst = value.halfPercent(rate);
                    tax.cgst = tax.sgst;
                } else {
                    tax.igst = value.percent(rate);
                }
            }
            // The split a line records: halves for "GST", whole for "IGST", nothing for any
            // other type (the line's total still carries its tax).
            const Money lineTax = tax.tax();
            if (type == kGst) {
                sgst += tax.sgst;
                cgst += tax.cgst;
            } else if (type == kIgst) {
                igst += lineTax;
            }
            taxable += tax.taxable;

            // Copies the result to the first line with the same item type and id, then stops. An
            // entry with no matching line still counts in the sums above.
            for (AccountingEntryItem& line : lines) {
                if (line.itemType != (entry.product ? kGoods : kService) || line.typeId != entry.id)
                    continue;
                line.taxableAmount = tax.taxable.toNumber();
                const double half = rate.percent() / 2.0;
                if (type == kGst) {
                    line.sgstPercentage = half;
                    line.cgstPercentage = half;
                    line.igstPercentage = 0.0;
                    line.sgstAmount = tax.sgst.toNumber();
                    line.cgstAmount = tax.cgst.toNumber();
                    line.igstAmount = 0.0;
                } else if (type == kIgst) {
                    line.sgstPercentage = 0.0;
                    line.cgstPercentage = 0.0;
                    line.igstPercentage = rate.percent();
                    line.sgstAmount = 0.0;
                    line.cgstAmount = 0.0;
                    line.igstAmount = lineTax.toNumber();
                } else {
                    line.sgstPercentage = 0.0;
                    line.cgstPercentage = 0.0;
                    line.igstPercentage = 0.0;
                    line.sgstAmount = 0.0;
                    line.cgstAmount = 0.0;
                    line.igstAmount = 0.0;
                }
                line.totalAmount = (tax.taxable + lineTax).toNumber();
                break;
            }
        }
    }

    taxableAmount.set(taxable);
    sgstAmount.set(sgst);
    cgstAmount.set(cgst);
    igstAmount.set(igst);
    totalTax.set(sgst + cgst + igst);
    // Transport is added after tax and bears none: 1000 taxable with 90 SGST, 90 CGST and 50
    // transport makes 1230.
    const Money total = sgst + cgst + igst + taxable + transport;
    totalAmount.set(total);
    if (isRoundOff.get()) {
        // The final total is the total plus the round-off: 1230.40 rounds to 1230 and records a
        // round-off of -0.40.
        Money rounded = total.roundedToRupee();
        // An imported bill's own round-off holds only while both the taxable value and the tax
        // equal the bill's exactly. Once an edit moves either, the normal rounding to the rupee
        // applies again.
        if (isPdfImport.get() && importedBillTotals && importedBillTotals->taxable == taxable &&
            importedBillTotals->tax == sgst + cgst + igst)
            rounded = total + importedBillTotals->roundOff;
        finalTotalAmount.set(rounded);
        roundOffAmount.set(rounded - total);
    } else {
        // Reset explicitly, or a round-off from an earlier calculation would stay on show after
        // the switch is turned off.
        roundOffAmount.set(Money{});
        finalTotalAmount.set(total);
    }
    items.update([&lines](QList<AccountingEntryItem>& current) { current = lines; });
}

void GenericEntryController::applyStoredTotals(const AccountingEntryData& stored) {
    // A total whose stored text is missing or unreadable keeps the value it already had.
    const auto take = [](Amount& total, const std::optional<QString>& text) {
        if (const std::optional<Money> value = storedAmount(text))
            total.set(*value);
    };
    take(taxableAmount, stored.taxableAmount);
    take(sgstAmount, stored.sgstAmount);
    take(cgstAmount, stored.cgstAmount);
    take(igstAmount, stored.igstAmount);
    take(totalTax, stored.totalTax);
    take(totalAmount, stored.totalAmount);
    // A stored final total that is missing, zero or negative gives way to the stored total, and if
    // that cannot be read either, to the current total amount.
    const Money storedFinal = moneyOf(stored.finalTotalAmount);
    if (storedFinal.isPositive())
        finalTotalAmount.set(storedFinal);
    else
        finalTotalAmount.set(storedAmount(stored.totalAmount).value_or(totalAmount.get()));
    if (stored.roundOffAmount)
        roundOffAmount.set(moneyOf(stored.roundOffAmount));
}

void GenericEntryController::_calculateItemGst(AccountingEntryItem& line, Money amount,
                                               GstRate rate) const {
    const QString type = invoiceType.get().value_or(QString());
    const bool applies = isGstOn();
    Money sgst;
    Money cgst;
    Money igst;
    // Cleared first so that a line does not keep the percentages of a type chosen earlier.
    line.sgstPercentage = 0.0;
    line.cgstPercentage = 0.0;
    line.igstPercentage = 0.0;
    // The amount is treated as excluding tax: 1000 at 18% gives 90 and 90 for the "GST" type, or
    // 180 as IGST. With GST off or any other type, the line's total is just its amount.
    if (applies && type == kGst) {
        line.sgstPercentage = rate.percent() / 2.0;
        line.cgstPercentage = rate.percent() / 2.0;
        sgst = amount.halfPercent(rate);
        cgst = sgst;
    } else if (applies && type == kIgst) {
        line.igstPercentage = rate.percent();
        igst = amount.percent(rate);
    }
    line.sgstAmount = sgst.toNumber();
    line.cgstAmount = cgst.toNumber();
    line.igstAmount = igst.toNumber();
    line.taxableAmount = amount.toNumber();
    line.totalAmount = (amount + sgst + cgst + igst).toNumber();
}

} // namespace corvane
