// The controller of one accounting voucher kind: the kind's list and the one voucher being
// entered or edited. One class serves the eleven kinds ("Sales", "Purchase", "Estimate/Sales
// Order", "Purchase Order", "Cash", "Bank", "Journal", "Expense", "GstExpense", "Credit Note",
// "Debit Note"); the kind is the string given to the constructor and selects the numbering type,
// the total rules and which lines are kept. One subclass per kind adds the kind's list, save and
// list address.
//
// Construction finds (or registers) the four shared collaborators, which the voucher engine never
// removes, and the item picker of the kind, registered under the kind as tag and shared by every
// controller of that kind. onInit installs the watchers that keep the field marks, the invoice
// type, the default cash or bank account and the totals in step with what is entered.
//
// Every amount of the voucher is exact money (Money, GstRate); the lines keep the two-decimal
// value of what was computed for them.
#pragma once

#include "corvane/models/entity/customer_list_data.h"
#include "corvane/widget/cards/payment/bill_card_source.h"
#include "corvane/widget/screen/account/models/accounting_entry_data.h"
#include "corvane/widget/screen/account/models/accounting_entry_item.h"
#include "platform/async/request_generation.h"
#include "platform/number/money.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QMetaObject>
#include <QString>
#include <QVariant>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class QWidget;

namespace corvane {

class AccountSettingController;
class GenericCustomerController;
class GenericServiceSelectionController;
class ProfileDetailController;
class TextEditingController;

class GenericEntryController : public platform::state::Controller {
    Q_OBJECT

public:
    using Money = platform::number::Money;
    using Flag = platform::state::Rx<bool>;
    using Text = platform::state::Rx<QString>;
    using OptionalText = platform::state::Rx<std::optional<QString>>;
    using OptionalDate = platform::state::Rx<std::optional<QDateTime>>;
    using OptionalId = platform::state::Rx<std::optional<qint64>>;
    using Amount = platform::state::Rx<Money>;
    using Field = std::shared_ptr<TextEditingController>;

    // The invoice types.
    static inline const QString kGst = QStringLiteral("GST");
    static inline const QString kIgst = QStringLiteral("IGST");
    static inline const QString kWithoutGst = QStringLiteral("Without GST");

    explicit GenericEntryController(const QString& kind);
    ~GenericEntryController() override;

    // ---- Identity and collaborators ----
    QString entryType;
    std::shared_ptr<GenericCustomerController> genericCustomerController;
    std::shared_ptr<ProfileDetailController> profileController;
    std::shared_ptr<AccountSettingController> accountSettingController;
    std::shared_ptr<GenericServiceSelectionController> serviceSelectionController;

    // ---- List state ----
    platform::state::RxList<AccountingEntryData> entries;
    Flag isLoading{false};
    Flag isLoadingMore{false};
    Flag hasMore{true};
    platform::state::Rx<int> currentPage{1};
    Text searchQuery;
    OptionalDate startDate;
    OptionalDate endDate;
    Text selectedPresetLabel;
    Text listTotalTaxable{QStringLiteral("0.00")};
    Text listTotalSgst{QStringLiteral("0.00")};
    Text listTotalCgst{QStringLiteral("0.00")};
    Text listTotalIgst{QStringLiteral("0.00")};
    Text listTotalTax{QStringLiteral("0.00")};
    Text listTotalAmount{QStringLiteral("0.00")};
    Text listTotalCredit{QStringLiteral("0.00")};
    Text listTotalDebit{QStringLiteral("0.00")};
    static constexpr int kSearchDebounceMs = 500;

