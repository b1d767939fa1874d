// The checks a voucher passes before it is sent: each kind's required fields, its lines, the
// round-off and a return's quantity limits. A failing field is marked; only the first failure
// speaks (a few messages speak whatever failed before), so the user reads one message at a time
// while every missing field turns red.
#include "corvane/widget/screen/account/controllers/vouchers/cash_bank_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/generic_entry_controller.h"

#include "corvane/utils/modern_toast.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/nav/navigator.h"
#include "platform/nav/navigator_host.h"

#include <cmath>

namespace corvane {

namespace {

using platform::number::Money;

const QString kSales = QStringLiteral("Sales");
const QString kPurchase = QStringLiteral("Purchase");
const QString kEstimateSale = QStringLiteral("Estimate/Sales Order");
const QString kPurchaseOrder = QStringLiteral("Purchase Order");
const QString kJournal = QStringLiteral("Journal");
const QString kExpense = QStringLiteral("Expense");
const QString kGstExpense = QStringLiteral("GstExpense");
const QString kCreditNote = QStringLiteral("Credit Note");
const QString kDebitNote = QStringLiteral("Debit Note");

// The limit a return may not exceed when the original quantity is unknown.
constexpr double kNoReturnLimit = 999999.0;

// Where messages go: the window of the current navigator; none without one.
QWidget* messageContext() {
    platform::nav::Navigator* navigator = platform::nav::Navigator::current();
    return navigator ? navigator->host() : nullptr;
}

// The result of a run and its first-failure gate: a message is shown only while nothing failed
// before, unless it is one that speaks whatever failed.
class Verdict final {
public:
    explicit Verdict(QWidget* context)
        : context_(context) {}

    [[nodiscard]] bool passed() const { return passed_; }

    // A failure without a message of its own.
    void fail() { passed_ = false; }
    // A failure whose message is shown when it is the first; `forced` shows it even while the
    // form keeps ordinary error toasts quiet.
    void fail(const QString& message, bool forced = false) {
        if (passed_)
            show(message, forced);
        passed_ = false;
    }
    // A failure whose message is shown whatever failed before.
    void failLoudly(const QString& message, bool forced) {
        show(message, forced);
        passed_ = false;
    }
    // A message that is not a failure, under the same gate.
    void warn(const QString& message, bool forced) {
        if (passed_)
            show(message, forced);
    }

private:
    void show(const QString& message, bool forced) const {
        if (context_ == nullptr)
            return;
        ToastOptions options;
        options.forceShow = forced;
        ModernToast::showError(message, context_, options);
    }

