// The voucher form's opening: the load choice, the lists, settings and numbering of the kind,
// the filling of a stored voucher (header, accounts, lines into the item picker, totals) and the
// re-matches of the party and the expense account when their lists arrive.
#include "corvane/widget/screen/account/generic/generic_entry_form_screen.h"

#include "corvane/widget/screen/account/controllers/vouchers/purchase_entry_controller.h"
#include "corvane/widget/screen/account/purchase_pdf_import/purchase_pdf_form_fill.h"

#include "corvane/core/app_logger.h"
#include "corvane/utils/helper/date_preset_helper.h"
#include "corvane/utils/helper/jobsheet_bill_calculator.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/invoice_sequence_helper.h"
#include "corvane/widget/screen/account/controllers/account_setting_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/generic_entry_controller.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/number/amount.h"
#include "platform/number/money.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace corvane {

namespace {

using platform::number::Money;

// These texts are compared with the controller's entryType to pick the lists, the numbering watch
// and the lines to fill. A kind that matches none of the tests in loadLists lands in its last
// branch, which is where "Sales" and "Estimate/Sales Order" go, as loadLists does not name them.
const QString kSales = QStringLiteral("Sales");
const QString kEstimateSale = QStringLiteral("Estimate/Sales Order");
const QString kGstExpense = QStringLiteral("GstExpense");
const QString kExpense = QStringLiteral("Expense");
const QString kCash = QStringLiteral("Cash");
const QString kBank = QStringLiteral("Bank");
const QString kCashBank = QStringLiteral("CashBank");
const QString kJournal = QStringLiteral("Journal");
const QString kReturnLog = QStringLiteral("=== [RETURN FLOW LOG] ");

// A stored date text as the form holds it: the day at midnight; none when it does not read.
std::optional<QDateTime> storedDate(const std::optional<QString>& text) {
    // An absent text ends here, because parseDate needs a value; the callers pass the optional
    // fields of an entry straight in and write the result, none included, into the date fields.
    if (!text)
        return std::nullopt;
    const std::optional<QDate> day = DatePresetHelper::parseDate(*text);
    if (!day)
        return std::nullopt;
    // The start of the day is taken in local time. Where a clock change skips midnight, it is the
    // first moment that exists on that day.
    return day->startOfDay();
}

// A stored amount as money: none when the text does not read.
std::optional<Money> storedAmount(const std::optional<QString>& text) {
    // None is kept apart from zero here, and the callers decide: populateLines turns a text that
    // does not read into a zero amount.
    if (!text)
        return std::nullopt;
    return Money::fromText(text->trimmed());
}

// A typed-amount field's text for a stored amount: two decimals above zero, else empty.
QString amountFieldText(const std::optional<double>& value) {
    // An amount of 12.5 becomes "12.50", while 0 or -5 leaves the field empty, so a voucher
    // without a discount or transport charge does not show "0.00".
    const Money amount = Money::fromNumberOrZero(value);
    return amount.isPositive() ? amount.toFixed2() : QString();
}

// The entry's own party id wins over the id inside its embedded record. None comes back when
// neither holds an id, and the callers then skip the lookup in the lists.
std::optional<qint64> partyIdOf(const AccountingEntryData& entry) {
    if (entry.partyUserId)
        return entry.partyUserId;
    if (entry.partyDetail)
        return entry.partyDetail->id;
    return std::nullopt;
}

// A plain scan that returns a copy of the first row with the id, so the result stays valid when
// the list is replaced or grows. Rows without an id never match.
std::optional<CustomerListData> findIn(const QList<CustomerListData>& list, qint64 id) {
    for (const CustomerListData& row : list) {
        if (row.id == id)
            return row;
    }
    return std::nullopt;
}

} // namespace

// ---- Opening ----------------------------------------------------------------------------------

void GenericEntryFormScreen::beforeFirstFrame() {
    // An import counts as a new voucher even if edit mode was left on. Clearing the flag first
    // lets the check below treat it so.
    if (c_->isPdfImport.get())
        c_->isEditMode.set(false);
    if (c_->isEditMode.get())
        return;
    // Until the first frame's reset, a new journal or GST expense shows one blank line.
    const QString& kind = c_->entryType;
    // The empty check keeps a controller that already holds lines, such as those of an import,
    // from gaining a blank one on top.
    if ((kind == kJournal || kind == kGstExpense) && c_->items.isEmpty()) {
        AccountingEntryItem line;
        line.itemName = QString();
        // A journal line carries its account's id in the quantity field, as populateLines reads it
        // back, so 0 means that no account is chosen yet. A GST expense line uses the field as a
        // real quantity and starts at one.
        line.quantity = kind == kJournal ? 0.0 : 1.0;
        line.rate = 0.0;
        if (kind == kJournal) {
            line.itemType = QStringLiteral("Dr");
        } else {
            line.hsnCode = QString();
            line.gstTax = QStringLiteral("18");
            line.taxableAmount = 0.0;
        }
        // Both flags of a pair are off, the neutral state in which a line shows neither an error
        // nor a confirmation.
        line.hasAccountError = false;
        line.isAccountValid = false;
        line.hasAmountError = false;
        line.isAmountValid = false;
        c_->items.add(line);
    }
}