    // ---- Voucher header and body ----
    Flag isEditMode{false};
    std::optional<AccountingEntryData> editingEntry;
    Text entryNumber;
    OptionalText paymentType;
    platform::state::Rx<std::optional<CustomerListData>> selectedParty;
    OptionalId selectedVehicleId;
    OptionalText invoiceType;
    OptionalDate voucherDate;
    const Field voucherNumberController;
    Text voucherNumberLabel{QStringLiteral("Voucher Number")};
    Flag showVoucherNumber{false};
    const Field invNumberController;
    OptionalDate invDate;
    Flag useSequenceAffixes{false};
    Text sequencePrefix;
    Text sequenceSuffix;
    Text voucherNumberErrorText;
    Text invNumberErrorText;
    Flag showDocumentFields{false};
    const Field docNumberController;
    OptionalDate docDate;
    const Field remarkController;
    const Field transportationAmountController;
    const Field receivedDiscountController;
    const Field hsnCodeController;
    OptionalText gstRate;
    platform::state::Rx<std::optional<CustomerListData>> selectedExpenseAccount;
    OptionalText effectOn;
    OptionalDate originalBillDate;
    const Field originalBillNumberController;
    Flag withStock{true};
    OptionalText journalVoucherType{QStringLiteral("Journal Entry")};
    OptionalText cashBankAccountName;
    OptionalId cashBankAccountId;
    OptionalText paymentReceiptType;
    const Field amountController;
    Text amountText;
    const Field checkDdNumberController;
    Text checkDdNumberText;
    OptionalDate checkDdDate;

    // ---- Return flow and bill import ----
    Flag isReturnFlow{false};
    Text returnType;
    Text sourceEntryType;
    OptionalId sourceEntryId;
    // The voucher returned, as the list was given it: a record, a map of its JSON form, or
    // anything else (which the form refuses to read).
    QVariant sourceData;
    // Picked product id to the quantity still returnable.
    QHash<qint64, double> maxReturnQuantities;
    Flag isPdfImport{false};
    // The imported supplier's bill's own taxable value, tax and round-off. While the form holds
    // the bill and its lines give that taxable value and tax to the paisa, the bill's round-off
    // stands in place of the rounding to the nearest rupee: suppliers may round down
    // (20,919.80 to 20,919.00).
    struct ImportedBillTotals {
        platform::number::Money taxable;
        platform::number::Money tax;
        platform::number::Money roundOff;
    };
    std::optional<ImportedBillTotals> importedBillTotals;

    // ---- Lines and totals ----
    platform::state::RxList<AccountingEntryItem> items;
    QMap<int, Field> journalPartyControllers;
    QMap<int, Field> journalDebitControllers;
    QMap<int, Field> journalCreditControllers;
    Amount totalDebit;
    Amount totalCredit;
    Amount taxableAmount;
    Amount sgstAmount;
    Amount cgstAmount;
    Amount igstAmount;
    Amount totalTax;
    Amount totalAmount;
    Flag isRoundOff{false};
    Amount roundOffAmount;
    Text roundOffMessage;
    Amount finalTotalAmount;
    Flag itemsChanged{false};

    // ---- Field marks: error and filled ----
    Flag paymentTypeError{false}, paymentTypeValid{false};
    Flag partyError{false}, partyValid{false};
    Flag invoiceTypeError{false}, invoiceTypeValid{false};
    Flag voucherDateError{false}, voucherDateValid{false};
    Flag voucherNumberError{false}, voucherNumberValid{false};
    Flag invNumberError{false}, invNumberValid{false};
    Flag invDateError{false}, invDateValid{false};
    Flag effectOnError{false}, effectOnValid{false};
    Flag originalBillDateError{false}, originalBillDateValid{false};
    Flag originalBillNumberError{false}, originalBillNumberValid{false};
    Flag docDateError{false}, docDateValid{false};
    Flag docNumberError{false}, docNumberValid{false};
    Flag cashBankAccountError{false}, cashBankAccountValid{false};
    Flag paymentReceiptTypeError{false}, paymentReceiptTypeValid{false};
    Flag amountError{false}, amountValid{false};
    Flag checkDdNumberError{false}, checkDdNumberValid{false};
    Flag checkDdDateError{false}, checkDdDateValid{false};
    Flag journalVoucherTypeError{false}, journalVoucherTypeValid{false};
    Flag expenseAccountError{false}, expenseAccountValid{false};
    Flag itemsError{false}, itemsValid{false};
    Flag journalMismatchError{false};

