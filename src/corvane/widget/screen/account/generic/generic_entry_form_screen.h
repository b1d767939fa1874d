// The one entry form of every voucher kind. It edits a voucher through the kind's
// GenericEntryController: every value, mark and line lives in the controller; the form picks the
// sections of the kind, fills the controller when it opens (a new voucher, a stored one, a stub
// known only by its id), validates and saves.
//
//     auto* form = new GenericEntryFormScreen(entry, controller);  // pushed as a page
//     // closes with true after a save (or runs onSaved), without a result on Esc / Alt+Left
//
// Opening runs in two steps after the first frame: the load choice (reset, edit fill or detail
// load), then the party and account lists, the accounting settings and the numbering of the
// kind. The form never releases the controller: it belongs to whoever registered it.
#pragma once

#include "corvane/models/entity/customer_list_data.h"
#include "corvane/widget/screen/account/models/account_customer_data.h"
#include "corvane/widget/screen/account/models/accounting_entry_data.h"
#include "platform/async/timer.h"
#include "platform/state/rx.h"
#include "platform/state/subscription.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QVBoxLayout;

namespace corvane {

class GenericEntryController;
class NormalButton;
class ShakeWidget;
class TextEditingController;

class GenericEntryFormScreen final : public QWidget {
    Q_OBJECT

public:
    using Action = std::function<void()>;

    // The parts of the section column, by kind.
    enum class Section {
        SalesHeader,
        PurchaseHeader,
        NoteHeader,
        GstExpenseHeader,
        ExpenseHeader,
        CashBankHeader,
        JournalHeader,
        GenericInfo,
        ExpenseTotal,
        CashBankDetails,
        JournalLines,
        JournalSummary,
        Remark,
        Items,
        Bill,
    };

    // Which tabs the item picker shows for a kind.
    struct PickerTabs {
        bool services = true;
        bool spareParts = true;
    };

    static inline const QString kSubmitText = QStringLiteral("Submit Entry");
    static inline const QString kUpdateText = QStringLiteral("Update Entry");
    static inline const QString kPdfNotice =
        QStringLiteral("Auto-filled from PDF. Review and edit as needed.");
    static inline const QString kLoadFailed = QStringLiteral("Failed to load details");

    // `entry`: the stored voucher to edit (none: a new voucher, a return note, a bill import).
    // `onSaved` replaces closing the page after a save; `onClose` replaces closing it after a
    // failed detail load.
    GenericEntryFormScreen(std::optional<AccountingEntryData> entry,
                           std::shared_ptr<GenericEntryController> controller,
                           std::optional<QString> title = std::nullopt, Action onSaved = {},
                           Action onClose = {}, QWidget* parent = nullptr);
    ~GenericEntryFormScreen() override;

    // ---- Rules of the kind ----------------------------------------------------------------
    // The header first, then the further sections in order (exact, case-sensitive kind).
    [[nodiscard]] static QList<Section> sectionsFor(const QString& kind);
    // A stable name of a section ("salesHeader", "remark", "items", ...).
    [[nodiscard]] static QString sectionName(Section section);
    // Whether the kind shows the picked items and the bill.
    [[nodiscard]] static bool showsItems(const QString& kind);
    [[nodiscard]] static PickerTabs pickerTabsFor(const QString& kind, bool withStock);
    // Whether the items card lists parts: not for a note without stock.
    [[nodiscard]] static bool listsParts(const QString& kind, bool withStock);
    // The app-bar title: a sale or purchase return's own title, else `title`, else the kind's.
    // The voucher a return is made from as its JSON form: a record is written out, a map is
    // copied under text keys; none for anything else.
    [[nodiscard]] static std::optional<platform::json::JsonObject>
    returnSourceJson(const QVariant& source);
    [[nodiscard]] static QString titleFor(const QString& kind, bool isReturnFlow,
                                          const QString& returnType,
                                          const std::optional<QString>& title);
    // Amounts on the items card: 12 -> "12", 12.5 -> "12.5", 12.55 -> "12.55".
    [[nodiscard]] static QString formatAmount(double amount);
    // The one text of a chosen party or account: the trimmed company name, else the trimmed
    // user name, else the phone.
    [[nodiscard]] static QString partyDisplayText(const CustomerListData& party);
    // A party suggestion: its bold title and its grey second line (empty for none).
    [[nodiscard]] static QString suggestionTitle(const CustomerListData& party);
    [[nodiscard]] static QString suggestionSubtitle(const CustomerListData& party);
    // The parties whose company or user name holds `text` (any case), or whose phone holds it
    // as typed; every party for an empty text.
    [[nodiscard]] static QList<CustomerListData> matching(const QList<CustomerListData>& parties,
                                                          const QString& text);
    // The group and state line of a chosen party; empty when it has neither.
    [[nodiscard]] static QString groupText(const CustomerListData& party);
    [[nodiscard]] static QString stateText(const CustomerListData& party);
    // The single-voucher export of a kind: its endpoint and id parameter ("" for none).
    [[nodiscard]] static QString singleExportEndpoint(const QString& kind);
    [[nodiscard]] static QString singleExportParamName(const QString& kind);
    // A journal line's amount as its field starts: the shortest decimal form with at least one
    // decimal (1500 -> "1500.0", 12.5 -> "12.5"); empty for none or 0.
    [[nodiscard]] static QString journalAmountText(const std::optional<double>& rate);
    // The labels of the voucher number and date fields.
    [[nodiscard]] static QString numberLabelFor(const QString& kind, const QString& settingLabel);
    [[nodiscard]] static QString dateLabelFor(const QString& kind);
    static inline const QStringList kInvoiceTypes{QStringLiteral("GST"), QStringLiteral("IGST"),
                                                  QStringLiteral("Without GST")};
    static inline const QStringList kJournalVoucherTypes{QStringLiteral("Journal Entry"),
                                                         QStringLiteral("Credit Note"),
                                                         QStringLiteral("Debit Note")};
    static inline const QStringList kEffectItems{
        QStringLiteral("Increase Sales"), QStringLiteral("Increase Purchase"),
        QStringLiteral("Decrease Sales"), QStringLiteral("Decrease Purchase")};
    // The pause between the party field's report and the search it sends.
    static constexpr int kPartySearchDelayMs = 300;
    static constexpr int kFieldDelayMs = 500;

