// The voucher form's frame: the app bar, the section column of the kind, the items and bill
// cards, the submit area and the account form it opens. The opening and the filling of a stored
// voucher are in generic_entry_form_loading.cpp.
#include "corvane/widget/screen/account/generic/generic_entry_form_screen.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/utils/small_utils.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/web/web_form_layout.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/bottomsheets/services/generic/widgets/services_parts_card.h"
#include "corvane/widget/bottomsheets/services/service_bottomsheet.h"
#include "corvane/widget/cards/payment/bill_amount_card.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/account/controllers/vouchers/generic_entry_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/purchase_entry_controller.h"
#include "corvane/widget/screen/account/ui/account_customer_form.h"
#include "corvane/widget/screen/payment/voucher_bill_card_source.h"
#include "corvane/widget/text_editing_controller.h"
#include "corvane/widget/unsaved_input_guard.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/async/next_turn.h"
#include "platform/number/money.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/rx_rebuilder.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>

namespace corvane {

namespace {

using platform::number::Money;

// The kinds as the controller's entryType spells them. The comparisons below are exact, so a text
// that differs in case or spacing falls through to the generic form.
const QString kSales = QStringLiteral("Sales");
const QString kEstimateSale = QStringLiteral("Estimate/Sales Order");
const QString kPurchase = QStringLiteral("Purchase");
const QString kPurchaseOrder = QStringLiteral("Purchase Order");
const QString kCreditNote = QStringLiteral("Credit Note");
const QString kDebitNote = QStringLiteral("Debit Note");
const QString kGstExpense = QStringLiteral("GstExpense");
const QString kExpense = QStringLiteral("Expense");
const QString kCash = QStringLiteral("Cash");
const QString kBank = QStringLiteral("Bank");
const QString kCashBank = QStringLiteral("CashBank");
const QString kJournal = QStringLiteral("Journal");

// The space in pixels between two sections, also used above the first one and below the bill card.
constexpr int kSectionGap = 8;

// Credit and debit notes share a header and are the kinds for which the stock flag decides whether
// parts are listed.
bool isNote(const QString& kind) {
    return kind == kCreditNote || kind == kDebitNote;
}

} // namespace

// ---- Rules of the kind ----------------------------------------------------------------------

QList<GenericEntryFormScreen::Section> GenericEntryFormScreen::sectionsFor(const QString& kind) {
    using S = Section;
    // The order of each list is the order on the page, as buildBody adds the sections one after
    // another. showsItems and the object names come from the same lists, so a new kind needs its
    // sections added just here.
    if (kind == kSales || kind == kEstimateSale)
        return {S::SalesHeader, S::Remark, S::Items, S::Bill};
    if (kind == kPurchase || kind == kPurchaseOrder)
        return {S::PurchaseHeader, S::Remark, S::Items, S::Bill};
    if (isNote(kind))
        return {S::NoteHeader, S::Remark, S::Items, S::Bill};
    if (kind == kGstExpense)
        return {S::GstExpenseHeader, S::Remark, S::Items, S::Bill};
    // An expense has a single total in place of items and bill, so showsItems is false for it, as
    // it is for the cash, bank and journal kinds.
    if (kind == kExpense)
        return {S::ExpenseHeader, S::ExpenseTotal, S::Remark};
    if (kind == kCash || kind == kBank || kind == kCashBank)
        return {S::CashBankHeader, S::CashBankDetails, S::Remark};
    if (kind == kJournal)
        return {S::JournalHeader, S::JournalLines, S::JournalSummary, S::Remark};
    // An unknown kind still gets a usable form, with a general header and the items and bill
    // cards.
    return {S::GenericInfo, S::Remark, S::Items, S::Bill};
}

// buildBody uses these names, with "Section" added, as object names, for example
// "salesHeaderSection". The switch has no default, so the compiler can warn when a new section
// lacks a name.
QString GenericEntryFormScreen::sectionName(Section section) {
    switch (section) {
    case Section::SalesHeader:
        return QStringLiteral("salesHeader");
    case Section::PurchaseHeader:
        return QStringLiteral("purchaseHeader");
    case Section::NoteHeader:
        return QStringLiteral("noteHeader");
    case Section::GstExpenseHeader:
        return QStringLiteral("gstExpenseHeader");
    case Section::ExpenseHeader:
        return QStringLiteral("expenseHeader");
    case Section::CashBankHeader:
        return QStringLiteral("cashBankHeader");
    case Section::JournalHeader:
        return QStringLiteral("journalHeader");
    case Section::GenericInfo:
        return QStringLiteral("genericInfo");
    case Section::ExpenseTotal:
        return QStringLiteral("expenseTotal");
    case Section::CashBankDetails:
        return QStringLiteral("cashBankDetails");
    case Section::JournalLines:
        return QStringLiteral("journalLines");
    case Section::JournalSummary:
        return QStringLiteral("journalSummary");
    case Section::Remark:
        return QStringLiteral("remark");
    case Section::Items:
        return QStringLiteral("items");
    case Section::Bill:
        return QStringLiteral("bill");
    }
    // Reached just for a value outside the enumerators above.
    return {};
}

bool GenericEntryFormScreen::showsItems(const QString& kind) {
    return sectionsFor(kind).contains(Section::Items);
}

// The stock flag matters for notes alone. A "Credit Note" without stock gets services and no
// parts, with stock it gets both; "Purchase" gets parts and no services, whatever the flag.
GenericEntryFormScreen::PickerTabs GenericEntryFormScreen::pickerTabsFor(const QString& kind,
                                                                         bool withStock) {
    PickerTabs tabs;
    tabs.services = kind != kPurchase && kind != kPurchaseOrder;
    tabs.spareParts = listsParts(kind, withStock);
    return tabs;
}

// For a kind that is not a note the first test is already true and the flag is not looked at. The
// items card and the picker both ask this method, which keeps them in agreement about parts.
bool GenericEntryFormScreen::listsParts(const QString& kind, bool withStock) {
    return !isNote(kind) || withStock;
}

// A known return flow wins over the title passed in, and that wins over the kind's own title. A
// return type that is neither of the two falls through to the later rules.
QString GenericEntryFormScreen::titleFor(const QString& kind, bool isReturnFlow,
                                         const QString& returnType,
                                         const std::optional<QString>& title) {
    if (isReturnFlow) {
        if (returnType == QLatin1String("sale_return"))
            return QStringLiteral("Sale Return (Credit Note With Stock)");
        if (returnType == QLatin1String("purchase_return"))
            return QStringLiteral("Purchase Return (Debit Note With Stock)");
    }
    // This tests for presence, not for text: a title that is present but empty is shown as it is.
    if (title)
        return *title;
    return AccountStrings::getTitle(kind);
}

// Shows as few decimals as the amount needs. An amount without paise takes the whole rupee form;
// 12.5 becomes "12.50" and then "12.5"; 12.05 ends in 5 and stays "12.05".
QString GenericEntryFormScreen::formatAmount(double amount) {
    const Money money = Money::fromNumberOrZero(amount);
    if (money.paisePart().isZero())
        return money.toWholeRupeeText();
    QString text = money.toFixed2();
    // Chopping one zero is enough, because amounts with two zero decimals have already returned
    // above.
    if (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    return text;
}

// Takes the first of company, user name and phone that has text. The first two are trimmed, so a
// company made of spaces counts as missing. The phone is returned untrimmed and may be empty.
QString GenericEntryFormScreen::partyDisplayText(const CustomerListData& party) {
    const QString company = party.companyName.value_or(QString()).trimmed();
    if (!company.isEmpty())
        return company;
    const QString user = party.username.value_or(QString()).trimmed();
    if (!user.isEmpty())
        return user;
    return party.phoneno.value_or(QString());
}

// ---- Page -------------------------------------------------------------------------------------

GenericEntryFormScreen::GenericEntryFormScreen(std::optional<AccountingEntryData> entry,
                                               std::shared_ptr<GenericEntryController> controller,
                                               std::optional<QString> title, Action onSaved,
                                               Action onClose, QWidget* parent)
    : QWidget(parent)
    , entry_(std::move(entry))
    , c_(std::move(controller))
    , title_(std::move(title))
    , onSaved_(std::move(onSaved))
    , onClose_(std::move(onClose))
    , partyText_(std::make_unique<TextEditingController>())
    , expenseText_(std::make_unique<TextEditingController>()) {
    setObjectName(QStringLiteral("genericEntryFormScreen"));
    // The page holds the focus until the user picks a field.
    setFocusPolicy(Qt::ClickFocus);
    // Runs before any widget is made. The title and the section list are read from the controller
    // once, below, so state that has to affect them must be in place by now.
    beforeFirstFrame();

    QWidget* body = buildBody();
    QScrollArea* scroll = FormUIHelper::buildRedesignFormWrapper(body, false, true, {0, 8, 0, 32});
    scroll->setObjectName(QStringLiteral("entryFormScroll"));
    auto* layout = new WebFormLayout(scroll, this);
    layout->setObjectName(QStringLiteral("entryFormLayout"));
    // The title is worked out here and once more for the app bar. Neither follows later changes of
    // the return flow.
    layout->setTitle(screenTitle());
    layout->setAppBar(buildAppBar());
    layout->setBottomBar(buildSubmitArea());
    layout->setBackgroundColor(AppColors::redesignBackground);
    layout->setOnBack([] { AppNavigation::requestBack(); });
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(layout);
    // A click outside a field takes the keyboard focus away.
    body->installEventFilter(this);
    // Typed input is not dropped by Esc, the arrow or the window's back without asking.
    UnsavedInputGuard::install(this);

    const QPointer<GenericEntryFormScreen> self(this);
    // The loads wait until the page has been shown. chooseLoad runs after the first frame and
    // startLoads a frame later, so the second works with what the first decided. The screen can be
    // closed between the two, hence a check in each step.
    platform::async::afterNextFrame(this, [self] {
        if (!self)
            return;
        self->chooseLoad();
        platform::async::afterNextFrame(self, [self] {
            if (self)
                self->startLoads();
        });
    });
}

// Qt deletes the child widgets in the base class destructor, after the members of this class are
// gone. Whatever ties children, timers or listeners to those members has to be undone here.
GenericEntryFormScreen::~GenericEntryFormScreen() {
    // After a bill import the controller forgets the bill and starts as a new purchase.
    if (!c_->isClosed() && c_->isPdfImport.get()) {
        // pdfExtractedData is reached through PurchaseEntryController, so the cast decides whether
        // there is a bill to forget. The form is reset in either case.
        if (auto* purchase = qobject_cast<PurchaseEntryController*>(c_.get()))
            purchase->pdfExtractedData.reset();
        c_->resetForm(true);
    }
    partySearchTimer_.cancel();
    numberingWatch_.clear();
    // The listeners made in buildSubmitArea capture this screen and write to buttonBusy_, so they
    // are dropped while that member still exists.
    subscriptions_.clear();
    // The button holds a pointer to buttonBusy_ and outlives it for a short while. Passing null
    // takes the pointer away before the member is destroyed.
    if (submitButton_)
        submitButton_->setIsLoading(nullptr);
}

NormalButton* GenericEntryFormScreen::submitButton() const {
    return submitButton_;
}

ShakeWidget* GenericEntryFormScreen::shakeKey() const {
    return shakeKey_;
}

QString GenericEntryFormScreen::screenTitle() const {
    return titleFor(c_->entryType, c_->isReturnFlow.get(), c_->returnType.get(), title_);
}

// Returns null for a section that this kind does not have, and also for one whose widget has been
// deleted, since the list holds QPointers.
QWidget* GenericEntryFormScreen::section(Section wanted) const {
    for (const auto& [kind, widget] : sections_) {
        if (kind == wanted)
            return widget;
    }
    return nullptr;
}

// Installed on the form body, so it sees presses that reach the body itself.
bool GenericEntryFormScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (QWidget* focused = QApplication::focusWidget()) {
            // Just text inputs lose the focus. A button or another focused widget keeps it, so
            // keyboard use is not disturbed.
            if (qobject_cast<QLineEdit*>(focused) || qobject_cast<QTextEdit*>(focused))
                focused->clearFocus();
        }
    }
    // The press is not consumed: the base class returns false and the event goes on to its target.
    return QWidget::eventFilter(watched, event);
}