    // ---- Members the shared bill card reads (a voucher leaves them empty) ----
    platform::state::RxList<BillCardSource::JobCard> jobListDetail;
    platform::state::RxList<BillCardSource::AdvancePayment> advancePayments;
    platform::state::RxList<BillCardSource::ReceivedPayment> receivedPayments;
    platform::state::RxList<BillCardSource::DiscountPayment> discountPayments;
    OptionalText selectedJobsheetId;
    Flag shouldDisableFields{false};
    BillCardSource::MessageCallback onErrorMessage;
    [[nodiscard]] Money computedTotal() const { return totalAmount.get(); }
    [[nodiscard]] Money computedDue() const { return finalTotalAmount.get(); }
    [[nodiscard]] Money computedDynamicDueFromDetails() const { return finalTotalAmount.get(); }
    [[nodiscard]] bool isDeliveredStatus() const { return false; }

    // ---- Internal gates ----
    bool isPopulating = false;
    bool isCalculating = false;

    // The bank account last used by a "Bank" voucher, one for every controller of the run.
    [[nodiscard]] static std::optional<qint64> lastBankAccountId();
    static void setLastBankAccountId(std::optional<qint64> id);

    // ---- Per-kind operations ----
    // The next page of the kind's list (`forceRefresh`: page 1 again, at once, whatever runs;
    // `silent`: no spinner). A page asked for while a fetch runs is dropped.
    virtual QCoro::Task<> fetchEntryList(bool forceRefresh = false, bool silent = false);
    virtual QCoro::Task<bool> saveEntry(std::optional<AccountingEntryData> existing);
    // The full address of the kind's list endpoint; empty for the journal.
    [[nodiscard]] virtual QString listUrl() const;
    // Checks the form by the kind's rules before a save: marks every failing field, shows the
    // first failure's message (to the current navigator's window) and answers whether the
    // voucher may be sent. Nothing typed is lost.
    virtual bool validateForm();
    // A return's picked products against what may still be returned; the first failure's
    // message goes to `context` (none: no message). True at once outside a return.
    bool validateReturnQuantities(QWidget* context);
    // One stored voucher by its id from the kind's list endpoint. A cash, bank, expense or GST
    // expense id that only the sibling list knows is found there, and the controller becomes
    // that kind from then on.
    virtual QCoro::Task<std::optional<AccountingEntryData>> fetchEntryDetails(qint64 id);
    // Deletes a stored voucher; true when the server did (the list then reloads).
    QCoro::Task<bool> deleteEntry(qint64 entryId);
    // Exports the filtered list: `format` "pdf" or "excel", `mode` "download", "print" or
    // "whatsapp".
    QCoro::Task<> exportTo(QString format, QString mode = QStringLiteral("download"));
    // The search text; the list reloads 500 ms after the last change.
    void search(const QString& text);
    // The date range of the filter with its label (the caller then applies it).
    void setPresetToday();
    void setPresetYesterday();
    void setPresetLast7Days();
    void setPresetLast30Days();
    void setPresetThisMonth();
    void setPresetLastMonth();
    // From 00:00:00 of `start`'s day to 23:59:59 of `end`'s day.
    void setCustomRange(const QDateTime& start, const QDateTime& end);
    // Page 1 again under the range now set; clearDateFilter drops the range first.
    QCoro::Task<> applyDateFilter();
    QCoro::Task<> clearDateFilter();
    // A refused save: a duplicate number shows under the voucher or invoice number field,
    // anything else as an error toast ("An error occurred" without a message).
    void handleApiError(const platform::json::JsonObject& answer);
    // The selected party's id, creating the party on the server first when it has none (the
    // supplier of an imported bill). None without a party; the id unchanged when it cannot be
    // created.
    QCoro::Task<std::optional<qint64>> ensurePartyCreatedIfNeeded();
    // Page 1 again, then the kind's list reload (a screen opened again from a menu).
    QCoro::Task<> forceRefreshOnOpen();