    // ---- What the page shows ----------------------------------------------------------------
    [[nodiscard]] QString screenTitle() const;
    [[nodiscard]] QStringList sectionNames() const { return sectionNames_; }
    // The built section of that name, or null.
    [[nodiscard]] QWidget* section(Section section) const;
    [[nodiscard]] NormalButton* submitButton() const;
    [[nodiscard]] ShakeWidget* shakeKey() const;
    [[nodiscard]] bool isSubmitting() const { return submitting_.get(); }
    [[nodiscard]] GenericEntryController& controller() const { return *c_; }
    [[nodiscard]] const std::optional<AccountingEntryData>& entry() const { return entry_; }
    [[nodiscard]] TextEditingController& partyTextController() const { return *partyText_; }
    [[nodiscard]] TextEditingController& expenseAccountTextController() const {
        return *expenseText_;
    }
    [[nodiscard]] platform::state::Rx<bool>& remarkExpanded() { return remarkExpanded_; }
    // The load choice has run (the form is reset or filled).
    [[nodiscard]] bool hasOpened() const { return opened_; }
    // The lists, settings and numbering have been started.
    [[nodiscard]] bool hasStartedLoads() const { return loadsStarted_; }
    // The form is still on screen: not closed, not taken off its navigator.
    [[nodiscard]] bool isMounted() const { return !isHidden(); }

