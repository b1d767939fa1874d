// The voucher form's headers of expenses, GST expenses, purchases and orders, cash and bank
// vouchers and journals. Each is a column of titled cards whose fields write into the controller
// and follow its error and filled marks.
#include "corvane/widget/screen/account/generic/generic_entry_form_screen.h"

#include "corvane/widget/screen/account/generic/generic_entry_form_fields.h"

#include "corvane/utils/app_colors.h"
#include "corvane/widget/payment/cash_bank_account_dropdown.h"
#include "corvane/widget/screen/account/controllers/account_setting_controller.h"
#include "platform/ui/rx_rebuilder.h"

namespace corvane {

namespace {

using namespace entry_form_fields;

// These texts are compared with the controller's entryType, so their spelling is part of the
// logic. The anonymous namespace keeps them apart from the constants of the same names in
// generic_entry_form_screen.cpp.
const QString kPurchase = QStringLiteral("Purchase");
const QString kPurchaseOrder = QStringLiteral("Purchase Order");
const QString kCash = QStringLiteral("Cash");
const QString kBank = QStringLiteral("Bank");
// Payment and Receipt are both the texts shown in the palette and the values stored in
// paymentReceiptType, so rewording one would change the stored value as well.
const QString kPayment = QStringLiteral("Payment");
const QString kReceipt = QStringLiteral("Receipt");

} // namespace

// ---- Shared rows
// ---------------------------------------------------------------------------------

QWidget* GenericEntryFormScreen::buildVoucherDateNumberRow(DateNumberRule rule) {
    // Returns a reactive slot that rebuilds the whole row when the number field comes or goes or
    // its label changes. The rule decides how a cleared field is treated: Entry marks it as an
    // error, Journal does not. The builder tests the screen before it touches the raw controller
    // pointer, because the screen is what holds the controller here.
    GenericEntryController* c = c_.get();
    const QPointer<GenericEntryFormScreen> self(this);
    auto* row = new platform::ui::RxRebuilder([self, c, rule]() -> QWidget* {
        if (!self)
            return nullptr;
        // Read once per build and copied into the callbacks below, so they don't need the rule
        // itself.
        const bool journal = rule == DateNumberRule::Journal;
        // A purchase's shown date is also its bill date: the saves send it as `inv_date`.
        const bool datesBill = c->entryType == kPurchase || c->entryType == kPurchaseOrder;
        auto* date =
            dateField(self->dateLabel(), c->voucherDate, c->voucherDateError, c->voucherDateValid,
                      [c, journal, datesBill](const std::optional<QDateTime>& value) {
                          c->voucherDate.set(value);
                          // Clearing the date of a "Cash" voucher sets the error to true and valid
                          // to false. In a journal the same step leaves the error false and just
                          // takes the filled mark away.
                          c->voucherDateError.set(!journal && !value);
                          c->voucherDateValid.set(value.has_value());
                          if (datesBill)
                              c->invDate.set(value);
                      });
        date->setObjectName(QStringLiteral("voucherDateField"));
        // Without a number the date has the row to itself. Returning here also means that no
        // number field is bound to the controller while numbers are hidden.
        if (!c->showVoucherNumber.get())
            return FormUIHelper::buildRedesignRow({date});
        std::function<void(const QString&)> onChange;
        if (journal) {
            // In a journal typing removes the error mark and an empty number is not flagged. This
            // callback does not write entryNumber; the typed text is in voucherNumberController.
            onChange = [c](const QString& typed) {
                c->voucherNumberError.set(false);
                c->voucherNumberValid.set(!typed.isEmpty());
            };
        } else {
            // For other kinds the typed text is also copied to entryNumber, and the two marks are
            // set as opposites: "12" gives error false and valid true, an empty text gives error
            // true and valid false.
            onChange = [c](const QString& typed) {
                c->entryNumber.set(typed);
                c->voucherNumberError.set(typed.isEmpty());
                c->voucherNumberValid.set(!typed.isEmpty());
            };
        }
        auto* number =
            numberField(*c, self->numberLabel(), QStringLiteral("Auto / Manual"),
                        c->voucherNumberController, c->voucherNumberError, c->voucherNumberValid,
                        true, &c->voucherNumberErrorText, std::move(onChange));
        number->setObjectName(QStringLiteral("voucherNumberField"));
        return FormUIHelper::buildRedesignRow({date, number});
    });
    row->setObjectName(QStringLiteral("voucherDateNumberRow"));
    // The builder reads these values once while it builds, so the row follows them just because
    // they are watched. Anything else that comes to decide the row's shape needs a watch here too.
    row->watch(c_->showVoucherNumber);
    row->watch(c_->voucherNumberLabel);
    return row;
}

// Returns a slot rather than the row itself, so that callers can place it in a card at once and
// the document fields appear or vanish later without the card being rebuilt.
QWidget* GenericEntryFormScreen::buildDocumentRowSlot() {
    GenericEntryController* c = c_.get();
    const QPointer<GenericEntryFormScreen> self(this);
    auto* documents = new platform::ui::RxRebuilder([self, c]() -> QWidget* {
        if (!self || !c->showDocumentFields.get())
            return nullptr;
        return self->buildDocumentDateNumberRow();
    });
    documents->watch(c_->showDocumentFields);
    return documents;
}

// Shared by the expense and GST expense headers, which differ here in the hint of the number field
// alone. These kinds take their date from invDate, not from the voucher date row.
QWidget* GenericEntryFormScreen::buildInvoiceDetailsCard(const QString& numberHint) {
    GenericEntryController& c = *c_;
    // The same controller as c, but as a pointer: the callback below outlives this call and must
    // capture by value.
    GenericEntryController* cp = c_.get();
    auto* invDate = dateField(QStringLiteral("Invoice Date"), c.invDate, c.invDateError,
                              c.invDateValid, [cp](const std::optional<QDateTime>& value) {
                                  cp->invDate.set(value);
                                  // Clearing this date is no error at once. The error mark goes
                                  // away on each change, and just the filled mark tells whether a
                                  // date is set.
                                  cp->invDateError.set(false);
                                  cp->invDateValid.set(value.has_value());
                              });
    invDate->setObjectName(QStringLiteral("invDateField"));
    auto* invNumber =
        numberField(c, QStringLiteral("Invoice Number"), numberHint, c.invNumberController,
                    c.invNumberError, c.invNumberValid, true, &c.invNumberErrorText);
    invNumber->setObjectName(QStringLiteral("invNumberField"));
    return titled(
        QStringLiteral("INVOICE DETAILS"),
        FormUIHelper::buildRedesignCard(
            {FormUIHelper::buildRedesignRow({invDate, invNumber}), buildDocumentRowSlot()}));
}

// Each choice is written to the controller and marked; a cleared one counts as an error right
// away.
QWidget* GenericEntryFormScreen::buildInvoiceTypeField(const QString& hint) {
    GenericEntryController* c = c_.get();
    auto* invoice = choiceField(QStringLiteral("Invoice Type"), hint, kInvoiceTypes, c->invoiceType,
                                c->invoiceTypeError, c->invoiceTypeValid,
                                [c](const std::optional<QString>& value) {
                                    c->invoiceType.set(value);
                                    c->invoiceTypeError.set(!value);
                                    c->invoiceTypeValid.set(value.has_value());
                                    // Called last, so that the totals are worked out with the new
                                    // invoice type already in place.
                                    c->calculateTotals();
                                });
    invoice->setObjectName(QStringLiteral("invoiceTypeField"));
    return invoice;
}

// ---- Expense and GST expense
// ---------------------------------------------------------------------

QWidget* GenericEntryFormScreen::buildExpenseHeaderSection() {
    auto* details = buildInvoiceDetailsCard(QStringLiteral("EXP-001"));
    auto* party = titled(QStringLiteral("PARTY & ACCOUNT"),
                         FormUIHelper::buildRedesignCard(
                             {buildPartySelection(true),
                              buildExpenseAccountField(QStringLiteral("Search Expense Account"))}));
    return column({details, party}, 0);
}

QWidget* GenericEntryFormScreen::buildGstExpenseHeaderSection() {
    // The shared pointer is copied into the slot's builder below, which keeps the settings alive
    // as long as the slot may rebuild.
    const std::shared_ptr<AccountSettingController> settings = c_->accountSettingController;
    const QPointer<GenericEntryFormScreen> self(this);
    auto* details = buildInvoiceDetailsCard(QStringLiteral("Supplier invoice no."));
    // The party block stays one widget; the invoice type joins it in a row while GST applies.
    QWidget* partyBlock = buildPartySelection(true);
    // The row is a plain widget outside the reactive slot. When a GST setting changes, the slot is
    // rebuilt and the party field beside it keeps its state.
    auto* partyRow = new QWidget;
    partyRow->setObjectName(QStringLiteral("gstExpensePartyRow"));
    auto* rowLayout = new QHBoxLayout(partyRow);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(0);
    rowLayout->addWidget(partyBlock, 1);
    // Both settings have to be on. With GST on and sub GST off the slot stays empty and the party
    // block stands alone.
    auto* invoiceSlot = new platform::ui::RxRebuilder([self, settings]() -> QWidget* {
        if (!self || !settings->isGstEnabled() || !settings->isSubGstEnabled())
            return nullptr;
        return self->buildInvoiceTypeField(QStringLiteral("GST / IGST"));
    });
    invoiceSlot->watch(settings->isGst);
    invoiceSlot->watch(settings->isSubGst);
    rowLayout->addWidget(invoiceSlot, 1);
    // An empty slot with stretch 1 would still claim half of the row. Stretch 0 gives the party
    // block the full width, and 1 to 1 splits the row evenly once the field is there.
    const auto fit = [invoiceSlot, rowLayout] {
        rowLayout->setStretchFactor(invoiceSlot, invoiceSlot->child() != nullptr ? 1 : 0);
    };
    // fit looks at the slot's child and not at the settings, so it depends on the slot having
    // rebuilt for the change. Keep these watches after the slot's own ones above.
    watch(invoiceSlot, settings->isGst, fit);
    watch(invoiceSlot, settings->isSubGst, fit);
    auto* party =
        titled(QStringLiteral("PARTY & ACCOUNT"),
               FormUIHelper::buildRedesignCard(
                   {partyRow, buildExpenseAccountField(QStringLiteral("Search Expense Account"))}));
    return column({details, party}, 0);
}

// ---- Purchase and purchase order
// -----------------------------------------------------------------

QWidget* GenericEntryFormScreen::buildPurchaseHeaderSection() {
    // A purchase has no invoice card. Its date comes from the voucher date row, which writes
    // invDate as well.
    auto* details =
        titled(QStringLiteral("VOUCHER DETAILS"),
               FormUIHelper::buildRedesignCard(
                   {buildVoucherDateNumberRow(DateNumberRule::Entry), buildDocumentRowSlot()}));
    auto* party = titled(QStringLiteral("PARTY"),
                         FormUIHelper::buildRedesignCard({buildPartySelection(true)}));
    // The field labelled "Invoice Type" here is the payment type row, not the field made by
    // buildInvoiceTypeField.
    auto* source = titled(QStringLiteral("SOURCE"),
                          FormUIHelper::buildRedesignCard(
                              {buildPaymentTypeRow(QStringLiteral("Invoice Type"), true)}));
    return column({details, party, source}, 0);
}

// ---- Cash and bank
// -------------------------------------------------------------------------------

QWidget* GenericEntryFormScreen::buildCashBankHeaderSection() {
    GenericEntryController* c = c_.get();
    auto* details =
        titled(QStringLiteral("VOUCHER DETAILS"),
               FormUIHelper::buildRedesignCard(
                   {buildVoucherDateNumberRow(DateNumberRule::Entry), buildDocumentRowSlot()}));

    // The palette gets its choice and its error mark when it is built, so the slot watches both
    // and builds a new palette when either changes. A choice loaded from a stored voucher shows up
    // in the same way as a click.
    auto* entryType = new platform::ui::RxRebuilder([c]() -> QWidget* {
        SelectionPaletteOptions options;
        options.isError = c->paymentReceiptTypeError.get();
        // The colours are keyed by the upper-case texts, "PAYMENT" and "RECEIPT", while the values
        // stored remain "Payment" and "Receipt".
        options.itemColors = ItemColors{{kPayment.toUpper(), QColor(Shades::redTone41)},
                                        {kReceipt.toUpper(), QColor(Shades::greenTone25)}};
        return FormUIHelper::buildRedesignSelectionPalette<QString>(
            [](const QString& item) { return item; }, {kPayment, kReceipt},
            QStringLiteral("Payment / Receipt"),
            [c](std::optional<QString> chosen) {
                // The choice can come back empty. It is stored like that and marked as an error at
                // once.
                c->paymentReceiptType.set(chosen);
                c->paymentReceiptTypeError.set(!chosen);
                c->paymentReceiptTypeValid.set(chosen.has_value());
            },
            c->paymentReceiptType.get(), options);
    });
    entryType->setObjectName(QStringLiteral("paymentReceiptTypeField"));
    entryType->watch(c->paymentReceiptType);
    entryType->watch(c->paymentReceiptTypeError);

    // "Cash" and "Bank" list their own accounts; any other kind lists both.
    std::optional<QString> accountType;
    // "CashBank" matches neither name, so accountType stays empty and no filter is set.
    if (c->entryType == kCash || c->entryType == kBank)
        accountType = c->entryType;
    auto* account = new CashBankAccountDropdown(c->genericCustomerController);
    account->setObjectName(QStringLiteral("cashBankAccountDropdown"));
    account->setAccessibleName(CashBankAccountDropdown::labelFor(accountType));
    account->setAccountType(accountType);
    // This callback carries a name and no id. An empty name means that the account was cleared.
    account->setOnChanged([c](const QString& name) {
        const bool chosen = !name.isEmpty();
        c->cashBankAccountName.set(chosen ? std::optional<QString>(name) : std::nullopt);
        // The id goes together with the name; otherwise the voucher could be saved with the id of
        // an account that is no longer shown. For a name that is not empty the id is left alone,
        // as setOnAccountChosen below writes it.
        if (!chosen)
            c->cashBankAccountId.set(std::nullopt);
        c->cashBankAccountError.set(!chosen);
        c->cashBankAccountValid.set(chosen);
    });
    // The account is carried by the record picked, so two accounts of one name keep apart.
    account->setOnAccountChosen([c](const CustomerListData& record) {
        // Name and id are taken from the same record. Looking the id up by name could pick the
        // wrong one of two accounts with the same name.
        c->cashBankAccountName.set(record.displayName());
        c->cashBankAccountId.set(record.id);
    });
    // These three watches are the way back, from the controller to the dropdown. They let a value
    // set in code, such as by filling in a stored voucher or by a failed check, reach the widget.
    watch(account, c->cashBankAccountName,
          [account, c] { account->setSelectedAccount(c->cashBankAccountName.get()); });
    watch(account, c->cashBankAccountError,
          [account, c] { account->setIsError(c->cashBankAccountError.get()); });
    watch(account, c->cashBankAccountValid,
          [account, c] { account->setIsValid(c->cashBankAccountValid.get()); });

    auto* type = titled(QStringLiteral("ENTRY TYPE"), FormUIHelper::buildRedesignCard({entryType}));
    auto* source = titled(QStringLiteral("SOURCE"), FormUIHelper::buildRedesignCard({account}));
    auto* party = titled(QStringLiteral("PARTY"),
                         FormUIHelper::buildRedesignCard({buildPartySelection(true)}));
    return column({details, type, source, party}, 0);
}

// ---- Journal
// -------------------------------------------------------------------------------------

QWidget* GenericEntryFormScreen::buildJournalHeaderSection() {
    GenericEntryController* c = c_.get();
    auto* voucherType =
        choiceField(QStringLiteral("Voucher Type"), QStringLiteral("Voucher Type"),
                    kJournalVoucherTypes, c->journalVoucherType, c->journalVoucherTypeError,
                    c->journalVoucherTypeValid, [c](const std::optional<QString>& value) {
                        // An empty choice leaves the type as it was.
                        if (!value)
                            return;
                        // The value is known to be present here, so the error can be cleared and
                        // the filled mark set without a test. As an empty choice returns above,
                        // this callback cannot raise the error itself.
                        c->journalVoucherType.set(value);
                        c->journalVoucherTypeError.set(false);
                        c->journalVoucherTypeValid.set(true);
                    });
    voucherType->setObjectName(QStringLiteral("journalVoucherTypeField"));
    return titled(
        QStringLiteral("VOUCHER DETAILS"),
        FormUIHelper::buildRedesignCard({FormUIHelper::buildRedesignRow({voucherType}),
                                         buildVoucherDateNumberRow(DateNumberRule::Journal),
                                         buildDocumentRowSlot()}));
}

} // namespace corvane