    // ---- Form lifecycle ----
    // Ends a return: the five return fields and the returnable quantities are cleared, so the
    // next new note is a plain one.
    void clearReturnFlow();
    // What of a sold or bought quantity may still be returned: `quantity` (1 when none) less
    // `alreadyReturned` (0 when none), worked in thousandths so 2.5 less 1.2 is exactly 1.3; 0
    // when that is not above 0 or not a number.
    [[nodiscard]] static double returnableQuantity(std::optional<double> quantity,
                                                   std::optional<double> alreadyReturned);
    // Clears the form for a new voucher (isNew) or before an edit is filled.
    virtual void resetForm(bool isNew);
    // The populating gate: while set, picker changes compute nothing and do not count as edits.
    bool startPopulating();
    void stopPopulating();
    // Recomputes the lines and totals of the kind, unless populating.
    void syncAndCalculate();
    // Recomputes the voucher's totals; a call made while one runs does nothing.
    virtual void calculateTotals();
    // Sums the journal's "Dr" and "Cr" lines, then the totals.
    void calculateJournalTotals();
    // Copies the picked services and products into the item lines, then the totals.
    void _syncJournalItemsFromSelection();
    // Writes a line's tax parts and total for its amount at the rate (the line kinds).
    void _calculateItemGst(AccountingEntryItem& line, Money amount,
                           platform::number::GstRate rate) const;
    // The lines a save sends: computed, copied from the picks, as a new list.
    QList<AccountingEntryItem> allItemsForSave();
    // Waits for the picker's HSN update step.
    QCoro::Task<> syncHsnUpdates();
    // A user changed an input of the totals (transport, discount, invoice type, GST rate,
    // round-off, a picked item's price, quantity or rate): an opened voucher's stored totals no
    // longer hold. Nothing while populating.
    void noteTotalsInputEdited();

    // ---- Journal rows ----
    // The row's text field, made with `text` on the first request.
    Field getJournalPartyController(int row, const QString& text);
    Field getJournalDebitController(int row, const QString& text);
    Field getJournalCreditController(int row, const QString& text);
    // Removes a journal row; the rows after it move up in the three field maps.
    void deleteJournalItem(int row);

    // ---- Getters ----
    // GST and sub-GST both on, and the kind carries GST.
    [[nodiscard]] bool isGstRelated() const;
    [[nodiscard]] bool isGstOn() const;
    // The numbering setting type of the kind; empty for an unknown kind.
    [[nodiscard]] QString voucherSettingType() const;
    [[nodiscard]] QString fullVoucherNumber() const;
    [[nodiscard]] QString fullInvNumber() const;
    [[nodiscard]] std::optional<QString> formattedInvoiceType() const { return invoiceType.get(); }
    // Year (unpadded), "-", month, "-", day: 2025-04-07.
    [[nodiscard]] static QString formatDate(const QDateTime& date);
    // The next number after `number`: its first digit run bounded by the start or "-" and the end
    // or "-", plus one, padded to the run's width. None when there is no such run.
    [[nodiscard]] static std::optional<QString> nextNumberAfter(const QString& number);

protected:
    void onInit() override;
    void onClose() override;

    // The base reset, for a subclass that extends it.
    void resetBase(bool isNew);