QWidget* GenericEntryFormScreen::buildAppBar() {
    // The action menu of the voucher lives in a reactive slot; empty while there is none.
    const QPointer<GenericEntryFormScreen> self(this);
    auto* menuSlot = new platform::ui::RxRebuilder(
        [self]() -> QWidget* { return self ? self->buildActionMenu() : nullptr; });
    menuSlot->setObjectName(QStringLiteral("entryFormMenuSlot"));
    // The menu is a snapshot, so the slot watches the values that can change it. A party picked
    // later, for instance, brings its phone number into the export. If buildActionMenu comes to
    // read another changing value, that needs a watch here.
    menuSlot->watch(c_->withStock);
    menuSlot->watch(c_->paymentType);
    menuSlot->watch(c_->cashBankAccountName);
    menuSlot->watch(c_->isEditMode);
    menuSlot->watch(c_->selectedParty);
    AppBarOptions options;
    options.actions.append(menuSlot);
    // The arrow is the user's back, as Esc is: a voucher that holds typed input asks first.
    options.onBackPressed = [] { AppNavigation::requestBack(); };
    return customAppBar(screenTitle(), options);
}

QWidget* GenericEntryFormScreen::buildBody() {
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("entryFormBody"));
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);

    // The notice slot is always part of the column and is merely empty without a bill import, so
    // the notice can come and go without moving the sections to other positions in the layout.
    column_->addWidget(buildPdfNotice());
    column_->addSpacing(kSectionGap);
    const QList<Section> sections = sectionsFor(c_->entryType);
    for (int i = 0; i < sections.size(); ++i) {
        // The gap above the first section was added before the loop, so the loop adds one just
        // between two sections.
        if (i > 0)
            column_->addSpacing(kSectionGap);
        // The result is used without a null test, so each section builder has to return a widget.
        // One with nothing to show should return an empty widget or slot.
        QWidget* built = buildSection(sections.at(i));
        built->setObjectName(sectionName(sections.at(i)) + QStringLiteral("Section"));
        column_->addWidget(built);
        // Kept for section(), which finds a widget by its kind. The QPointer does not own it; the
        // layout's parent widget does.
        sections_.append({sections.at(i), QPointer<QWidget>(built)});
        sectionNames_.append(sectionName(sections.at(i)));
    }
    // Takes up the spare height, so that a short form stays at the top instead of being spread
    // over the page.
    column_->addStretch(1);
    return content;
}