    // ---- Actions ------------------------------------------------------------------------------
    // The submit press: busy at once, check, save, reload the list, close with true.
    void submit();
    // Pushes the account form (`customer` to edit, none for a new account) and runs `onSaved`
    // when it closes with true.
    QCoro::Task<> openAccountCustomerForm(Action onSaved,
                                          std::optional<AccountCustomerData> customer = {},
                                          bool isExpenseAccount = false);
    // The party field's handlers: a pick, a reported text, the clear button.
    void chooseParty(const CustomerListData& party);
    void onPartyTextReported(const QString& text);
    void clearParty();
    // The note's expense account field handlers.
    void chooseExpenseAccount(const CustomerListData& account);
    void onExpenseTextReported(const QString& text);
    // The party (or expense account) form for the chosen one (`edit`) or a new one.
    void openPartyForm(bool edit);
    void openExpenseAccountForm(bool edit);
    // A journal line's side: "Dr" or "Cr"; both amounts start again.
    void chooseJournalSide(int index, const QString& side);
    // The sale's vehicle rows: a click on a row chooses its vehicle, on the chosen one clears it.
    void toggleVehicle(std::optional<qint64> vehicleId);
    // "Add Vehicle": the vehicle form for the chosen party; after a saved vehicle the party is
    // read again and its newest vehicle chosen.
    void openAddVehicle();
    // Fills the form from a stored voucher (the form's entry when none is given).
    void populateForm(std::optional<AccountingEntryData> entry = std::nullopt);
    // Applies the numbering of the kind to the number fields.
    void fetchVoucherSequence();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ---- Frame and sections ----
    QWidget* buildBody();
    QWidget* buildAppBar();
    // The app-bar menu of the voucher, or null when it offers nothing.
    QWidget* buildActionMenu();
    QWidget* buildSubmitArea();
    QWidget* buildPdfNotice();
    QWidget* buildSection(Section section);
    QWidget* buildItemsCard();
    QWidget* buildBillCard();
    // A section whose content another part of the form supplies: a named, empty column.
    static QWidget* sectionSlot(Section section);
    // ---- Header sections and their fields ----
    QWidget* buildGenericInfoSection();
    QWidget* buildSalesHeaderSection();
    QWidget* buildCreditDebitNoteHeaderSection();
    QWidget* buildDocumentDateNumberRow();
    QWidget* buildPartySelection(bool redesigned);
    QWidget* buildPartyField();
    QWidget* buildGroupStateLine();
    QWidget* buildExpenseAccountField(const QString& hint);
    QWidget* buildPaymentTypeRow(const QString& invoiceHint, bool redesigned);
    QWidget* buildExpenseHeaderSection();
    QWidget* buildGstExpenseHeaderSection();
    QWidget* buildPurchaseHeaderSection();
    QWidget* buildCashBankHeaderSection();
    QWidget* buildJournalHeaderSection();
    // How the voucher date and number row marks its fields: a purchase or cash or bank voucher
    // marks a cleared date and an empty number and keeps the typed number as the entry number;
    // a journal marks neither and keeps the number to its field.
    enum class DateNumberRule { Entry, Journal };
    QWidget* buildVoucherDateNumberRow(DateNumberRule rule);
    // The document row while the numbering asks for document fields.
    QWidget* buildDocumentRowSlot();
    QWidget* buildInvoiceDetailsCard(const QString& numberHint);
    QWidget* buildInvoiceTypeField(const QString& hint);
    QWidget* buildCashBankDetailsSection();
    QWidget* buildExpenseTotalSection();
    QWidget* buildRemarkSection();
    QWidget* buildJournalLinesSection();
    QWidget* buildJournalLineRow(int index, const AccountingEntryItem& line);
    QWidget* buildJournalSummarySection();
    void writeJournalLine(int index, const AccountingEntryItem& line);
    QCoro::Task<> runJournalAccountForm(int index, std::optional<CustomerListData> account);
    QWidget* buildCustomerVehicleSelection();
    QWidget* buildVehicleRow(const CustomerListDataVehicleList& vehicle, bool chosen);
    QCoro::Task<> runAddVehicle();
    [[nodiscard]] QString numberLabel() const;
    [[nodiscard]] QString dateLabel() const;
    QCoro::Task<> runPartyForm(bool edit);
    QCoro::Task<> runExpenseAccountForm(bool edit);
    void refreshPartySuggestions();
    void refreshExpenseSuggestions();
    void openItemPicker();
    void close(const QVariant& result);

    // ---- Opening ----
    void beforeFirstFrame();
    void chooseLoad();
    void startLoads();
    QCoro::Task<> loadLists();
    QCoro::Task<> seedLastBankAccount();
    QCoro::Task<> fetchDetails();
    QCoro::Task<> loadSaleCustomer(qint64 partyId);
    QCoro::Task<> runSequence();
    void populatePdfImportForm();
    // A return note from the voucher returned (the controller's source): header, the bill
    // returned against, and every line as a product holding what may still be returned.
    void populateReturnForm();
    void watchNumberingInputs();
    void rematchParty();
    void rematchReturnParty();
    void rematchExpenseAccount();
    [[nodiscard]] std::optional<CustomerListData> findParty(qint64 id) const;
    void populateLines(const AccountingEntryData& entry);
    void clearFieldMarks();

    // ---- Submit ----
    QCoro::Task<> runSubmit();
    QCoro::Task<> runAccountForm(Action onSaved, std::optional<AccountCustomerData> customer,
                                 bool isExpenseAccount);

    std::optional<AccountingEntryData> entry_;
    // The party of the bill a return is made from, while the party lists have not named it.
    std::optional<qint64> returnPartyId_;
    std::shared_ptr<GenericEntryController> c_;
    std::optional<QString> title_;
    Action onSaved_;
    Action onClose_;

    std::unique_ptr<TextEditingController> partyText_;
    std::unique_ptr<TextEditingController> expenseText_;
    platform::state::Rx<bool> remarkExpanded_{false};
    // The party field's pending delayed search; cancelled when the form goes.
    platform::async::Timer partySearchTimer_;

    QPointer<ShakeWidget> shakeKey_;
    QPointer<NormalButton> submitButton_;
    QVBoxLayout* column_ = nullptr;
    QList<QPair<Section, QPointer<QWidget>>> sections_;
    QStringList sectionNames_;
    // Busy from the press until the save has answered.
    platform::state::Rx<bool> submitting_{false};
    platform::state::Rx<bool> buttonBusy_{false};
    bool opened_ = false;
    bool loadsStarted_ = false;
    // The numbering type the last numbering ran for: an account change that leaves it as it
    // was does not number the voucher again (a typed number stays).
    std::optional<QString> numberedType_;
    std::vector<platform::state::Subscription> subscriptions_;
    std::vector<platform::state::Subscription> numberingWatch_;
    // The journal cards' shape when they were built, and a rebuild waiting for the next turn.
    QString journalShape_;
    bool journalRebuildQueued_ = false;
    QPointer<QWidget> partyField_;
    QPointer<QWidget> expenseField_;
};

} // namespace corvane
