/*
 * Fills the form's item picker from the voucher lines held by the controller, then writes the
 * bill's own amounts over the calculated ones. The picker is filled between startPopulating and
 * stopPopulating; after that come one recalculation, a first re-apply and a delayed second one.
 * Both re-applies read the bill kept in pdfExtractedData and do nothing without it. The
 * itemsChanged flag ties the steps together: it is cleared when the fill ends and read again when
 * the delay runs out.
 */
#include "corvane/widget/screen/account/purchase_pdf_import/purchase_pdf_form_fill.h"

#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/purchase_entry_controller.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/clock.h"
#include "platform/number/money.h"

#include <QDebug>
#include <QPointer>

#include <exception>
#include <memory>

namespace corvane {

namespace {

using platform::json::Json;
using platform::json::JsonObject;
using platform::number::Money;

const QString kLog = QStringLiteral("=== [PDF IMPORT FORM LOG] ");

void trace(const QString& text) {
    qDebug().noquote() << text;
}

// An amount of the kept bill; none when absent or null.
std::optional<Money> amountOf(const JsonObject& bill, const char* key) {
    // A JSON integer counts as whole rupees, so 1180 means 1180 rupees and not paise. Decimals and
    // texts go through Money's own conversions, and a value of another kind gives none.
    const Json* value = platform::json::find(bill, key);
    if (value == nullptr || value->is_null())
        return std::nullopt;
    if (value->is_int64())
        return Money::rupees(value->get_int64());
    if (value->is_double())
        return Money::fromNumber(value->get_double());
    if (value->is_string())
        return Money::fromText(platform::json::toQString(value->get_string()));
    return std::nullopt;
}

QString textOf(const JsonObject& bill, const char* key) {
    // Missing, null and non-text values all give an empty string, so a caller can compare the
    // result without checking first.
    const Json* value = platform::json::find(bill, key);
    return value != nullptr && value->is_string() ? platform::json::toQString(value->get_string())
                                                  : QString();
}

} // namespace

const QString PurchasePdfFormFill::kNotice =
    QStringLiteral("Auto-filled from PDF. Review and edit as needed.");

QString PurchasePdfFormFill::numberText(double value) {
    // 125.5 is written as "125.5000000000" and loses its trailing zeros. 100 is written as
    // "100.0000000000", cut back to "100." and then loses the point. The point is what stops the
    // loop, so the zeros of 100 itself stay.
    QString text = QString::number(value, 'f', 10);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

// Must run after a calculation, so that the bill's figures replace the ones worked out from the
// lines. An amount the bill does not have leaves the controller's value as it is.
void PurchasePdfFormFill::_reapplyPdfAmountsIfNeeded(PurchaseEntryController& c) {
    if (!c.pdfExtractedData)
        return;
    const JsonObject& bill = *c.pdfExtractedData;
    const std::optional<Money> igst = amountOf(bill, "igst_amount");
    // Either sign is enough. An igst_amount of 180 is 18000 paise and gives IGST even without a
    // gst_type; an amount of 0 without a gst_type gives GST.
    const bool isIgst =
        textOf(bill, "gst_type") == QLatin1String("IGST") || (igst && igst->paise() > 0);
    const std::optional<QString> current = c.invoiceType.get();
    // Only a missing type or kWithoutGst is replaced. A type that is already GST or IGST stands,
    // also when the delayed call comes round.
    if (!current || *current == GenericEntryController::kWithoutGst) {
        c.invoiceType.set(isIgst ? GenericEntryController::kIgst : GenericEntryController::kGst);
        c.invoiceTypeValid.set(true);
        c.invoiceTypeError.set(false);
    }
    // The taxable amount and the grand total must be above zero to replace a calculated one. The
    // tax amounts below are written even when they are zero, as one kind of tax can really be zero
    // on a bill.
    if (const auto taxable = amountOf(bill, "taxable_amount"); taxable && taxable->paise() > 0)
        c.taxableAmount.set(*taxable);
    if (const auto cgst = amountOf(bill, "cgst_amount"))
        c.cgstAmount.set(*cgst);
    if (const auto sgst = amountOf(bill, "sgst_amount"))
        c.sgstAmount.set(*sgst);
    if (igst)
        c.igstAmount.set(*igst);
    if (const auto tax = amountOf(bill, "total_tax_amount"))
        c.totalTax.set(*tax);
    if (const auto total = amountOf(bill, "grand_total"); total && total->paise() > 0) {
        c.totalAmount.set(*total);
        c.finalTotalAmount.set(*total);
    }
    trace(kLog + QStringLiteral("Re-applied PDF amounts: InvoiceType=") +
          c.invoiceType.get().value_or(QStringLiteral("null")) + QStringLiteral(", Taxable=") +
          c.taxableAmount.get().toFixed2() + QStringLiteral(", Total=") +
          c.totalAmount.get().toFixed2() + QStringLiteral(" ==="));
}

void PurchasePdfFormFill::_populatePdfImportForm(const QObject* form, PurchaseEntryController& c) {
    trace(kLog + QStringLiteral("_populatePdfImportForm started in GenericEntryFormScreen ==="));
    // From here on both ways out must call stopPopulating, which is why the catch block below
    // closes the gate before it throws again.
    c.startPopulating();
    try {
        if (const std::optional<CustomerListData> party = c.selectedParty.get()) {
            // The name serves the log only; the party itself was already chosen and is just marked
            // valid here. An empty company name falls back to the username.
            QString name = party->companyName.value_or(QString());
            if (name.isEmpty())
                name = party->username.value_or(QString());
            c.partyValid.set(true);
            c.partyError.set(false);
            trace(kLog + QStringLiteral("Party text set to: \"") + name +
                  QStringLiteral("\" (ID: ") +
                  (party->id ? QString::number(*party->id) : QStringLiteral("null")) +
                  QStringLiteral(") ==="));
        } else {
            trace(kLog + QStringLiteral("No party selected in controller ==="));
        }
        c.paymentType.set(QStringLiteral("Debit"));
        c.paymentTypeValid.set(true);
        c.paymentTypeError.set(false);
        // The loop works on its own copy of the lines, so nothing that the picker's reset or its
        // callback does to c.items can change what is being read.
        const QList<AccountingEntryItem> lines = c.items.get();
        trace(kLog + QStringLiteral("Items count in controller: ") + QString::number(lines.size()) +
              QStringLiteral(" ==="));
        if (!lines.isEmpty() && c.serviceSelectionController) {
            GenericServiceSelectionController& picker = *c.serviceSelectionController;
            // The picker's own emptying: the picks, their quantities and their price texts.
            picker.resetSelections();
            for (int n = 0; n < lines.size(); ++n) {
                const AccountingEntryItem& line = lines.at(n);
                // A line without an id gets a negative one from its position: -1 for the first, -2
                // for the second. The id keys the line's quantity, price, HSN and GST entries in
                // the picker.
                const qint64 id = line.typeId.value_or(-(n + 1));
                // A figure the bill did not confirm stays blank for the user to fill: no
                // quantity 1, price 0 or GST 18 in its place.
                const double rate = line.rate.value_or(0.0);
                // The picker needs plain numbers for its part and quantity, so a missing figure is
                // 0 there, while the text beside it stays empty.
                const double quantity = line.quantity.value_or(0.0);
                const QString quantityText = line.quantity ? numberText(*line.quantity) : QString();
                const QString rateText = line.rate ? numberText(*line.rate) : QString();
                VehicleProductListVehicleProducts part;
                part.id = id;
                part.name = line.itemName;
                part.price = rate;
                picker.selectedVehicleProducts.add(part);
                // Each value is set again after its controller is fetched, so it holds even if the
                // picker already had a controller for this id.
                picker.getVehicleProductQuantityController(id, quantity)->set(quantity);
                picker.getVehicleProductQuantityTextController(id, quantity)->setText(quantityText);
                picker.getvehicleproductsPriceController(id, rateText)->setText(rateText);
                const QString hsn = line.hsnCode.value_or(QString());
                if (!hsn.isEmpty())
                    picker.getProductHsnController(id, hsn)->setText(hsn);
                const QString gst = line.gstTax.value_or(QString());
                // The text is set even when it is empty, so the field shows blank; the rate goes
                // into productGstTaxs only when there is one.
                picker.getProductGstTaxController(id, gst)->setText(gst);
                if (!gst.isEmpty())
                    picker.productGstTaxs.insert(id, gst);
                // A supplier's bill prices its lines before tax: GST goes on top ("Plus GST").
                picker.productIsGstOn.insert(id, false);
                picker.refreshUI.set(picker.refreshUI.get() + 1);
                if (picker.onSelectionChanged)
                    picker.onSelectionChanged();
            }
            c.itemsValid.set(true);
            c.itemsError.set(false);
        }
        if (!c.invNumberController->text().isEmpty()) {
            c.invNumberValid.set(true);
            c.invNumberError.set(false);
        }
        if (c.invDate.get()) {
            c.invDateValid.set(true);
            c.invDateError.set(false);
        }
        if (c.invoiceType.get()) {
            c.invoiceTypeValid.set(true);
            c.invoiceTypeError.set(false);
        }
    } catch (...) {
        c.stopPopulating();
        c.itemsChanged.set(false);
        throw;
    }
    c.stopPopulating();
    // Cleared after the gate closes, so that the delayed re-apply does not take this fill for an
    // edit by the user.
    c.itemsChanged.set(false);
    // The calculation comes first and the bill's amounts second; the other way round, the
    // calculated figures would be the ones left standing.
    c.syncAndCalculate();
    _reapplyPdfAmountsIfNeeded(c);
    // The timer is tied to the form, not to the controller, so the controller's own lifetime is
    // watched through this pointer.
    QPointer<PurchaseEntryController> controller(&c);
    platform::async::Clock::instance().callAfter(kReapplyDelayMs, form, [controller] {
        // The user's own changes of the lines stand: their totals are not overwritten.
        if (!controller || controller->itemsChanged.get())
            return;
        _reapplyPdfAmountsIfNeeded(*controller);
        trace(kLog + QStringLiteral("Delayed re-apply done. Total Amount: ") +
              controller->totalAmount.get().toFixed2() + QStringLiteral(" ==="));
    });
    trace(kLog + QStringLiteral("Form populated successfully. Total Amount: ") +
          c.totalAmount.get().toFixed2() + QStringLiteral(", selectedVehicleProducts: ") +
          QString::number(c.serviceSelectionController
                              ? c.serviceSelectionController->selectedVehicleProducts.size()
                              : 0) +
          QStringLiteral(" items ==="));
}

} // namespace corvane