QWidget* GenericEntryFormScreen::buildPdfNotice() {
    GenericEntryController* c = c_.get();
    // The notice reads no member of the screen, so it captures the controller alone.
    auto* notice = new platform::ui::RxRebuilder([c]() -> QWidget* {
        if (!c->isPdfImport.get())
            return nullptr;
        auto* box = new QFrame;
        box->setObjectName(QStringLiteral("pdfImportNotice"));
        // The selector names the box by its object name, so the two must stay equal. It also keeps
        // the background and the rounded corners off the label and the icon inside.
        box->setStyleSheet(themed(QStringLiteral(
            "QFrame#pdfImportNotice { background: @materialBlue50; border-radius: 8px; }")));
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(12, 10, 12, 10);
        row->setSpacing(8);
        row->addWidget(platform::ui::makeMaterialIcon(QStringLiteral("picture_as_pdf"), 18,
                                                      StandardShades::blue));
        auto* text = new QLabel(kPdfNotice);
        text->setObjectName(QStringLiteral("pdfImportNoticeText"));
        text->setWordWrap(true);
        row->addWidget(text, 1);
        // The outer widget gives the 12 pixel side margins, which lie outside the coloured box and
        // line it up with the cards.
        auto* wrap = new QWidget;
        auto* pad = new QVBoxLayout(wrap);
        pad->setContentsMargins(12, 0, 12, 0);
        pad->addWidget(box);
        return wrap;
    });
    notice->setObjectName(QStringLiteral("pdfImportNoticeSlot"));
    notice->watch(c_->isPdfImport);
    return notice;
}

