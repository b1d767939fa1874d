/*
 * Copies a parsed bill into the voucher's controller: number, dates, GST type, supplier, amounts
 * and lines, followed by one calculation. The work runs in numbered steps while the controller is
 * marked as populating. A value the bill does not have usually leaves the controller's own value
 * alone, so the voucher should be reset beforehand. An exception inside the steps is logged and
 * goes no further; what was written before it stays, and the populating mark is removed either
 * way.
 */
#include "corvane/widget/screen/account/purchase_pdf_import/purchase_pdf_mapping_service.h"

#include "corvane/models/entity/customer_list_data.h"
#include "corvane/widget/screen/account/controllers/vouchers/generic_entry_controller.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "corvane/widget/text_editing_controller.h"

#include <QDebug>

#include <exception>

namespace corvane {

namespace {

using platform::number::Money;

const QString kLog = QStringLiteral("=== [PDF MAPPING LOG] ");

void trace(const QString& text) {
    qDebug().noquote() << text;
}

QString moneyText(Money amount) {
    return amount.toFixed2();
}

QString digits(const QString& text) {
    // Spaces, hyphens and a leading plus sign drop out, so differently written numbers can be
    // compared.
    QString out;
    for (const QChar c : text)
        if (c.isDigit())
            out.append(c);
    return out;
}

std::optional<double> numberOf(const std::optional<Money>& amount) {
    // A missing amount stays missing instead of turning into 0, so the form can show it as blank.
    return amount ? std::optional<double>(amount->toNumber()) : std::nullopt;
}

// A GST rate as the voucher line keeps it: "18", "2.5".
QString rateText(platform::number::GstRate rate) {
    // The rate is held in hundredths of a percent: 1800 gives "18", and 250 gives "2" plus ".50",
    // cut to "2.5". Padding to two digits keeps 205 as "2.05" and not "2.5". The loop cannot reach
    // the point, because it runs only when the part after it is not zero.
    QString text = QString::number(rate.hundredths() / 100);
    if (const qint64 cents = rate.hundredths() % 100; cents != 0) {
        text += QLatin1Char('.') + QStringLiteral("%1").arg(cents, 2, 10, QLatin1Char('0'));
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
    }
    return text;
}

QString partyName(const CustomerListData& party) {
    if (party.companyName && !party.companyName->isEmpty())
        return *party.companyName;
    return party.username.value_or(QString());
}

} // namespace

// Empty unless a test sets it. It is called inside the try block, so an exception thrown from it
// takes the same path as a failure in that step.
std::function<void(int step)> PurchasePdfMappingService::stepHookForTest;

QString PurchasePdfMappingService::mobileKey(const QString& mobile) {
    // Brings a number down to its ten digits: twelve digits starting with 91 lose those two, and
    // eleven starting with 0 lose the zero. Other lengths are kept, so a ten-digit number that
    // itself begins with 91 is not cut.
    QString key = digits(mobile);
    if (key.size() == 12 && key.startsWith(QLatin1String("91")))
        key = key.mid(2);
    else if (key.size() == 11 && key.startsWith(QLatin1Char('0')))
        key = key.mid(1);
    return key;
}

// Looks the supplier up by one key only, the first the bill has: GSTIN, then mobile, then name. A
// GSTIN that matches no party is not followed by a search on the mobile or the name. Within a key
// the first party that fits wins.
void PurchasePdfMappingService::_mapSupplierDetails(GenericEntryController& c,
                                                    const PurchasePdfExtractedEntity& bill) {
    // The whole account list (the list a party search narrowed is only what the picker shows).
    QList<CustomerListData> parties;
    // Without a customer controller the list stays empty, and the supplier is then built from the
    // bill itself.
    if (c.genericCustomerController) {
        const GenericCustomerController& book = *c.genericCustomerController;
        parties = book.accountCustomerCache.isEmpty() ? book.accountCustomerList.get()
                                                      : book.accountCustomerCache.get();
    }
    trace(QStringLiteral("--> Searching existing supplier in partyOnlyList (Total: ") +
          QString::number(parties.size()) + QStringLiteral(")..."));
    std::optional<CustomerListData> match;
    QString how;
    // Both sides of a comparison are brought to the same form, here trimmed and in upper case, so
    // spacing at the ends and letter case do not prevent a match.
    const QString gstin = bill.supplierGstNumber.value_or(QString()).trimmed().toUpper();
    const QString mobile = mobileKey(bill.supplierMobile.value_or(QString()));
    const QString name = bill.supplierName.value_or(QString()).trimmed().toLower();
    if (!gstin.isEmpty()) {
        for (const CustomerListData& party : parties)
            if (party.gstNumber && party.gstNumber->trimmed().toUpper() == gstin) {
                match = party;
                how = QStringLiteral("--> Matched Supplier by GSTIN: ");
                break;
            }
    } else if (!mobile.isEmpty()) {
        for (const CustomerListData& party : parties) {
            const QString key = mobileKey(party.phoneno.value_or(QString()));
            if (!key.isEmpty() && key == mobile) {
                match = party;
                how = QStringLiteral("--> Matched Supplier by Mobile: ");
                break;
            }
        }
    } else if (!name.isEmpty()) {
        for (const CustomerListData& party : parties)
            if (party.companyName.value_or(QString()).trimmed().toLower() == name ||
                party.username.value_or(QString()).trimmed().toLower() == name) {
                match = party;
                how = QStringLiteral("--> Matched Supplier by Name: ");
                break;
            }
    }
    if (match) {
        trace(how + partyName(*match) + QStringLiteral(" (ID: ") +
              (match->id ? QString::number(*match->id) : QStringLiteral("null")) +
              QLatin1Char(')'));
    } else {
        // A new supplier needs at least a name. Without one the method returns early and leaves
        // the selected party and its marks untouched, even if the bill has a GSTIN or a mobile
        // number.
        const QString supplier = bill.supplierName.value_or(QString()).trimmed();
        if (supplier.isEmpty()) {
            trace(QStringLiteral("--> No supplier details available in PDF entity."));
            return;
        }
        trace(QStringLiteral(
                  "--> Existing supplier not matched in DB. Setting temporary supplier: ") +
              supplier);
        // This party has no id, which sets it apart from one found in the list. The GSTIN and the
        // mobile are stored as the bill gives them, not in the form used for matching.
        CustomerListData party;
        party.companyName = supplier;
        party.username = supplier;
        party.gstNumber = bill.supplierGstNumber;
        party.phoneno = bill.supplierMobile;
        party.email = bill.supplierEmail;
        match = party;
    }
    c.selectedParty.set(match);
    c.partyValid.set(true);
    c.partyError.set(false);
}

void PurchasePdfMappingService::applyExtractedDataToController(
    GenericEntryController& c, const PurchasePdfExtractedEntity& bill) {
    const QString rule(52, QLatin1Char('='));
    trace(rule);
    trace(kLog + QStringLiteral("APPLYING EXTRACTED DATA TO CONTROLLER ==="));
    trace(rule);
    c.isPdfImport.set(true);
    c.itemsChanged.set(false);
    // The controller counts as populating from here until the flag is cleared at the end of the
    // method, after the catch blocks.
    c.startPopulating();
    const auto step = [](int number) {
        if (stepHookForTest)
            stepHookForTest(number);
    };
    try {
        step(3);
        if (bill.invoiceNumber && !bill.invoiceNumber->isEmpty()) {
            // The bill's number serves as both invoice number and document number.
            c.invNumberController->setText(*bill.invoiceNumber);
            c.docNumberController->setText(*bill.invoiceNumber);
            c.invNumberValid.set(true);
            c.invNumberError.set(false);
            trace(QStringLiteral("--> Mapped Invoice Number: ") + *bill.invoiceNumber);
        }
        step(4);
        // A date that could not be read properly is skipped, and the fields keep what they had. A
        // good one becomes midnight of that day in all three date fields.
        if (bill.invoiceDate && bill.invoiceDate->isValid()) {
            const QDateTime day(*bill.invoiceDate, QTime(0, 0));
            c.invDate.set(day);
            c.voucherDate.set(day);
            c.docDate.set(day);
            c.invDateValid.set(true);
            c.invDateError.set(false);
            c.voucherDateValid.set(true);
            c.voucherDateError.set(false);
            trace(QStringLiteral("--> Mapped Invoice Date: ") +
                  bill.invoiceDate->toString(Qt::ISODate));
        }
        step(5);
        // An IGST amount above zero is enough even if the bill's type says otherwise. In all other
        // cases the type is GST, also when the bill states none.
        const bool igst = bill.gstType == QLatin1String("IGST") ||
                          (bill.igstAmount && bill.igstAmount->paise() > 0);
        const QString type = igst ? GenericEntryController::kIgst : GenericEntryController::kGst;
        c.invoiceType.set(type);
        c.invoiceTypeValid.set(true);
        c.invoiceTypeError.set(false);
        c.paymentType.set(QStringLiteral("Debit"));
        c.paymentTypeValid.set(true);
        c.paymentTypeError.set(false);
        trace(QStringLiteral("--> Mapped GST Type: ") + type);
        step(6);
        _mapSupplierDetails(c, bill);
        step(7);
        // Each amount is written only when the bill has it, and a zero counts as present. The
        // grand total goes into two fields, which start out equal.
        if (bill.taxableAmount)
            c.taxableAmount.set(*bill.taxableAmount);
        if (bill.cgstAmount)
            c.cgstAmount.set(*bill.cgstAmount);
        if (bill.sgstAmount)
            c.sgstAmount.set(*bill.sgstAmount);
        if (bill.igstAmount)
            c.igstAmount.set(*bill.igstAmount);
        if (bill.totalTaxAmount)
            c.totalTax.set(*bill.totalTaxAmount);
        if (bill.grandTotal) {
            c.totalAmount.set(*bill.grandTotal);
            c.finalTotalAmount.set(*bill.grandTotal);
        }
        // Only a round-off of exactly zero is ignored, so a negative one such as -0.47 counts too.
        if (bill.roundOff && !bill.roundOff->isZero()) {
            c.roundOffAmount.set(*bill.roundOff);
            c.isRoundOff.set(true);
            // The three figures are kept together or not at all: without the taxable amount or the
            // total tax there is nothing complete to store.
            if (bill.taxableAmount && bill.totalTaxAmount)
                c.importedBillTotals = GenericEntryController::ImportedBillTotals{
                    *bill.taxableAmount, *bill.totalTaxAmount, *bill.roundOff};
        }
        // Written as text with two decimals, because the discount is held by a text field; zero
        // and negative discounts are left out.
        if (bill.discountAmount && bill.discountAmount->paise() > 0)
            c.receivedDiscountController->setText(moneyText(*bill.discountAmount));
        trace(QStringLiteral("--> Mapped Amounts: Taxable=") + moneyText(c.taxableAmount.get()) +
              QStringLiteral(", CGST=") + moneyText(c.cgstAmount.get()) +
              QStringLiteral(", SGST=") + moneyText(c.sgstAmount.get()) +
              QStringLiteral(", IGST=") + moneyText(c.igstAmount.get()) +
              QStringLiteral(", GrandTotal=") + moneyText(c.totalAmount.get()));
        step(8);
        // A bill without lines leaves the voucher's lines and their marks as they are; otherwise
        // its lines replace the old ones completely.
        if (!bill.items.isEmpty()) {
            c.items.clear();
            for (int i = 0; i < bill.items.size(); ++i) {
                const PurchasePdfExtractedItem& line = bill.items.at(i);
                AccountingEntryItem item;
                item.itemName = line.itemName;
                item.hsnCode = line.hsnSac.value_or(QString());
                // The bill's own figures; one it did not confirm stays blank for the user.
                if (line.gstPercentage)
                    item.gstTax = rateText(*line.gstPercentage);
                // Quantity, rate, taxable amount and total may stay empty on a line.
                item.quantity = line.quantity;
                item.rate = numberOf(line.rate);
                item.taxableAmount = numberOf(line.taxableAmount);
                // The three tax amounts are plain numbers on the line, so a missing one is filled
                // from a default Money instead of being left empty.
                item.sgstAmount = line.sgstAmount.value_or(Money{}).toNumber();
                item.cgstAmount = line.cgstAmount.value_or(Money{}).toNumber();
                item.igstAmount = line.igstAmount.value_or(Money{}).toNumber();
                item.totalAmount = numberOf(line.totalAmount);
                item.itemType = QStringLiteral("goods");
                // Gives each line its own negative id from its position, -1 for the first and -2
                // for the second. The form later uses it as the line's key in the item picker.
                item.typeId = -(i + 1);
                c.items.add(item);
                c.items.refresh();
            }
            c.itemsValid.set(true);
            c.itemsError.set(false);
            trace(QStringLiteral("--> Mapped ") + QString::number(bill.items.size()) +
                  QStringLiteral(" line items to controller.items."));
        }
        step(9);
        // Runs last, when amounts and lines are all in place, and still while the controller is
        // marked as populating.
        c.calculateTotals();
    } catch (const std::exception& error) {
        trace(kLog + QStringLiteral("ERROR mapping PDF data to controller: ") +
              QString::fromUtf8(error.what()) + QStringLiteral(" ==="));
    } catch (...) {
        trace(kLog + QStringLiteral("ERROR mapping PDF data to controller: unknown error ==="));
    }
    // The gate ends without copying the item picker's picks over the lines: the picker is
    // still empty here, and the form fills it from these lines when it opens.
    c.isPopulating = false;
}

} // namespace corvane