    // ---- Saving ----
    // The save sequences of the kinds: one save at a time (a call while one runs answers false
    // at once), the form checked, the body built from the recomputed lines and totals, posted,
    // and the answer reported. True when the server saved it; the form keeps every value.
    QCoro::Task<bool> saveTradingEntry(std::optional<AccountingEntryData> existing);
    QCoro::Task<bool> saveNoteEntry(std::optional<AccountingEntryData> existing);
    QCoro::Task<bool> saveGstExpenseEntry(std::optional<AccountingEntryData> existing);
    QCoro::Task<bool> saveExpenseEntry(std::optional<AccountingEntryData> existing);
    // A purchase was saved: the import state ends and the purchase list reloads.
    virtual void onPurchaseSaved();
    // Takes the one save slot; false while a save runs.
    bool beginSave();
    // Frees the save slot and ends the loading state.
    void endSave();
    // Posts a save body and reports the answer: success toast (at once, or after the caller
    // returned), refusal through handleApiError, a failed request as an error toast and the
    // `logText` line.
    QCoro::Task<bool> postSave(QString endpoint, boost::json::object body, QString logText,
                               bool toastAtOnce);
    [[nodiscard]] boost::json::object
    tradingSaveBody(const std::optional<AccountingEntryData>& existing,
                    const std::optional<qint64>& partyId,
                    const QList<AccountingEntryItem>& lines) const;
    [[nodiscard]] boost::json::object
    noteSaveBody(const std::optional<AccountingEntryData>& existing,
                 const QList<AccountingEntryItem>& lines) const;
    [[nodiscard]] boost::json::object
    gstExpenseSaveBody(const std::optional<AccountingEntryData>& existing,
                       const QList<AccountingEntryItem>& lines) const;
    [[nodiscard]] boost::json::object
    expenseSaveBody(const std::optional<AccountingEntryData>& existing) const;
    // The totals of a body, from the round-off flag's neighbours to the final total.
    void writeTotals(boost::json::object& body) const;
    [[nodiscard]] QString tradingEndpointStem() const;
    [[nodiscard]] QString tradingLogText() const;
    // Value forms of a body: texts, amounts with two decimals, typed amounts trimmed or "0",
    // "yyyy-MM-dd" dates or "", ids as decimal text or "".
    [[nodiscard]] static boost::json::value jsonText(const QString& text);
    [[nodiscard]] static boost::json::value amountValue(Money amount);
    [[nodiscard]] static boost::json::value typedAmountValue(const Field& field);
    [[nodiscard]] static QString dateText(const std::optional<QDateTime>& date);
    [[nodiscard]] static QString idText(const std::optional<qint64>& id);
    [[nodiscard]] static boost::json::array linesJson(const QList<AccountingEntryItem>& lines);

    bool savingEntry_ = false;
    // The save sequence of the kind this controller is now (a loaded voucher may have changed it).
    QCoro::Task<bool> saveForKind(std::optional<AccountingEntryData> existing);

    // ---- List ----
    [[nodiscard]] QString listEndpoint() const;
    [[nodiscard]] QString deleteType() const;
    void addDates(boost::json::object& body) const;
    void applySixTotals(const platform::json::JsonObject& answer);
    void endListFetch();
    void setRange(const QDateTime& start, const QDateTime& end, const QString& label);
    QCoro::Task<> fetchSharedPage(bool forceRefresh, bool silent);
    QCoro::Task<> fetchJournalPage(bool forceRefresh, bool silent);
    QCoro::Task<> fetchCashBankPage(bool forceRefresh, bool silent);
    // The generation of the list's requests: a forced reload starts a new one.
    platform::async::RequestGeneration listGeneration_;
    bool listFetching_ = false;

private:
    // A picked service or product as the totals and lines read it.
    struct PickedEntry {
        QString name;
        qint64 id = 0;
        bool product = false;
        Money price;
        double quantity = 1.0;
        Money value; // price times quantity
        QString gstText;
        QString hsnText;
    };
    [[nodiscard]] QList<PickedEntry> pickedEntries() const;
    [[nodiscard]] static bool lineMatches(const AccountingEntryItem& line,
                                          const PickedEntry& entry);
    void applyStoredTotals(const AccountingEntryData& stored);
    [[nodiscard]] static Money moneyOf(const std::optional<double>& value);
    [[nodiscard]] static platform::number::Quantity quantityOf(const std::optional<double>& value);

    void installWatchers();
    void watchAccountList(platform::state::RxList<CustomerListData>& list, bool bankList);
    void applyDefaultCashBankAccount();
    void onPartyChanged(const std::optional<CustomerListData>& party);
    void applyGstSettings();
    [[nodiscard]] QString businessState() const;
    void attachNumberListeners();
    void detachNumberListeners();
    void proposeNextNumber();
    void clearPickerErrorMarks();
    void clearPicker();
    [[nodiscard]] QList<Field> textFields() const;

    QMetaObject::Connection invNumberListener_;
    QMetaObject::Connection originalBillNumberListener_;
    platform::state::Rx<int> searchEdits_{0};
};

} // namespace corvane