// An empty, borderless container that stands in for a section with no builder of its own. The
// section passed in makes no difference, so the parameter has no name.
QWidget* GenericEntryFormScreen::sectionSlot(Section) {
    auto* slot = new QWidget;
    auto* column = new QVBoxLayout(slot);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return slot;
}

QWidget* GenericEntryFormScreen::buildSection(Section section) {
    switch (section) {
    case Section::SalesHeader:
        return buildSalesHeaderSection();
    case Section::NoteHeader:
        return buildCreditDebitNoteHeaderSection();
    case Section::PurchaseHeader:
        return buildPurchaseHeaderSection();
    case Section::GstExpenseHeader:
        return buildGstExpenseHeaderSection();
    case Section::ExpenseHeader:
        return buildExpenseHeaderSection();
    case Section::CashBankHeader:
        return buildCashBankHeaderSection();
    case Section::JournalHeader:
        return buildJournalHeaderSection();
    case Section::GenericInfo:
        return buildGenericInfoSection();
    case Section::CashBankDetails:
        return buildCashBankDetailsSection();
    case Section::ExpenseTotal:
        return buildExpenseTotalSection();
    case Section::Remark:
        return buildRemarkSection();
    case Section::JournalLines:
        return buildJournalLinesSection();
    case Section::JournalSummary:
        return buildJournalSummarySection();
    case Section::Items:
        return buildItemsCard();
    case Section::Bill:
        return buildBillCard();
    // With this default a new section without a case here shows as an empty slot, and the compiler
    // may give no warning about it. Add the case together with the name in sectionName.
    default:
        return sectionSlot(section);
    }
}