    QWidget* context_;
    bool passed_ = true;
};

bool isNone(const std::optional<QString>& text) {
    return !text || text->isEmpty();
}

bool amountMissing(const std::optional<double>& rate) {
    return Money::fromNumberOrZero(rate).isZero();
}

// A typed amount that is a number above zero.
bool isPositiveAmount(const QString& text) {
    const std::optional<Money> amount = Money::fromText(text.trimmed());
    return amount && amount->isPositive();
}

// The text of the picker field under `id`, empty when there is none.
QString pickerText(const GenericServiceSelectionController::TextFields& fields, qint64 id) {
    const auto found = fields.constFind(id);
    return found != fields.cend() && *found ? (*found)->text() : QString();
}

// The slab chosen in the sheet, else the one typed in its field.
QString slabText(const platform::state::RxMap<qint64, QString>& chosen,
                 const GenericServiceSelectionController::TextFields& typed, qint64 id) {
    const QString text = chosen.value(id);
    return text.isEmpty() ? pickerText(typed, id) : text;
}

// A limit written whole when it is whole, else with two decimals.
QString limitText(double limit) {
    const double whole = std::round(limit);
    if (std::abs(limit - whole) < 1e-9)
        return QString::number(static_cast<qint64>(whole));
    return QString::number(limit, 'f', 2);
}

QString quoted(const QString& name) {
    return QLatin1Char('"') + name + QLatin1Char('"');
}

} // namespace

bool GenericEntryController::validateForm() {
    const QString& kind = entryType;
    const bool journal = kind == kJournal;
    const bool expense = kind == kExpense;
    const bool gstExpense = kind == kGstExpense;
    const bool note = kind == kCreditNote || kind == kDebitNote;
    const bool trading =
        kind == kSales || kind == kEstimateSale || kind == kPurchase || kind == kPurchaseOrder;
    const bool gstOn = isGstOn() && !journal && !gstExpense;
    QWidget* const context = messageContext();
    Verdict verdict(context);

    // 1. Payment type.
    if (!journal && !expense && !gstExpense && !paymentType.get()) {
        paymentTypeError.set(true);
        verdict.fail(QStringLiteral("Please select Payment Type"));
    }
    // 2. Party (marked only).
    if (!journal && !selectedParty.get()) {
        partyError.set(true);
        verdict.fail();
    }
    // A kind that carries GST needs its invoice type: without one the lines would be taxed
    // beside untaxed totals.
    if (isGstRelated() && !invoiceType.get()) {
        invoiceTypeError.set(true);
        verdict.fail(QStringLiteral("Please select Invoice Type"));
    }
    // 3. The two dates and the two numbers agree: one given stands for both.
    if (!journal && !expense) {
        if (!voucherDate.get() && invDate.get())
            voucherDate.set(invDate.get());
        if (!invDate.get() && voucherDate.get())
            invDate.set(voucherDate.get());
        const QString voucherNumber = voucherNumberController->text();
        const QString invNumber = invNumberController->text();
        if (voucherNumber.isEmpty() && !invNumber.isEmpty())
            voucherNumberController->setText(invNumber);
        if (invNumber.isEmpty() && !voucherNumber.isEmpty())
            invNumberController->setText(voucherNumber);
    }
    // 4. Voucher date.
    if (!journal && !expense && kind != kSales && kind != kEstimateSale && !voucherDate.get()) {
        voucherDateError.set(true);
        verdict.fail(QStringLiteral("Please select Voucher Date"));
    }
    // 5. Invoice or voucher number.
    const bool numberAlways = kind == kSales || kind == kEstimateSale || gstExpense;
    const bool numberWhenShown = kind == kPurchase || kind == kPurchaseOrder || note;
    if ((numberAlways || (numberWhenShown && showVoucherNumber.get())) &&
        invNumberController->text().isEmpty()) {
        invNumberError.set(true);
        voucherNumberError.set(true);
        verdict.fail(QStringLiteral("Please enter Invoice/Voucher Number"));
    }
    // 6. Invoice date.
    if (!journal && !expense && !invDate.get()) {
        invDateError.set(true);
        verdict.fail(QStringLiteral("Please select Invoice Date"));
    }
    // 7. HSN and GST slab of every picked item. These speak even while the form keeps ordinary
    // toasts quiet: the picker's marks alone are easy to miss.
    if (trading && gstOn) {
        GenericServiceSelectionController& picker = *serviceSelectionController;
        const auto check = [&](qint64 id, const QString& name, bool product) {
            const QString hsn = pickerText(
                product ? picker.productHsnControllers : picker.serviceHsnControllers, id);
            if (hsn.isEmpty()) {
                (product ? picker.productHsnErrors : picker.serviceHsnErrors).insert(id, true);
                verdict.fail(QStringLiteral("Please enter HSN Code for") + QLatin1Char(' ') + name,
                             true);
            }
            const QString slab =
                product ? slabText(picker.productGstTaxs, picker.productGstTaxControllers, id)
                        : slabText(picker.serviceGstTaxs, picker.serviceGstTaxControllers, id);
            if (slab.isEmpty()) {
                (product ? picker.productGstTaxErrors : picker.serviceGstTaxErrors)
                    .insert(id, true);
                verdict.fail(QStringLiteral("Please select GST Slab for") + QLatin1Char(' ') + name,
                             true);
            }
        };
        for (const ServiceListVehicleService& service : picker.selectedServices.get())
            check(service.id.value_or(0), service.name.value_or(QString()), false);
        for (const VehicleProductListVehicleProducts& product :
             picker.selectedVehicleProducts.get())
            check(product.id.value_or(0), product.name.value_or(QString()), true);
    }
    // 8. HSN and GST slab of every line of a note or an expense; a slab of "0" is none here.
    if ((note || expense) && gstOn) {
        for (const AccountingEntryItem& line : items.get()) {
            const QString name = line.itemName.value_or(QString());
            if (isNone(line.hsnCode))
                verdict.fail(QStringLiteral("Please enter HSN Code for") + QLatin1Char(' ') + name,
                             true);
            if (isNone(line.gstTax) || *line.gstTax == QLatin1String("0"))
                verdict.fail(QStringLiteral("Please select GST Slab for") + QLatin1Char(' ') + name,
                             true);
        }
    }
    // 9. Effect on.
    if (note && !effectOn.get()) {
        effectOnError.set(true);
        verdict.fail(QStringLiteral("Please select Effect On"));
    }
    // 10. Expense account.
    if ((gstExpense || note) && !selectedExpenseAccount.get()) {
        expenseAccountError.set(true);
        verdict.fail(QStringLiteral("Please select an Expense Account"));
    }
    // 11. Each line's account and amount; the first faulty line ends the run.
    if (gstExpense || note) {
        for (qsizetype row = 0; row < items.size(); ++row) {
            AccountingEntryItem line = items.at(row);
            const QString number = QString::number(row + 1);
            if (isNone(line.itemName)) {
                line.hasAccountError = true;
                items.setAt(row, line);
                verdict.fail(QStringLiteral("Please select Account at row") + QLatin1Char(' ') +
                             number);
                return false;
            }
            if (amountMissing(line.rate)) {
                line.hasAmountError = true;
                items.setAt(row, line);
                verdict.failLoudly(QStringLiteral("Please enter Amount at row") + QLatin1Char(' ') +
                                       number,
                                   false);
                return false;
            }
        }
    }
    // 12. At least one line or picked item.
    if (!journal && !expense && items.isEmpty() &&
        serviceSelectionController->selectedServices.isEmpty() &&
        serviceSelectionController->selectedVehicleProducts.isEmpty()) {
        itemsError.set(true);
        verdict.fail(QStringLiteral("Please add at least one item/service"), true);
    }
    // 13. An expense's total: a number above zero.
    if (expense && !isPositiveAmount(amountController->text())) {
        amountError.set(true);
        verdict.fail(QStringLiteral("Please enter total amount"));
    }
    if (journal) {
        // 14. Each journal line needs a chosen account (its id) and an amount. A name typed
        // without choosing an account leaves the id empty and would be sent as no account.
        calculateJournalTotals();
        for (qsizetype row = 0; row < items.size(); ++row) {
            AccountingEntryItem line = items.at(row);
            const QString number = QString::number(row + 1);
            const bool chosen = line.quantity && *line.quantity > 0;
            if (isNone(line.itemName) || !chosen) {
                line.hasAccountError = true;
                items.setAt(row, line);
                verdict.fail(QStringLiteral("Please select Account at row") + QLatin1Char(' ') +
                             number);
                return false;
            }
            if (amountMissing(line.rate)) {
                line.hasAmountError = true;
                items.setAt(row, line);
                verdict.fail(QStringLiteral("Please enter Amount at row") + QLatin1Char(' ') +
                             number);
                return false;
            }
        }
        // 15. Debits and credits balance to the paisa.
        const bool balanced = totalDebit.get().toFixed2() == totalCredit.get().toFixed2();
        journalMismatchError.set(!balanced);
        if (!balanced)
            verdict.fail();
    }
    // 16. Round-off.
    roundOffMessage.set(QString());
    const Money total = totalAmount.get();
    const Money suggestion = total.roundedToRupee() - total;
    const QString suggested =
        suggestion.isPositive() ? QLatin1Char('+') + suggestion.toFixed2() : suggestion.toFixed2();
    const Money roundOff = roundOffAmount.get();
    // The paise of the total, from 0 to 99 also for a negative total.
    const qint64 fraction = ((total.paise() % 100) + 100) % 100;
    const Money limit = Money::fromPaise(99);
    if (!roundOff.isZero()) {
        if (roundOff > limit || roundOff < -limit) {
            roundOffMessage.set(QStringLiteral("Round off must be within ±0.99. Suggested: ") +
                                suggested);
            verdict.failLoudly(QStringLiteral("Round off must be within ±0.99"), true);
        } else if (fraction <= 50 && roundOff.isPositive() && !suggestion.isPositive()) {
            // A total ending in exactly .50 rounds up: its +0.50 is the suggestion itself.
            roundOffMessage.set(
                QStringLiteral("Round off should be negative when decimal ≤ 0.50. Suggested: ") +
                suggested);
            verdict.failLoudly(
                QStringLiteral("Round off should be negative. Suggested: ") + suggested, true);
        } else if (fraction > 50 && roundOff.isNegative()) {
            roundOffMessage.set(
                QStringLiteral("Round off should be positive when decimal > 0.50. Suggested: ") +
                suggested);
            verdict.warn(QStringLiteral("Round off should be positive. Suggested: ") + suggested,
                         true);
        }
    }
    // 17. A return's quantities.
    if (isReturnFlow.get() && !validateReturnQuantities(context))
        return false;
    return verdict.passed();
}

bool GenericEntryController::validateReturnQuantities(QWidget* context) {
    if (!isReturnFlow.get())
        return true;
    const GenericServiceSelectionController& picker = *serviceSelectionController;
    for (const VehicleProductListVehicleProducts& product : picker.selectedVehicleProducts.get()) {
        const qint64 id = product.id.value_or(0);
        const auto entry = picker.vehicleProductQuantityControllers.constFind(id);
        const double quantity = entry != picker.vehicleProductQuantityControllers.cend() && *entry
                                    ? (*entry)->get()
                                    : 0.0;
        const double limit = maxReturnQuantities.value(id, kNoReturnLimit);
        const QString name =
            product.name && !product.name->isEmpty() ? *product.name : QStringLiteral("Item");
        QString message;
        if (quantity <= 0)
            message = QStringLiteral("Return quantity for ") + quoted(name) +
                      QStringLiteral(" must be greater than 0");
        // Compared in thousandths: a limit of 1.3 and a typed 1.3 are the same quantity.
        else if (std::llround(quantity * 1000.0) > std::llround(limit * 1000.0))
            message = QStringLiteral("Return quantity for ") + quoted(name) +
                      QStringLiteral(" cannot exceed original quantity (") + limitText(limit) +
                      QLatin1Char(')');
        if (!message.isEmpty()) {
            if (context != nullptr)
                ModernToast::showError(message, context);
            return false;
        }
    }
    return true;
}

bool CashBankController::validateForm() {
    bool passed = true;
    const auto mark = [&passed](Flag& error, bool failed) {
        error.set(failed);
        if (failed)
            passed = false;
    };
    // The account is known by its id: a name alone cannot be sent.
    mark(cashBankAccountError, !cashBankAccountId.get());
    mark(paymentReceiptTypeError, !paymentReceiptType.get());
    mark(partyError, !selectedParty.get());
    mark(amountError, !isPositiveAmount(amountController->text()));
    // The cheque or DD fields are not required: their marks never hold a voucher back.
    checkDdNumberError.set(false);
    checkDdDateError.set(false);
    if (!passed) {
        if (QWidget* context = messageContext())
            ModernToast::showError(QStringLiteral("Please fill all required fields"), context);
    }
    return passed;
}

} // namespace corvane