// Picks exactly one way to fill the form. An import comes first, even when an entry was passed
// too; without an entry it is a return or a blank voucher; with one it is an edit. In each case
// the edit flag is settled before the fields are filled.
void GenericEntryFormScreen::chooseLoad() {
    // The form opens without a focused field: a focused date field keeps its typed text and
    // would not show the date the load writes.
    setFocus(Qt::OtherFocusReason);
    if (c_->isPdfImport.get()) {
        populatePdfImportForm();
    } else if (!entry_) {
        c_->isEditMode.set(false);
        if (c_->isReturnFlow.get())
            populateReturnForm(); // the return fields the list put in stay: no reset
        else
            c_->resetForm(true);
    } else {
        c_->isEditMode.set(true);
        // The reset has to come before the fill, or it would wipe what populateForm writes. It
        // also covers the wait for a stub, whose fields arrive only after the fetch.
        c_->resetForm(false);
        // An entry with id 42 and an absent or empty number holds too little to show, so its full
        // record is fetched. An entry without an id has nothing to fetch by and is filled as it
        // stands, even if its number is empty.
        const bool stub = entry_->id && entry_->entryNumber.value_or(QString()).isEmpty();
        if (stub)
            platform::async::fireAndForget(fetchDetails(), this);
        else
            populateForm(*entry_);
    }
    // This marks that the way of loading was chosen, not that the fields are filled: fetchDetails
    // may still be waiting for its record at this point.
    opened_ = true;
}

void GenericEntryFormScreen::populatePdfImportForm() {
    // The imported bill was mapped onto the controller before the form opened: the form puts
    // its lines into the item picker and writes the bill's totals back (again a moment later
    // while it lives), and stays out of edit mode.
    c_->isEditMode.set(false);
    // The cast gives null for a controller of another class. The lines are then not filled, but
    // the party below is still shown.
    if (auto* purchase = qobject_cast<PurchaseEntryController*>(c_.get()))
        PurchasePdfFormFill::_populatePdfImportForm(this, *purchase);
    // The supplier the bill named (found or new) shows in the party field.
    if (const std::optional<CustomerListData> party = c_->selectedParty.get())
        partyText_->setText(partyDisplayText(*party));
}