// The card is built anew when the stock flag changes, because showSpareParts is fixed when it is
// made. The new card gets the same selection controller as the one before.
QWidget* GenericEntryFormScreen::buildItemsCard() {
    GenericEntryController* c = c_.get();
    const QPointer<GenericEntryFormScreen> self(this);
    auto* card = new platform::ui::RxRebuilder([c, self]() -> QWidget* {
        ServicesPartsCardOptions options;
        options.controller = c->serviceSelectionController;
        options.formatAmount = [](double amount) { return formatAmount(amount); };
        // The button lives in the card and calls back into the screen, so the screen is tested
        // first.
        options.onAddItems = [self] {
            if (self)
                self->openItemPicker();
        };
        options.showComplaints = false;
        options.showServices = true;
        // Read inside the builder, so each rebuild sees the present flag. Turning stock off on a
        // debit note removes the parts block.
        options.showSpareParts = listsParts(c->entryType, c->withStock.get());
        auto* parts = new ServicesPartsCard(std::move(options));
        parts->setObjectName(QStringLiteral("entryItemsCard"));
        // In line with the section cards.
        auto* wrap = new QWidget;
        auto* pad = new QVBoxLayout(wrap);
        pad->setContentsMargins(12, 0, 12, 0);
        pad->addWidget(parts);
        return wrap;
    });
    card->watch(c_->withStock);
    return card;
}

// The tabs are worked out at the press, so the picker follows the stock flag as it is then. It
// works on the same selection controller as the items card, which is how the picked items get
// there.
void GenericEntryFormScreen::openItemPicker() {
    const PickerTabs tabs = pickerTabsFor(c_->entryType, c_->withStock.get());
    ServiceSheetOptions options;
    options.selectionFlow = SelectionFlow::account;
    options.showAmc = false;
    showServiceBottomSheet(this, c_->serviceSelectionController, false, tabs.spareParts,
                           tabs.services, options);
}

// The source shares ownership of the controller, so the card can read it for as long as it exists.
QWidget* GenericEntryFormScreen::buildBillCard() {
    auto* wrap = new QWidget;
    auto* column = new QVBoxLayout(wrap);
    column->setContentsMargins(12, 0, 12, 0);
    column->setSpacing(0);
    auto* bill = new BillAmountCard(
        std::make_shared<VoucherBillCardSource>(c_), std::nullopt, [](const QString&) {},
        [](double amount) { return formatAmount(amount); });
    bill->setObjectName(QStringLiteral("entryBillCard"));
    column->addWidget(bill);
    column->addSpacing(kSectionGap);
    return wrap;
}

QWidget* GenericEntryFormScreen::buildSubmitArea() {
    // The text depends on whether the screen was given an entry and is set once. The button is a
    // child of this screen, so capturing "this" in its callback is enough.
    submitButton_ = new NormalButton(entry_ ? kUpdateText : kSubmitText, [this] { submit(); });
    submitButton_->setObjectName(QStringLiteral("entrySubmitButton"));
    submitButton_->setAccessibleName(submitButton_->text());
    submitButton_->setFontSize(16);
    submitButton_->setFontWeight(500);
    submitButton_->setButtonHeight(54);
    submitButton_->setRadius(12);
    submitButton_->setBackgroundColor(ThemeColors::accent());
    submitButton_->setTextColor(AppColors::white);
    // The button keeps the address of buttonBusy_, a member of this screen. The destructor takes
    // it back before the member goes.
    submitButton_->setIsLoading(&buttonBusy_);
    // The shake widget wraps the button and is what goes into the layout below. runSubmit hands it
    // to the validation, so that a failed check can shake it.
    shakeKey_ = new ShakeWidget(submitButton_);
    shakeKey_->setObjectName(QStringLiteral("entrySubmitShake"));
    GenericEntryController* c = c_.get();
    // The button shows one flag while two things can make it busy: this screen's submit and the
    // controller's own loading. With submitting_ false and isLoading true the result is true, and
    // it falls back to false when both have ended.
    const auto busy = [this, c] { buttonBusy_.set(submitting_.get() || c->isLoading.get()); };
    // Called once by hand, as the listeners below react to later changes and the controller may
    // already be loading.
    busy();
    subscriptions_.push_back(submitting_.listen([busy](const bool&) { busy(); }));
    subscriptions_.push_back(c_->isLoading.listen([busy](const bool&) { busy(); }));
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("entrySubmitArea"));
    auto* row = new QVBoxLayout(bar);
    row->setContentsMargins(16, 16, 16, 16);
    row->addWidget(shakeKey_);
    return bar;
}

