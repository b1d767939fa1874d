/*
 * Shows the advance block, the final block or nothing, and swaps them only when the block kind or
 * the field lock changes. The constructor listens to the controller values that can alter that
 * choice; each change runs refresh(), which compares the wanted state with the built one before it
 * builds anything. Inside a block, RxRebuilder parts redraw on their own watched values, so
 * picking an account redraws its dropdown and not the whole block. Edits go straight into the
 * shared controller, and amount edits also raise paymentAmountTrigger, which leads back to
 * refresh().
 */
#include "corvane/widget/screen/jobsheet/garage/generic/jobsheet_payment_section.h"

#include "corvane/utils/theme_colors.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/border_text_field_choice.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/custom_date_time_picker.h"
#include "corvane/widget/dropdown_popup.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/leading_amount_input_formatter.h"
#include "corvane/widget/payment/cash_bank_account_dropdown.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/ui/rx_rebuilder.h"

#include <QVBoxLayout>

namespace corvane {

namespace {

const QString kAdvanceHeader = QStringLiteral("Advance payment");
const QString kFinalHeader = QStringLiteral("Payment status");

// An empty label means no filter: "" becomes nullopt, so the dropdown is not narrowed to a kind
// whose name is empty. Other text passes through unchanged.
std::optional<QString> kindFilter(const QString& kind) {
    return kind.isEmpty() ? std::nullopt : std::optional<QString>(kind);
}

// The amounts live in text controllers, so listeners need another sign that one was edited. The
// number itself is not used here; adding one makes the stored value differ from the last, for
// example 4 becomes 5.
void raiseTrigger(GenericJobsheetController& c) {
    c.paymentAmountTrigger.set(c.paymentAmountTrigger.get() + 1);
}

// The typed text belongs to the controller behind `text`, not to the field, so a field built again
// later shows what was entered before. The change handler is left to the caller, since the fields
// react differently.
BorderTextField* amountField(const char* name, const QString& label, const QString& hint,
                             TextEditingController* text, bool disabled) {
    auto* field = new BorderTextField;
    field->setObjectName(QString::fromLatin1(name));
    field->setLabel(label);
    field->setHint(hint);
    field->setController(text);
    field->setReadOnly(disabled);
    // A number keyboard: the field keeps only the beginning of what is typed that reads as an
    // amount in rupees and paise, as the due payment's amount does.
    field->editor()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    field->setInputFormatters({std::make_shared<LeadingAmountInputFormatter>()});
    return field;
}

} // namespace

JobsheetPaymentSection::JobsheetPaymentSection(
    std::shared_ptr<GenericJobsheetController> controller, QWidget* parent)
    : QWidget(parent)
    , c_(std::move(controller)) {
    setObjectName(QStringLiteral("jobsheetPaymentSection"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    GenericJobsheetController* c = c_.get();
    // Accepts a value of whatever type the listened member carries and ignores it, because
    // refresh() reads the current state from the controller itself.
    const auto again = [this](const auto&) { refresh(); };
    watches_.push_back(c->serviceSelectionController->selectedServices.listen(again));
    watches_.push_back(c->serviceSelectionController->selectedVehicleProducts.listen(again));
    watches_.push_back(c->jobStatus.listen(again));
    watches_.push_back(c->shouldDisableFields.listen(again));
    watches_.push_back(c->paymentAmountTrigger.listen(again));
    watches_.push_back(c->jobListDetail.listen(again));
    watches_.push_back(c->advancePayments.listen(again));
    watches_.push_back(c->receivedPayments.listen(again));
    watches_.push_back(c->discountPayments.listen(again));
    watches_.push_back(c->finalTotalAmount.listen(again));
    // Builds the first block here, so the section does not have to wait for a value to change.
    refresh();
}

JobsheetPaymentSection::~JobsheetPaymentSection() {
    // Ends the listeners before any member goes, so no controller change can call refresh() on a
    // section that is being torn down.
    watches_.clear();
}

// Answers for the block last built by refresh(), from the same constants the blocks use for their
// visible headers.
QString JobsheetPaymentSection::headerText() const {
    switch (block_) {
    case PaymentBlock::Advance:
        return kAdvanceHeader;
    case PaymentBlock::Final:
        return kFinalHeader;
    // Leads to the empty string below. Without a default label, the compiler can warn when a new
    // block kind is not handled here.
    case PaymentBlock::None:
        break;
    }
    return {};
}

void JobsheetPaymentSection::refresh() {
    const PaymentBlock block = JobsheetMoneySections::paymentBlockOf(*c_);
    const bool disabled = c_->shouldDisableFields.get();
    // Typing 500 into the advance amount raises the trigger on each edit; while the block stays
    // Advance and the lock is the same, the call ends here and the field keeps its focus and
    // cursor.
    if (built_ && block == block_ && disabled == builtDisabled_)
        return;
    // Stored before the build, so a refresh() set off while the new block is being made compares
    // equal and returns instead of building a second one.
    built_ = true;
    block_ = block;
    builtDisabled_ = disabled;
    // This may run from inside a signal of a field in the old block: an amount edit raises the
    // trigger, which ends up here. Deleting at once would destroy the sender, so deletion waits
    // for the event loop, and the block is hidden and taken out of the layout meanwhile.
    if (content_) {
        content_->hide();
        layout()->removeWidget(content_);
        content_->deleteLater();
    }
    QWidget* next = nullptr;
    if (block == PaymentBlock::Advance)
        next = buildAdvance(disabled);
    else if (block == PaymentBlock::Final)
        next = buildFinal(disabled);
    // With None nothing is added. content_ then still points to the old block until the event loop
    // deletes it, when QPointer turns null; a refresh() before that merely schedules the same
    // widget again, which Qt accepts.
    if (next) {
        layout()->addWidget(next);
        content_ = next;
    }
}

// An empty choice takes the same path as "pending": it is stored, then the received values are
// emptied. Only "received" leaves them alone.
void JobsheetPaymentSection::choosePaymentStatus(GenericJobsheetController& c,
                                                 const QString& choice, bool disabled) {
    if (disabled)
        return;
    c.paymentReceiveOrPending.set(choice);
    c.paymentStatusError.set(false);
    if (choice == kReceived)
        return;
    // What is no longer shown is not saved: a received amount typed before switching.
    c.receivedPaymentController.clear();
    c.receivedDiscountController.clear();
    // Name, id and label go together; an id left behind would keep an account attached that no
    // field shows.
    c.receivedPaymentAccountName.set(std::nullopt);
    c.receivedPaymentAccountId.set(std::nullopt);
    c.receivedPaymentAccountLabel.set(QString());
    // Comes last, so a listener that reads the amounts on this signal finds them already cleared.
    raiseTrigger(c);
}

void JobsheetPaymentSection::askForAccountsWhenMissing(
    const std::shared_ptr<GenericCustomerController>& customers) {
    if (!customers || customers->isClosed())
        return;
    // Both lists must hold something for the request to be skipped. With three cash accounts and
    // no bank account, for example, the request is still sent.
    if (!customers->cashList.get().isEmpty() && !customers->bankList.get().isEmpty())
        return;
    PartyListRequest request;
    request.cashBank = true;
    platform::async::fireAndForget(customers->fetchRequiredPartyLists(request), customers.get());
}

void JobsheetPaymentSection::askWhenOpenedEmpty(
    CashBankAccountDropdown* dropdown, std::shared_ptr<GenericCustomerController> customers) {
    // The dropdown is the context object, so the connection ends with it and the bare pointer in
    // the lambda cannot outlive it. The customer controller is captured as a shared pointer and
    // stays alive as long as the connection.
    connect(dropdown->field()->choice(), &BorderTextFieldChoice::openChanged, dropdown,
            [dropdown, customers = std::move(customers)](bool open) {
                // The signal also reports closing, hence the test of `open`; a list that already
                // has accounts asks for nothing.
                if (open && dropdown->accounts().isEmpty())
                    askForAccountsWhenMissing(customers);
            });
}

QWidget* JobsheetPaymentSection::buildAdvance(bool disabled) {
    GenericJobsheetController* c = c_.get();
    // Each change of the watched name or label makes a new dropdown, so its state is read from the
    // controller on each build. The lock is captured by value, which is enough because refresh()
    // rebuilds the whole block when it changes.
    auto* account = new platform::ui::RxRebuilder([c, disabled]() -> QWidget* {
        auto* dropdown = new CashBankAccountDropdown(c->genericCustomerController);
        dropdown->setObjectName(QStringLiteral("advanceAccountDropdown"));
        askWhenOpenedEmpty(dropdown, c->genericCustomerController);
        dropdown->setAccountType(kindFilter(c->advancePaymentAccountLabel.get()));
        dropdown->setSelectedAccount(c->advancePaymentAccountName.get());
        dropdown->setIsError(false);
        dropdown->setIsDisabled(disabled);
        dropdown->setOnChanged([c, disabled](const QString& name) {
            if (disabled)
                return;
            c->advancePaymentAccountName.set(name);
            // The id is looked up by display name, so it follows the name that was just stored: a
            // name that is not in the list stores no id, and of two accounts with the same name
            // the first one wins.
            c->advancePaymentAccountId.set(JobsheetMoneySections::accountIdByName(
                c->genericCustomerController->cashBankList.get(), name));
        });
        return dropdown;
    });
    account->watch(c->advancePaymentAccountName);
    account->watch(c->advancePaymentAccountLabel);

    // Kept outside a rebuilder, so no watched value replaces the field while an amount is being
    // typed.
    BorderTextField* amount =
        amountField("advanceAmountField", QStringLiteral("Amount"),
                    QStringLiteral("Enter Payment Amount"), &c->advancePaymentController, disabled);
    amount->setOnChanged([c, disabled](const QString&) {
        if (!disabled)
            raiseTrigger(*c);
    });

    auto* when = new platform::ui::RxRebuilder([c, disabled]() -> QWidget* {
        auto* picker = new CustomDateTimePicker;
        picker->setObjectName(QStringLiteral("advanceDateTimeField"));
        picker->setLabel(QStringLiteral("Date & Time"));
        picker->setHint(QStringLiteral("DD-MM-YYYY, HH:MM AM/PM"));
        picker->setIncludeTime(true);
        picker->setSelectedDate(c->followUpDateTime.get());
        picker->setFieldDisabled(disabled);
        picker->setOnDateSelected([c, disabled](std::optional<QDateTime> picked) {
            // A pick without a date is ignored, so the earlier date and time stay in place.
            if (!disabled && picked)
                c->setFollowUpDateTime(*picked);
        });
        return picker;
    });
    when->watch(c->followUpDateTime);

    // Made without a parent; addWidget() in refresh() hands it to the section, which then owns it.
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("advancePaymentBlock"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(FormUIHelper::buildRedesignSectionHeader(kAdvanceHeader));
    column->addWidget(FormUIHelper::buildRedesignCard(
        {FormUIHelper::buildRedesignRow({account, amount}, {3, 2}), when}));
    return box;
}

QWidget* JobsheetPaymentSection::buildFinal(bool disabled) {
    GenericJobsheetController* c = c_.get();
    auto* palette = new platform::ui::RxRebuilder([c, disabled]() -> QWidget* {
        const QList<QString> items = {QStringLiteral("Received"), QStringLiteral("Pending")};
        // Lower-casing lets "Received" and "received" both mark the first item. A value that is
        // neither status, such as an empty one, leaves both items unmarked.
        const QString stored = c->paymentReceiveOrPending.get().toLower();
        std::optional<QString> chosen;
        if (stored == kReceived)
            chosen = items.at(0);
        else if (stored == kPending)
            chosen = items.at(1);
        SelectionPaletteOptions options;
        options.isError = c->paymentStatusError.get();
        if (options.isError)
            options.errorText = QString(kStatusErrorText);
        options.itemColors = ItemColors{{QStringLiteral("RECEIVED"), QColor(Shades::greenTone25)},
                                        {QStringLiteral("PENDING"), QColor(Shades::redTone41)}};
        QWidget* built = FormUIHelper::buildRedesignSelectionPalette<QString>(
            [](const QString& item) { return item; }, items, QString(),
            [c, disabled](std::optional<QString> picked) {
                // Statuses are stored in lower case, so "Pending" arrives as "pending". A cleared
                // pick becomes an empty string, which resets the status.
                choosePaymentStatus(*c, picked ? picked->toLower() : QString(), disabled);
            },
            chosen, options);
        built->setObjectName(QStringLiteral("paymentStatusPalette"));
        return built;
    });
    palette->watch(c->paymentReceiveOrPending);
    palette->watch(c->paymentStatusError);

    // A null result means there is nothing to show below the palette. Choosing "Received" runs
    // this again and builds the fields from the controller's current values.
    auto* details = new platform::ui::RxRebuilder([this, c, disabled]() -> QWidget* {
        if (c->paymentReceiveOrPending.get() != kReceived)
            return nullptr;
        return buildReceivedDetails(disabled);
    });
    details->setObjectName(QStringLiteral("receivedDetails"));
    // Only the status is watched, so edits to the amount, discount or account do not rebuild all
    // the details at once.
    details->watch(c->paymentReceiveOrPending);

    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("finalPaymentBlock"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(FormUIHelper::buildRedesignSectionHeader(kFinalHeader));
    column->addWidget(FormUIHelper::buildRedesignCard({palette, details}));
    return box;
}

QWidget* JobsheetPaymentSection::buildReceivedDetails(bool disabled) {
    GenericJobsheetController* c = c_.get();
    auto* account = new platform::ui::RxRebuilder([c, disabled]() -> QWidget* {
        auto* dropdown = new CashBankAccountDropdown(c->genericCustomerController);
        dropdown->setObjectName(QStringLiteral("receivedAccountDropdown"));
        askWhenOpenedEmpty(dropdown, c->genericCustomerController);
        dropdown->setAccountType(kindFilter(c->receivedPaymentAccountLabel.get()));
        dropdown->setSelectedAccount(c->receivedPaymentAccountName.get());
        dropdown->setIsError(c->receivedPaymentAccountError.get());
        dropdown->setIsDisabled(disabled);
        dropdown->setOnChanged([c, disabled](const QString& name) {
            if (disabled)
                return;
            c->receivedPaymentAccountName.set(name);
            // Picking an account answers the missing-account error; as the flag is watched below,
            // the dropdown is redrawn without its mark.
            c->receivedPaymentAccountError.set(false);
            c->receivedPaymentAccountId.set(JobsheetMoneySections::accountIdByName(
                c->genericCustomerController->cashBankList.get(), name));
        });
        return dropdown;
    });
    account->watch(c->receivedPaymentAccountName);
    account->watch(c->receivedPaymentAccountLabel);
    account->watch(c->receivedPaymentAccountError);

    // Unlike the advance amount, this field can be marked as wrong, so it sits in a rebuilder that
    // follows the error flag. That flag is the only value watched, so edits made while it stays
    // false leave the field in place.
    auto* amount = new platform::ui::RxRebuilder([c, disabled]() -> QWidget* {
        BorderTextField* field = amountField("receivedAmountField", QStringLiteral("Amount"),
                                             QStringLiteral("Enter Payment Amount"),
                                             &c->receivedPaymentController, disabled);
        field->setHasError(c->receivedPaymentAmountError.get());
        field->setOnChanged([c, disabled](const QString&) {
            if (disabled)
                return;
            c->receivedPaymentAmountError.set(false);
            raiseTrigger(*c);
        });
        return field;
    });
    amount->watch(c->receivedPaymentAmountError);

    // The discount has no error flag to follow and therefore needs no rebuilder, but it still
    // raises the trigger like the amount.
    BorderTextField* discount =
        amountField("receivedDiscountField", QStringLiteral("Discount"),
                    QStringLiteral("Enter Discount"), &c->receivedDiscountController, disabled);
    discount->setOnChanged([c, disabled](const QString&) {
        if (!disabled)
            raiseTrigger(*c);
    });

    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(FormUIHelper::buildRedesignRow({account, amount}, {3, 2}));
    column->addWidget(discount);
    return box;
}

} // namespace corvane