// Brings the accepted shapes of a return's source down to one JSON object, so populateReturnForm
// has a single path for all of them. An unset variant or another type gives none, which the caller
// treats as a broken return.
std::optional<platform::json::JsonObject>
GenericEntryFormScreen::returnSourceJson(const QVariant& source) {
    // A typed entry is turned into JSON here only to be read back by fromJson in the caller; this
    // keeps it on the same path as the map and JSON sources.
    if (source.metaType() == QMetaType::fromType<AccountingEntryData>())
        return source.value<AccountingEntryData>().toJson();
    if (source.metaType() == QMetaType::fromType<platform::json::JsonObject>())
        return source.value<platform::json::JsonObject>();
    if (source.metaType() == QMetaType::fromType<QVariantMap>() ||
        source.metaType() == QMetaType::fromType<QVariantHash>()) {
        // The map's values as JSON, under text keys.
        const QJsonObject object = source.metaType() == QMetaType::fromType<QVariantMap>()
                                       ? QJsonObject::fromVariantMap(source.toMap())
                                       : QJsonObject::fromVariantHash(source.toHash());
        // The Qt object and the platform's object are different types, so the values cross over as
        // compact JSON text. A parse error ends as none instead of leaving the function as an
        // exception.
        try {
            return platform::json::parseJsonObject(
                QJsonDocument(object).toJson(QJsonDocument::Compact));
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Turns the billed entry in sourceData into a new return note: header and party first, then the
// reference to the bill, then the lines as products with their returnable quantities. A source
// that does not convert leads to a blank note, and a bill without lines keeps just the header.
void GenericEntryFormScreen::populateReturnForm() {
    GenericEntryController& c = *c_;
    AppLogger::d(kReturnLog +
                 QStringLiteral("_populateReturnForm called in GenericEntryFormScreen ==="));
    // This is a reference into the controller, not a copy. The branch for a broken source
    // therefore takes its own copy before the reset and does not read this one afterwards.
    const QVariant& source = c.sourceData;
    // Keys and ids only: the source's amounts and party stay out of the log.
    const std::optional<platform::json::JsonObject> json = returnSourceJson(source);
    // These branches only choose the log text. Whether the method turns back depends on json
    // alone, tested next.
    if (!source.isValid() || source.isNull()) {
        AppLogger::d(kReturnLog +
                     QStringLiteral("ERROR: sourceData is NULL! Aborting prefill. ==="));
    } else if (!json) {
        AppLogger::d(kReturnLog + QStringLiteral("ERROR: sourceData invalid format: ") +
                     QString::fromLatin1(source.typeName()) + QStringLiteral(" ==="));
    }
    if (!json) {
        // No stale voucher behind a broken return: the form starts as a new note, and the
        // return fields the list put in stay.
        const bool returning = c.isReturnFlow.get();
        // The return fields are copied out before resetForm and written back after it, so they
        // stand whatever the reset does to them. A new field that describes the return has to be
        // added on both sides of the reset.
        const QString type = c.returnType.get();
        const QString sourceType = c.sourceEntryType.get();
        const std::optional<qint64> sourceId = c.sourceEntryId.get();
        const QVariant kept = c.sourceData;
        c.resetForm(true);
        c.isReturnFlow.set(returning);
        c.returnType.set(type);
        c.sourceEntryType.set(sourceType);
        c.sourceEntryId.set(sourceId);
        c.sourceData = kept;
        partyText_->clear();
        return;
    }
    QStringList keys;
    for (const auto& field : *json)
        keys.append(
            QString::fromUtf8(field.key().data(), static_cast<qsizetype>(field.key().size())));
    AppLogger::d(
        kReturnLog + QStringLiteral("sourceData: keys ") + keys.join(QStringLiteral(", ")) +
        QStringLiteral(", source id ") +
        (c.sourceEntryId.get() ? QString::number(*c.sourceEntryId.get()) : QStringLiteral("none")) +
        QStringLiteral(" ==="));
    const AccountingEntryData e = AccountingEntryData::fromJson(*json);

    // Header: payment, party, invoice type, the note's own date.
    c.paymentType.set(e.paymentType ? e.paymentType
                                    : std::optional<QString>(QStringLiteral("Debit")));
    // A listed record is preferred to the one embedded in the bill. The embedded one serves when
    // the lists have not arrived or do not hold the party.
    std::optional<CustomerListData> party;
    if (const std::optional<qint64> id = partyIdOf(e))
        party = findParty(*id);
    if (!party)
        party = e.partyDetail;
    if (party) {
        c.selectedParty.set(party);
        partyText_->setText(partyDisplayText(*party));
    } else {
        // "No Name" is the placeholder of displayPartyName, not a name to put in an input field.
        // In that case the field takes the raw party name, or stays empty.
        const QString shown = e.displayPartyName();
        partyText_->setText(shown == QLatin1String("No Name") ? e.partyName.value_or(QString())
                                                              : shown);
        // The party lists may not have arrived yet: the party is taken when they do.
        returnPartyId_ = partyIdOf(e);
    }
    // This must follow the setting of selectedParty, because a change of party can alter the
    // invoice type; the re-matches put the type back after the party for the same reason.
    c.invoiceType.set(e.invoiceType);
    c.voucherDate.set(platform::async::Clock::instance().now());

    // The bill returned against.
    const QString billNumber = e.invNumber ? *e.invNumber : e.entryNumber.value_or(QString());
    // The bill's own invoice number is used when it is present, else its entry number. The same
    // text goes into the remark below, so the two cannot disagree.
    c.originalBillNumberController->setText(billNumber);
    // The first date that is present is used, in the order invoice date, date, voucher date.
    // Presence decides and not readability: an invoice date that does not read gives no date, and
    // the later ones are not tried.
    c.originalBillDate.set(storedDate(e.invDate ? e.invDate : e.date ? e.date : e.voucherDate));
    c.docNumberController->setText(e.docNumber.value_or(QString()));
    c.docDate.set(storedDate(e.docDate));
    const QString remark = e.notes ? *e.notes : e.remark.value_or(QString());
    QString notes = QStringLiteral("Return against Bill #") + billNumber;
    if (!remark.isEmpty())
        notes += QStringLiteral(": ") + remark;
    // For bill 7 with the remark "damaged" the text is "Return against Bill #7: damaged"; without
    // a remark it ends after the number.
    c.remarkController->setText(notes);

    // The return for an empty list comes before startPopulating, so the start and stop calls stay
    // paired, and lines.first() below has a line to read.
    const QList<AccountingEntryItem> lines = e.items.value_or(QList<AccountingEntryItem>());
    if (lines.isEmpty())
        return;

    // Every line becomes a product holding what may still be returned of it.
    GenericServiceSelectionController& picker = *c.serviceSelectionController;
    // This opens the populating phase that stopPopulating closes after the loop. An early return
    // added in between would leave the controller in that phase.
    c.startPopulating();
    c.hsnCodeController->setText(lines.first().hsnCode.value_or(QString()));
    c.gstRate.set(lines.first().gstTax);
    // The picker keeps its fields by line id. Clearing the picks together with their quantity and
    // price fields keeps an earlier fill under the same id from showing through in this one.
    picker.selectedServices.clear();
    picker.selectedVehicleProducts.clear();
    picker.vehicleProductQuantityControllers.clear();
    picker.vehicleProductQuantityTextControllers.clear();
    picker.priceControllers.clear();
    picker.vehicleProductPriceControllers.clear();
    c.maxReturnQuantities.clear();

    QList<QPair<qint64, QString>> quantityTexts;
    for (int n = 0; n < lines.size(); ++n) {
        const AccountingEntryItem& line = lines.at(n);
        const qint64 id = line.typeId ? *line.typeId : -(n + 1);
        // The controller works this out from the billed and the already returned quantity. The one
        // figure is used three times: as the limit kept under the line's id, as the starting
        // quantity and as the text in the field.
        const double returnable =
            GenericEntryController::returnableQuantity(line.quantity, line.alreadyReturnedQuantity);
        c.maxReturnQuantities.insert(id, returnable);
        const double rate = line.rate.value_or(0.0);
        VehicleProductListVehicleProducts part;
        part.id = id;
        part.name = line.itemName.value_or(QString());
        part.price = rate;
        picker.selectedVehicleProducts.add(part);
        picker.getVehicleProductQuantityController(id, returnable)->set(returnable);
        quantityTexts.append({id, platform::number::textWithoutPointZero(returnable)});
        const QString priceText = platform::number::textWithoutPointZero(rate);
        picker.getvehicleproductsPriceController(id, priceText)->setText(priceText);
        // Only a code or rate that the bill holds creates a field here. An absent one is left to
        // the picker, unlike in populateLines, which writes an empty text.
        if (line.hsnCode)
            picker.getProductHsnController(id, *line.hsnCode)->setText(*line.hsnCode);
        if (line.gstTax) {
            picker.getProductGstTaxController(id, *line.gstTax)->setText(*line.gstTax);
            picker.productGstTaxs.insert(id, *line.gstTax);
            picker.productGstTaxs.refresh();
        }
    }
    // The picker writes its own form of every quantity when a product is added: the returnable
    // texts go in once all are picked.
    for (const auto& [id, text] : quantityTexts)
        picker.getVehicleProductQuantityTextController(id, 1.0)->setText(text);
    c.stopPopulating();
    // A return is no edit: its totals are always computed from its lines.
    c.syncAndCalculate();
}

// Starts the lists, the account settings and the numbering side by side and waits for none of
// them. The lists may therefore arrive before or after the form is filled, which is why loadLists
// ends with a re-match.
void GenericEntryFormScreen::startLoads() {
    loadsStarted_ = true;
    const QString& kind = c_->entryType;
    platform::async::fireAndForget(loadLists(), this);
    // Cash, journal and plain expense vouchers do without the account settings. Bank, cash-bank
    // and GST expense vouchers fetch them, as do all kinds not named here.
    if (kind != kCash && kind != kJournal && kind != kExpense)
        platform::async::fireAndForget(c_->accountSettingController->fetchAccountSettingList(),
                                       c_->accountSettingController.get());
    fetchVoucherSequence();
    watchNumberingInputs();
}

// Translates the kind into one list request, waits for it, then matches the voucher's party or
// expense account against the new rows. Cash, bank and cash-bank vouchers have no re-match.
QCoro::Task<> GenericEntryFormScreen::loadLists() {
    const platform::async::Guard alive(this);
    // The shared pointer keeps the controller alive across the wait, even if the form goes away.
    // The guard tells whether the form itself may still be touched afterwards.
    const std::shared_ptr<GenericEntryController> c = c_;
    const QString kind = c->entryType;
    PartyListRequest request;
    enum class Then { Nothing, Party, ExpenseAccount } then = Then::Nothing;
    if (kind == kCash) {
        request.fetchCash = true;
    } else if (kind == kBank) {
        request.fetchBank = true;
        // The last bank account is looked up only while none is known. It runs beside the list
        // request and does not delay it.
        if (!GenericEntryController::lastBankAccountId())
            platform::async::fireAndForget(seedLastBankAccount(), c.get());
    } else if (kind == kCashBank) {
        request.cashBank = true;
    } else if (kind == kGstExpense || kind == kExpense) {
        request.expenses = true;
        then = Then::ExpenseAccount;
    } else if (kind == kJournal) {
        request.accountCustomer = true;
        then = Then::Party;
    } else {
        // Every kind not named above, sales among them, needs both the cash accounts and the
        // customer accounts, and has a party to match.
        request.fetchCash = true;
        request.accountCustomer = true;
        then = Then::Party;
    }
    const std::shared_ptr<GenericCustomerController> parties = c->genericCustomerController;
    auto loading = parties->fetchRequiredPartyLists(request);
    co_await std::move(loading);
    // The form may have been destroyed or taken off the screen during the wait. The re-matches
    // write to its widgets, so this check has to come before them.
    if (!alive || !isMounted())
        co_return;
    if (then == Then::Party)
        rematchParty();
    else if (then == Then::ExpenseAccount)
        rematchExpenseAccount();
}

// Takes the bank account of the first listed entry as the last used one. The guard is on the
// controller and not on the form, so the lookup may finish after the form has closed; past the
// first line it uses nothing of the form.
QCoro::Task<> GenericEntryFormScreen::seedLastBankAccount() {
    const std::shared_ptr<GenericEntryController> c = c_;
    const platform::async::Guard alive(c.get());
    auto listing = c->fetchEntryList(false, true);
    co_await std::move(listing);
    // The id is tested again because another path may have set it during the wait, and that newer
    // value must stay. The empty check makes the access to the first entry below valid.
    if (!alive || GenericEntryController::lastBankAccountId() || c->entries.isEmpty())
        co_return;
    const std::optional<qint64> account = c->entries.at(0).cashBankAccountId;
    if (account)
        GenericEntryController::setLastBankAccountId(account);
}

void GenericEntryFormScreen::fetchVoucherSequence() {
    platform::async::fireAndForget(runSequence(), this);
}

QCoro::Task<> GenericEntryFormScreen::runSequence() {
    const std::shared_ptr<GenericEntryController> c = c_;
    const QString type = c->voucherSettingType();
    // Noted before the request starts, so that a change of payment type or account during the wait
    // is compared with the type already being fetched and does not start a second run for it.
    numberedType_ = type;
    const QPointer<GenericEntryFormScreen> self(this);
    // The values are given by position and must keep the order of the fields in SequenceTargets.
    // The text accessors hold the controller by shared pointer, while the form is held weakly: the
    // liveness callback turns false once the form is gone or the controller is closed. The edit
    // and import flags are read at this moment.
    SequenceTargets targets{
        SequenceTextField{[c] { return c->invNumberController->text(); },
                          [c](const QString& text) { c->invNumberController->setText(text); }},
        c->invNumberValid,
        c->isEditMode.get(),
        c->useSequenceAffixes,
        c->sequencePrefix,
        c->sequenceSuffix,
        c->showDocumentFields,
        c->showVoucherNumber,
        SequenceTextField{[c] { return c->voucherNumberController->text(); },
                          [c](const QString& text) { c->voucherNumberController->setText(text); }},
        c->voucherNumberLabel,
        c->voucherNumberValid,
        [self, c] { return !self.isNull() && !c->isClosed(); },
        c->isPdfImport.get()};
    auto applying = InvoiceSequenceHelper::fetchAndApplySequence(targets, type);
    co_await std::move(applying);
}

// Cash-bank, cash and bank vouchers are numbered again when the payment type or the account name
// changes. The other kinds keep the number fetched at the start.
void GenericEntryFormScreen::watchNumberingInputs() {
    const QString& kind = c_->entryType;
    if (kind != kCashBank && kind != kCash && kind != kBank)
        return;
    const QPointer<GenericEntryFormScreen> self(this);
    // The listeners hold the form weakly, so a change that is reported after the form is gone does
    // nothing.
    const auto renumber = [self] {
        if (!self)
            return;
        // Only a change of the numbering type numbers the voucher again: a number the user
        // typed survives a change of account within the same type.
        if (self->numberedType_ == self->c_->voucherSettingType())
            return;
        self->fetchVoucherSequence();
    };
    // The listener handles are collected in the form's own list, so both subscriptions are held by
    // the form.
    numberingWatch_.push_back(
        c_->paymentType.listen([renumber](const std::optional<QString>&) { renumber(); }));
    numberingWatch_.push_back(
        c_->cashBankAccountName.listen([renumber](const std::optional<QString>&) { renumber(); }));
}

QCoro::Task<> GenericEntryFormScreen::fetchDetails() {
    const platform::async::Guard alive(this);
    const std::shared_ptr<GenericEntryController> c = c_;
    // chooseLoad starts this only for an entry that has an id, so the fallback 0 is not used on
    // that path.
    const qint64 id = entry_->id.value_or(0);
    auto loading = c->fetchEntryDetails(id);
    const std::optional<AccountingEntryData> record = co_await std::move(loading);
    if (!alive || !isMounted())
        co_return;
    // Without the record there is nothing to edit, so the form closes instead of staying open
    // blank. The message is given the top-level window, since the form itself is about to go. The
    // caller's own close handler, if set, takes the place of close().
    if (!record) {
        ModernToast::showError(kLoadFailed, window());
        if (onClose_)
            onClose_();
        else
            close(QVariant());
        co_return;
    }
    populateForm(*record);
}

// ---- Re-matches -------------------------------------------------------------------------------

std::optional<CustomerListData> GenericEntryFormScreen::findParty(qint64 id) const {
    // The account list is searched before the custom customer list, so a party found in both is
    // taken from the account list.
    const GenericCustomerController& parties = *c_->genericCustomerController;
    if (auto found = findIn(parties.accountCustomerList.get(), id))
        return found;
    return findIn(parties.customListController->customerList.get(), id);
}

void GenericEntryFormScreen::rematchParty() {
    // Without an entry this is a new voucher or a return. rematchReturnParty sorts that out and
    // does nothing for a plain new one.
    if (!entry_) {
        rematchReturnParty();
        return;
    }
    const std::optional<qint64> id = partyIdOf(*entry_);
    if (!id)
        return;
    const std::optional<CustomerListData> found = findParty(*id);
    if (!found)
        return;
    // A newer choice of the user stays.
    const std::optional<CustomerListData> chosen = c_->selectedParty.get();
    // With stored party 5 and a choice of 9, the voucher keeps 9. With 5 or nothing chosen, the
    // listed record replaces the shorter or missing one.
    if (chosen && chosen->id != id)
        return;
    // The same party again: the voucher's invoice type stays as stored or chosen.
    const std::optional<QString> invoiceType = c_->invoiceType.get();
    // After the check above, a choice that is present can only be the same party. With nothing
    // chosen, the party is new to the form, and whatever its setting does to the invoice type is
    // left to stand.
    const bool same = chosen.has_value();
    c_->selectedParty.set(found);
    if (same)
        c_->invoiceType.set(invoiceType);
    partyText_->setText(partyDisplayText(*found));
}

void GenericEntryFormScreen::rematchReturnParty() {
    // A return opened before the party lists arrived: the bill's party, once they name it,
    // unless the user chose a party meanwhile. The bill's invoice type stays.
    if (!returnPartyId_ || !c_->isReturnFlow.get() || c_->selectedParty.get())
        return;
    const std::optional<CustomerListData> found = findParty(*returnPartyId_);
    if (!found)
        return;
    // The id is dropped only once the party is found. Until then a later arrival of the lists may
    // try again; afterwards no re-match can bring the party back if the user clears it.
    returnPartyId_.reset();
    const std::optional<QString> invoiceType = c_->invoiceType.get();
    c_->selectedParty.set(found);
    c_->invoiceType.set(invoiceType);
    partyText_->setText(partyDisplayText(*found));
}

void GenericEntryFormScreen::rematchExpenseAccount() {
    // The id is read through two optional layers, and a new voucher or an entry without an expense
    // account stops here.
    if (!entry_ || !entry_->expenseAccountDetail || !entry_->expenseAccountDetail->id)
        return;
    const qint64 id = *entry_->expenseAccountDetail->id;
    const std::optional<CustomerListData> found =
        findIn(c_->genericCustomerController->expensesAccountList.get(), id);
    if (!found)
        return;
    const std::optional<CustomerListData> chosen = c_->selectedExpenseAccount.get();
    // As with the party, an account the user picked while the list was loading is kept if its id
    // differs from the stored one.
    if (chosen && chosen->id != id)
        return;
    c_->selectedExpenseAccount.set(found);
    expenseText_->setText(partyDisplayText(*found));
}

// ---- Filling a stored voucher -----------------------------------------------------------------

void GenericEntryFormScreen::populateForm(std::optional<AccountingEntryData> given) {
    // A record fetched in full is used when given, else the entry the form was opened with. The
    // reference taken below points into this local copy, so it stays valid to the end of the
    // method.
    if (!given)
        given = entry_;
    if (!given)
        return;
    const AccountingEntryData& e = *given;
    GenericEntryController& c = *c_;
    const QString& kind = c.entryType;

    // 1. Mode.
    c.editingEntry = e;
    c.isEditMode.set(true);
    c.paymentType.set(e.paymentType);

    // 2. Party: the listed record of its id, else the stored one.
    std::optional<CustomerListData> party;
    // A listed record is looked up first because the stored one may be shorter. If the lists have
    // not arrived yet, the stored one fills in and rematchParty swaps it later.
    if (const std::optional<qint64> id = partyIdOf(e))
        party = findParty(*id);
    if (!party)
        party = e.partyDetail;
    if (party) {
        c.selectedParty.set(party);
        partyText_->setText(partyDisplayText(*party));
    } else {
        const QString shown = e.displayPartyName();
        partyText_->setText(shown == QLatin1String("No Name") ? e.partyName.value_or(QString())
                                                              : shown);
    }
    // The stored vehicle of the voucher, after the party (a party change clears the vehicle).
    c.selectedVehicleId.set(e.vehicleId);

    // 3. A sale's customer with its vehicles, loaded in the background.
    if (party && party->id && (kind == kSales || kind == kEstimateSale) &&
        party->vehicleList.value_or(QList<CustomerListDataVehicleList>()).isEmpty())
        platform::async::fireAndForget(loadSaleCustomer(*party->id), this);

    // 4. Header fields.
    c.invoiceType.set(e.invoiceType);
    // The first date present counts, in the order voucher date, document date, date. The return
    // form orders its dates differently, since it looks for the date of the bill.
    c.voucherDate.set(storedDate(e.voucherDate ? e.voucherDate : e.docDate ? e.docDate : e.date));
    c.voucherNumberController->setText(e.entryNumber.value_or(QString()));
    c.invNumberController->setText(e.invNumber ? *e.invNumber : e.entryNumber.value_or(QString()));
    c.invDate.set(storedDate(e.invDate));
    c.remarkController->setText(e.notes.value_or(QString()));
    // The stored text goes in as it is, without rounding or two-decimal formatting. The same text
    // is written to amountText further down, so field and state start out equal.
    c.amountController->setText(e.totalAmount.value_or(QString()));
    c.effectOn.set(e.effectOn);
    c.docDate.set(storedDate(e.docDate));
    c.docNumberController->setText(e.docNumber.value_or(QString()));
    c.originalBillDate.set(storedDate(e.originalBillDate));
    c.originalBillNumberController->setText(e.originalBillNumber.value_or(QString()));
    c.entryNumber.set(e.entryNumber.value_or(QString()));
    c.journalVoucherType.set(e.voucherType);

    // 5. Cash or bank account, put into the list of the kind.
    if (!e.cashBankAccountDetail) {
        // Without an account record the entry's type stands in as the account name, so a cash
        // voucher shows "Cash".
        c.cashBankAccountName.set(e.entryType);
    } else {
        const CustomerListData& detail = *e.cashBankAccountDetail;
        GenericCustomerController& parties = *c.genericCustomerController;
        // Cash and bank vouchers each have their own list. All other kinds put the account into
        // the combined one.
        platform::state::RxList<CustomerListData>& list = kind == kCash ? parties.cashList
                                                          : kind == kBank
                                                              ? parties.bankList
                                                              : parties.cashBankAccounts;
        try {
            int at = -1;
            const QList<CustomerListData> rows = list.get();
            // A row with the same id is replaced in its place, else the record is added at the
            // end. Opening the voucher again therefore updates the row and does not list the
            // account twice.
            for (int i = 0; i < rows.size(); ++i) {
                if (rows.at(i).id == detail.id) {
                    at = i;
                    break;
                }
            }
            if (at >= 0)
                list.setAt(at, detail);
            else
                list.add(detail);
            c.cashBankAccountName.set(detail.displayName());
        } catch (const std::exception& error) {
            AppLogger::e(
                QStringLiteral("The voucher's cash or bank account could not be listed: ") +
                QString::fromUtf8(error.what()));
            // A failure to list the account must not stop the filling. The name falls back to the
            // stored one or the entry's type, and the remaining fields are still written.
            c.cashBankAccountName.set(e.cashBankAccountName ? e.cashBankAccountName : e.entryType);
        }
    }
    // The id is set outside the branches, so it is stored even when the account record is missing
    // or could not be listed.
    c.cashBankAccountId.set(e.cashBankAccountId);
    c.paymentReceiptType.set(e.paymentReceiptType);
    c.checkDdNumberController->setText(e.checkDdNumber.value_or(QString()));
    c.checkDdDate.set(storedDate(e.checkDdDate));
    c.amountText.set(e.totalAmount.value_or(QString()));
    c.checkDdNumberText.set(e.checkDdNumber.value_or(QString()));

    // 6. Expense account.
    if (e.expenseAccountDetail) {
        c.selectedExpenseAccount.set(e.expenseAccountDetail);
        expenseText_->setText(partyDisplayText(*e.expenseAccountDetail));
    }

    // 7. Lines, totals and the picker.
    if (!e.items.value_or(QList<AccountingEntryItem>()).isEmpty())
        populateLines(e);

    // 8. The loaded form shows neither errors nor confirmations.
    clearFieldMarks();
}

// Needs an entry with at least one line, because the list is dereferenced and its first line read
// without a test; populateForm checks this before the call. Fills the line list, the picker and
// the totals in one populating phase.
void GenericEntryFormScreen::populateLines(const AccountingEntryData& e) {
    GenericEntryController& c = *c_;
    const QString& kind = c.entryType;
    const QList<AccountingEntryItem> lines = *e.items;
    GenericServiceSelectionController& picker = *c.serviceSelectionController;

    c.startPopulating();
    c.hsnCodeController->setText(lines.first().hsnCode.value_or(QString()));
    c.gstRate.set(lines.first().gstTax);

    // These kinds also keep their lines in the controller's own list. The picker loop below runs
    // for every kind, these included.
    if (kind == kGstExpense || kind == kJournal || kind == kCash || kind == kBank)
        c.items.assignAll(lines);
    if (kind == kJournal) {
        // The line accounts the party list lacks are listed under the line's name.
        platform::state::RxList<CustomerListData>& parties =
            c.genericCustomerController->accountCustomerList;
        for (const AccountingEntryItem& line : lines) {
            // For a journal line the quantity is the account id: 57.0 with the name "Rent" stands
            // for account 57. Ids of zero or below mean that no account was chosen.
            const qint64 id = static_cast<qint64>(std::trunc(line.quantity.value_or(0.0)));
            const QString name = line.itemName.value_or(QString());
            // The list is read afresh for each line, so a second line of an account just added
            // finds it and adds no duplicate.
            if (id <= 0 || name.isEmpty() || findIn(parties.get(), id))
                continue;
            CustomerListData account;
            account.id = id;
            account.username = name;
            account.companyName = name;
            parties.add(account);
        }
    }

    picker.selectedServices.clear();
    picker.selectedVehicleProducts.clear();
    picker.vehicleProductQuantityControllers.clear();
    picker.vehicleProductQuantityTextControllers.clear();
    picker.priceControllers.clear();
    picker.vehicleProductPriceControllers.clear();

    c.itemsError.set(false);
    c.itemsChanged.set(false);

    // Each part's quantity text, written again once every part is picked: the picker writes
    // its own form of every part's quantity whenever a part is added.
    QList<QPair<qint64, QString>> quantityTexts;
    for (int n = 0; n < lines.size(); ++n) {
        const AccountingEntryItem& line = lines.at(n);
        const qint64 id = line.typeId ? *line.typeId : -(n + 1);
        const QString name = line.itemName.value_or(QString());
        const double rate = line.rate.value_or(0.0);
        const QString priceText = platform::number::textWithoutPointZero(rate);
        const QString hsn = line.hsnCode.value_or(QString());
        const QString gst = line.gstTax.value_or(QString());
        // Only the exact type "goods" becomes a part. Any other type, an absent one or a journal's
        // "Dr" included, goes in as a service.
        const bool product = line.itemType == QStringLiteral("goods");
        if (product) {
            VehicleProductListVehicleProducts part;
            part.id = id;
            part.name = name;
            part.price = rate;
            picker.selectedVehicleProducts.add(part);
            // A stored part without a quantity counts as one, the same default that the GST check
            // below uses.
            const double quantity = line.quantity.value_or(1.0);
            picker.getVehicleProductQuantityController(id, quantity)->set(quantity);
            quantityTexts.append({id, platform::number::textWithPointZero(quantity)});
            picker.getvehicleproductsPriceController(id, priceText)->setText(priceText);
            picker.getProductHsnController(id, hsn)->setText(hsn);
            picker.getProductGstTaxController(id, gst)->setText(gst);
            picker.productGstTaxs.insert(id, gst);
        } else {
            ServiceListVehicleService service;
            service.id = id;
            service.name = name;
            service.price = rate;
            picker.selectedServices.add(service);
            // A service gets price, HSN and GST fields but no quantity field; its amount is always
            // reckoned for a single unit.
            picker.getPriceController(id, priceText)->setText(priceText);
            picker.getServiceHsnController(id, hsn)->setText(hsn);
            picker.getServiceGstTaxController(id, gst)->setText(gst);
            picker.serviceGstTaxs.insert(id, gst);
        }
        const platform::number::GstRate slab =
            platform::number::GstRate::fromTextOrZero(gst.isEmpty() ? QStringLiteral("0") : gst);
        // The GST switch is written only for a line with a positive rate. The amount handed over
        // is rate times quantity for goods and the bare rate for a service: at a rate of 118 and a
        // quantity of 2 that is 236 for goods and 118 for a service. It is judged together with
        // the stored taxable, total and tax amounts.
        if (slab.isPositive()) {
            // The switch the line was billed with: "With GST" when its tax lay inside its
            // price, else "Plus GST".
            const StoredLine stored{Money::fromNumberOrZero(rate).times(
                                        platform::number::Quantity::fromNumber(
                                            product ? line.quantity.value_or(1.0) : 1.0)
                                            .value_or(platform::number::Quantity::whole(0))),
                                    line.taxableAmount,
                                    line.totalAmount,
                                    line.cgstAmount,
                                    line.sgstAmount,
                                    line.igstAmount,
                                    std::nullopt};
            (product ? picker.productIsGstOn : picker.serviceIsGstOn)
                .insert(id, JobsheetBillCalculator::storedLineGst(stored).priceIncludesGst);
        }
        // The counter goes up by one per line, so each write is a new value that listeners can
        // notice.
        picker.refreshUI.set(picker.refreshUI.get() + 1);
        // The callback is optional and may be unset. It runs once per line and still inside the
        // populating phase.
        if (picker.onSelectionChanged)
            picker.onSelectionChanged();
    }
    for (const auto& [id, text] : quantityTexts)
        picker.getVehicleProductQuantityTextController(id, 1.0)->setText(text);

    // Only a stored 1 turns rounding on; an absent value or any other number leaves it off.
    c.isRoundOff.set(e.isCheckRoundOff == 1);
    c.roundOffAmount.set(Money::fromNumberOrZero(e.roundOffAmount));
    // The stored final total wins. Without it the total amount's text is read, so "1180.00" gives
    // 1180, and a text that is absent or does not read gives zero.
    if (e.finalTotalAmount)
        c.finalTotalAmount.set(Money::fromNumberOrZero(e.finalTotalAmount));
    else
        c.finalTotalAmount.set(storedAmount(e.totalAmount).value_or(Money{}));
    c.receivedDiscountController->setText(amountFieldText(e.discountAmount));
    c.transportationAmountController->setText(amountFieldText(e.transportationAmount));
    const std::pair<GenericEntryController::Amount*, const std::optional<QString>*> totals[] = {
        {&c.taxableAmount, &e.taxableAmount}, {&c.sgstAmount, &e.sgstAmount},
        {&c.cgstAmount, &e.cgstAmount},       {&c.igstAmount, &e.igstAmount},
        {&c.totalTax, &e.totalTax},           {&c.totalAmount, &e.totalAmount}};
    // An absent total leaves its target untouched, while one that is present but does not read
    // sets it to zero. The two cases differ on purpose of the test on the optional.
    for (const auto& [target, stored] : totals) {
        if (*stored)
            target->set(storedAmount(*stored).value_or(Money{}));
    }

    // This runs after the stored totals are in place and before the populating phase ends. The
    // return form calculates only after its phase has ended, as it has no stored totals of its
    // own.
    if (kind == kJournal)
        c.calculateJournalTotals();
    else
        c.calculateTotals();
    c.stopPopulating();
}

// Puts every listed error and confirmation flag back to neutral. populateForm calls it last, so
// marks set while the fields were being written go too. A new field with such a pair has to be
// added to this list, while itemsError is cleared in populateLines.
void GenericEntryFormScreen::clearFieldMarks() {
    GenericEntryController& c = *c_;
    for (GenericEntryController::Flag* flag : {&c.paymentTypeError,
                                               &c.paymentTypeValid,
                                               &c.partyError,
                                               &c.partyValid,
                                               &c.invoiceTypeError,
                                               &c.invoiceTypeValid,
                                               &c.voucherDateError,
                                               &c.voucherDateValid,
                                               &c.voucherNumberError,
                                               &c.voucherNumberValid,
                                               &c.invNumberError,
                                               &c.invNumberValid,
                                               &c.invDateError,
                                               &c.invDateValid,
                                               &c.effectOnError,
                                               &c.effectOnValid,
                                               &c.originalBillDateError,
                                               &c.originalBillDateValid,
                                               &c.originalBillNumberError,
                                               &c.originalBillNumberValid,
                                               &c.docDateError,
                                               &c.docDateValid,
                                               &c.docNumberError,
                                               &c.docNumberValid,
                                               &c.cashBankAccountError,
                                               &c.cashBankAccountValid,
                                               &c.paymentReceiptTypeError,
                                               &c.paymentReceiptTypeValid,
                                               &c.amountError,
                                               &c.amountValid,
                                               &c.checkDdNumberError,
                                               &c.checkDdNumberValid,
                                               &c.checkDdDateError,
                                               &c.checkDdDateValid,
                                               &c.journalVoucherTypeError,
                                               &c.journalVoucherTypeValid})
        flag->set(false);
}

// ---- A sale's customer ------------------------------------------------------------------------

QCoro::Task<> GenericEntryFormScreen::loadSaleCustomer(qint64 partyId) {
    // The guard covers the form, and the two shared pointers keep the controllers alive during the
    // wait. After it, nothing is written unless the form is still mounted and the load succeeded.
    const platform::async::Guard alive(this);
    const std::shared_ptr<GenericEntryController> c = c_;
    const std::shared_ptr<GenericCustomerController> parties = c->genericCustomerController;
    CustomerDetailOptions options;
    options.silent = true;
    auto loading = parties->fetchcustomerListDetail(QString::number(partyId), options);
    const bool loaded = co_await std::move(loading);
    if (!alive || !isMounted() || !loaded)
        co_return;
    // The fetch reports only success or failure; the record itself is read from the customer
    // controller's selectedCustomer, which may be empty.
    const std::optional<CustomerListData> customer = parties->selectedCustomer.get();
    if (!customer)
        co_return;
    // Only while the user has not chosen another party meanwhile.
    const std::optional<CustomerListData> chosen = c->selectedParty.get();
    // Unlike rematchParty, this also stops when no party is chosen any more: the customer the user
    // cleared must not come back.
    if (!chosen || chosen->id != partyId)
        co_return;
    // Both values are read before the party is set, because a party change clears the vehicle and
    // can alter the invoice type. Reading them later would save the changed values.
    const std::optional<qint64> vehicle = c->selectedVehicleId.get();
    const std::optional<QString> invoiceType = c->invoiceType.get();
    c->selectedParty.set(customer);
    // The same party in full: the stored invoice type and the chosen vehicle stay.
    c->invoiceType.set(invoiceType);
    c->selectedVehicleId.set(vehicle);
    const QList<CustomerListDataVehicleList> vehicles =
        customer->vehicleList.value_or(QList<CustomerListDataVehicleList>());
    // A voucher without a vehicle gets the last one of the customer's list: for vehicles 3 and 8
    // that is 8. A customer without vehicles leaves the choice empty.
    if (!vehicle && !vehicles.isEmpty())
        c->selectedVehicleId.set(vehicles.last().vehicleId);
}

} // namespace corvane