// ---- Submit -----------------------------------------------------------------------------------

void GenericEntryFormScreen::submit() {
    // One save at a time, from the press on: the busy mark goes up before the check.
    if (submitting_.get() || c_->isLoading.get())
        return;
    submitting_.set(true);
    platform::async::fireAndForget(runSubmit(), this);
}

// Runs in three steps: check, save, then refresh and leave. The submitting_ mark set by submit()
// must be cleared on each way out while the screen lives, or the button would stay busy and block
// further presses.
QCoro::Task<> GenericEntryFormScreen::runSubmit() {
    // The screen can be destroyed during either wait. After each one the guard is tested before a
    // member is touched.
    const platform::async::Guard alive(this);
    // Taking the focus away makes a line edit finish its editing, so that a handler which waits
    // for that has run before the check reads the values.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    // An own share of the controller. It stays alive through the save even if the screen, and c_
    // with it, is destroyed meanwhile.
    const std::shared_ptr<GenericEntryController> c = c_;
    std::function<bool()> check = [c] { return c->validateForm(); };
    auto checking = FormValidationUX::runValidation(this, shakeKey_, std::move(check));
    const bool valid = co_await std::move(checking);
    if (!alive)
        co_return;
    // A failed check ends here with the mark cleared, so the user can correct the fields and press
    // again.
    if (!valid || !isMounted()) {
        submitting_.set(false);
        co_return;
    }
    auto saving = c->saveEntry(entry_);
    const bool saved = co_await std::move(saving);
    if (!alive)
        co_return;
    // Cleared before the result is looked at, so that a failed save leaves the form open and ready
    // for another try.
    submitting_.set(false);
    if (!saved)
        co_return;
    // Tied to the controller and not to this screen, which is about to close. Nobody waits for it,
    // so the form closes without waiting for the list.
    platform::async::fireAndForget(c->fetchEntryList(true), c.get());
    // A caller that passes onSaved takes over what happens next, closing included. Otherwise the
    // page closes with true, which tells the opener that something was saved.
    if (onSaved_)
        onSaved_();
    else
        close(QVariant(true));
}

void GenericEntryFormScreen::close(const QVariant& result) {
    // This screen, whichever page is on top (a save's answer may come after another opened).
    AppNavigation::close(this, result);
}

// A thin front for runAccountForm. The arguments are moved on, so they are not to be used here
// after that line.
QCoro::Task<> GenericEntryFormScreen::openAccountCustomerForm(
    Action onSaved, std::optional<AccountCustomerData> customer, bool isExpenseAccount) {
    auto running = runAccountForm(std::move(onSaved), std::move(customer), isExpenseAccount);
    co_await std::move(running);
}

QCoro::Task<> GenericEntryFormScreen::runAccountForm(Action onSaved,
                                                     std::optional<AccountCustomerData> customer,
                                                     bool isExpenseAccount) {
    const platform::async::Guard alive(this);
    AccountCustomerFormArgs args;
    args.customer = std::move(customer);
    // The form is told the voucher's kind, while the cash and bank flag is off for each account
    // opened from here, even on a cash or bank voucher.
    args.entryType = c_->entryType;
    args.isCashBankEntry = false;
    args.isExpenseAccount = isExpenseAccount;
    // The page is made by this callback, so it captures its own copy of the arguments.
    auto opening = AppNavigation::to(
        [args](const platform::nav::RouteSettings&) { return new AccountCustomerForm(args); },
        QStringLiteral("AccountCustomerForm"));
    // Waits until the account form is closed. Just a result of true counts as saved: leaving with
    // the back arrow, which gives some other result, does not run onSaved. The guard comes first,
    // because onSaved may use this screen.
    const QVariant result = co_await std::move(opening);
    if (!alive || result != QVariant(true))
        co_return;
    if (onSaved)
        onSaved();
}

} // namespace corvane
