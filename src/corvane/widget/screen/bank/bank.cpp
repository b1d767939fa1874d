/*
 * Lists the saved bank accounts with their UPI ids and saves which account is selected and which
 * id is primary. The state lives in the shared GenericCustomerController; buildRows turns it into
 * widgets, and rows_ calls it again when a watched value changes. Both saves show the new choice
 * first, send it, and put the old one back when it is refused, with saving_ letting one run at a
 * time. The coroutines hold the controller by shared pointer and check a QPointer after a wait
 * before they touch the page again.
 */
#include "corvane/widget/screen/bank/bank.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/keyboard_dismiss_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/bank/bank_detail_form_state.h"
#include "corvane/widget/cards/customer/controller/customer_selection_controller.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_radio_button.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/normal_text_button.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/next_turn.h"
#include "platform/state/registry.h"
#include "platform/ui/rx_rebuilder.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <boost/json.hpp>

namespace corvane {

namespace {

// This text is treated as no name at all by shownName, so it never becomes a row's label.
const QString kUnnamed = QStringLiteral("Unnamed Customer");
const QString kDot = QStringLiteral(" · ");

std::shared_ptr<GenericCustomerController> partyController() {
    return platform::state::Registry::instance().put<GenericCustomerController>(
        [] { return std::make_shared<GenericCustomerController>(); });
}

// A missing name, an empty one and the "Unnamed Customer" text all come back empty, so callers
// need one test before trying the next source.
QString shownName(const std::optional<QString>& name) {
    const QString text = name.value_or(QString());
    return text.isEmpty() || text == kUnnamed ? QString() : text;
}

// The style is used as given, so a caller whose sheet contains an @ colour has to pass it through
// themed first.
QLabel* label(const QString& text, const QString& objectName, const QString& style,
              QWidget* parent = nullptr) {
    auto* shown = new QLabel(text, parent);
    shown->setObjectName(objectName);
    shown->setStyleSheet(style);
    shown->setWordWrap(true);
    return shown;
}

// A party record as the QVariantMap the account form reads back into an account record.
QVariantMap recordArgument(const CustomerListData& record) {
    // Boost.JSON and Qt share no value type, so the record crosses over as UTF-8 JSON text. Text
    // that is not a JSON object would end as an empty map.
    const std::string text = boost::json::serialize(record.toJson());
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).toVariant().toMap();
}

} // namespace

Bank::Bank(QWidget* parent)
    : ControllerPage(partyController(), parent) {
    setObjectName(QStringLiteral("bankPage"));
    QPalette page = palette();
    page.setColor(QPalette::Window, AppColors::background);
    setPalette(page);
    setAutoFillBackground(true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(customAppBar(QStringLiteral("Bank Details")));

    auto* content = new QWidget();
    auto* body = new QVBoxLayout(content);
    body->setContentsMargins(16, 16, 16, 24);
    body->setSpacing(8);
    body->addWidget(label(QStringLiteral("Payment Information"), QStringLiteral("paymentHeading"),
                          QStringLiteral("font-size: 18px; font-weight: 700;")));
    body->addWidget(label(QStringLiteral("Enter your UPI ID, or fill in your bank account details "
                                         "to receive payments."),
                          QStringLiteral("paymentLine"),
                          themed(QStringLiteral("color: @gray500;"))));
    body->addWidget(FormUIHelper::buildRedesignSectionHeader(QStringLiteral("BANK & UPI DETAILS")));

    GenericCustomerController* c = controller();
    // The builder runs again for each redraw and returns a new widget tree, so nothing outside may
    // keep a pointer to a widget inside rows_.
    rows_ = new platform::ui::RxRebuilder([this] { return buildRows(); });
    rows_->setObjectName(QStringLiteral("bankRows"));
    // Redrawn whenever the rows, the selection or the loading state change (the load's end
    // included).
    rows_->watch(c->customerSelectionController->bankDetailsLoading);
    rows_->watch(c->bankForms);
    rows_->watch(c->selectedBankIndex);
    body->addWidget(rows_);
    // Takes the spare height, so a short list stays at the top of the page.
    body->addStretch(1);

    auto* scroll = new QScrollArea();
    scroll->setObjectName(QStringLiteral("bankScroll"));
    // Lets the content follow the width of the viewport, so the wrapped labels break their lines
    // instead of needing sideways scrolling.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    column->addWidget(scroll, 1);

    // Started last, when rows_ and its watches exist to show what the load brings.
    platform::async::fireAndForget(start(), this);
}

Bank::~Bank() = default;

QCoro::Task<> Bank::start() {
    const QPointer<Bank> self(this);
    // Lets a frame pass before the load begins. The page can be closed in that time, hence the
    // check that follows.
    co_await platform::async::afterNextFrame();
    if (!self)
        co_return;
    const std::shared_ptr<GenericCustomerController> c = sharedController();
    // The load is started with the controller as its context, not the page, and is not awaited, so
    // the timer below runs alongside it.
    platform::async::fireAndForget(c->fetchGetBankDetails({.force = true}), c.get());
    // If the load is still running when the delay is over, this validation is skipped, because the
    // forms may not be filled yet.
    platform::async::Clock::instance().callAfter(initialValidationDelayMs, this, [this] {
        if (!controller()->customerSelectionController->bankDetailsLoading.get())
            controller()->triggerInitialValidation();
    });
}

void Bank::mousePressEvent(QMouseEvent* event) {
    KeyboardDismissHelper::dismiss(this);
    QWidget::mousePressEvent(event);
}

// --- Texts ------------------------------------------------------------------------------------

QString Bank::rowLabel(const BankDetailFormState& row, int index) {
    // The sources are tried in order: company name, user name, bank name, then a number. With the
    // company "Unnamed Customer", no user name, a blank bank field and index 1, the label is "Bank
    // Account 2".
    if (row.customerRawData) {
        const QString company = shownName(row.customerRawData->companyName);
        if (!company.isEmpty())
            return company;
        const QString user = shownName(row.customerRawData->username);
        if (!user.isEmpty())
            return user;
    }
    // Trimmed so that a bank name of blanks falls through to the numbered label.
    const QString bank = row.bankNameController.text().trimmed();
    if (!bank.isEmpty())
        return bank;
    return QStringLiteral("Bank Account ") + QString::number(index + 1);
}

QString Bank::cardTitle(const BankDetailFormState& row) {
    const QString bank = row.bankNameController.text();
    return bank.isEmpty() ? QStringLiteral("No Bank") : bank;
}

QString Bank::cardSubtitle(const BankDetailFormState& row) {
    // Group and type share one slot with one fallback, so the line has three fallbacks for four
    // values. With the group "Retail", no type, an empty account number and no IFSC it reads
    // "Retail · No A/C No · No IFSC".
    QStringList groupAndType;
    if (row.customerRawData) {
        const QString group = row.customerRawData->groupName.value_or(QString());
        const QString type = row.customerRawData->registrationTypeName.value_or(QString());
        if (!group.isEmpty())
            groupAndType.append(group);
        if (!type.isEmpty())
            groupAndType.append(type);
    }
    const QString account = row.accountNumberController.text();
    const QString ifsc = row.ifscController.text();
    return QStringList{groupAndType.isEmpty() ? QStringLiteral("No Group/Reg Type")
                                              : groupAndType.join(kDot),
                       account.isEmpty() ? QStringLiteral("No A/C No") : account,
                       ifsc.isEmpty() ? QStringLiteral("No IFSC") : ifsc}
        .join(kDot);
}

// --- Rows -------------------------------------------------------------------------------------

QWidget* Bank::buildRows() {
    GenericCustomerController* c = controller();
    const auto rows = c->bankForms.get();
    auto* area = new QWidget();
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    // The spinner stands in only while there is nothing to show; during a reload the rows already
    // loaded stay visible.
    if (c->customerSelectionController->bankDetailsLoading.get() && rows.isEmpty()) {
        auto* spinner = new ScrollToLoadSpinner(false, 0, 32, ThemeColors::accent(), 3.0);
        spinner->setObjectName(QStringLiteral("bankLoading"));
        column->addWidget(spinner, 0, Qt::AlignHCenter);
        return area;
    }
    for (int i = 0; i < rows.size(); ++i)
        column->addWidget(buildBankCard(i, rows.at(i)));
    return area;
}

QWidget* Bank::buildBankCard(int index, const std::shared_ptr<BankDetailFormState>& row) {
    GenericCustomerController* c = controller();
    // Read afresh on each build. A change of selectedBankIndex redraws the rows, so the radio and
    // the label colour follow it without being updated in place.
    const bool selected = index == c->selectedBankIndex.get();
    auto* block = new QWidget();
    block->setObjectName(QStringLiteral("bankRow%1").arg(index));
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    auto* header = new QHBoxLayout();
    header->setSpacing(4);
    // The radio carries its own index and the selected one. It ignores the value handed to the
    // callback and uses the captured index, as the label next to it does, so both go through
    // selectRow.
    auto* radio = new CustomRadioButton(QString(), index, c->selectedBankIndex.get(),
                                        [this, index](const QVariant&) { selectRow(index); });
    radio->setObjectName(QStringLiteral("bankRadio"));
    header->addWidget(radio);
    auto* name = new NormalTextButton(rowLabel(*row, index), [this, index] { selectRow(index); });
    name->setObjectName(QStringLiteral("bankLabel"));
    name->setLabelStyle(selected ? ThemeColors::accent() : AppColors::grey600, 700, 15);
    header->addWidget(name);
    header->addStretch(1);
    if (row->customerRawData) {
        // The handler gets its own copy of the record, so it does not depend on the row still
        // holding the same one when Edit is pressed. A row without a record has no Edit button.
        const CustomerListData record = *row->customerRawData;
        auto* edit = NormalTextButton::icon(
            NormalTextButton::Icon{QStringLiteral("edit"), 16, ThemeColors::accent()},
            QStringLiteral("Edit"),
            [this, record] { platform::async::fireAndForget(openAccountForm(record), this); });
        edit->setObjectName(QStringLiteral("bankEdit"));
        header->addWidget(edit);
    }
    column->addLayout(header);

    // The record card: title, then group / account number / IFSC on one line.
    auto* card = new QFrame();
    card->setObjectName(QStringLiteral("bankCard"));
    card->setStyleSheet(
        AppTheme::cardSheet(QStringLiteral("QFrame#bankCard"), CardLook().withRadius(14)));
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(14, 12, 14, 12);
    cardColumn->setSpacing(4);
    cardColumn->addWidget(label(cardTitle(*row), QStringLiteral("bankCardTitle"),
                                QStringLiteral("font-size: 15px; font-weight: 700;")));
    cardColumn->addWidget(label(cardSubtitle(*row), QStringLiteral("bankCardSubtitle"),
                                themed(QStringLiteral("color: @gray500;"))));
    // A null footer means the row has no UPI id to show, and the card then ends with the subtitle.
    if (QWidget* footer = buildInteractiveFooter(row))
        cardColumn->addWidget(footer);
    column->addWidget(card);

    // Only the last row carries the add button: with three rows that is index 2. The button sits
    // below the card and opens the form without a record.
    if (index == c->bankForms.get().size() - 1) {
        QWidget* add = FormUIHelper::buildRedesignAddButton(
            [this] { platform::async::fireAndForget(openAccountForm(std::nullopt), this); },
            QStringLiteral("Add Another Bank Account"));
        add->setObjectName(QStringLiteral("addBankAccount"));
        column->addWidget(add);
    }
    return block;
}

QWidget* Bank::buildInteractiveFooter(const std::shared_ptr<BankDetailFormState>& row) {
    const auto upis = row->upiDetails.get();
    // Holds positions in upiDetails, not positions on screen, because setRowPrimary needs the
    // former. With a blank first id and two filled ones it is {1, 2}, and the first visible line
    // passes 1.
    QList<int> shown;
    for (int i = 0; i < upis.size(); ++i)
        if (!upis.at(i)->upiController.text().trimmed().isEmpty())
            shown.append(i);
    if (shown.isEmpty())
        return nullptr;
    auto* footer = new QWidget();
    footer->setObjectName(QStringLiteral("upiFooter"));
    auto* column = new QVBoxLayout(footer);
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(4);
    column->addWidget(label(QStringLiteral("UPI IDs"), QStringLiteral("upiCaption"),
                            themed(QStringLiteral("color: @grey500; font-size: 12px;"))));
    for (const int i : shown) {
        // This reference points into the local copy of the list and ends with the function, so the
        // handler captures the row and the position instead.
        const std::shared_ptr<UpiDetailState>& upi = upis.at(i);
        auto* line = new QWidget();
        line->setObjectName(QStringLiteral("upiLine%1").arg(i));
        auto* cells = new QHBoxLayout(line);
        cells->setContentsMargins(0, 0, 0, 0);
        cells->addWidget(label(upi->upiController.text(), QStringLiteral("upiText"), QString()), 1);
        // The radio's own value is true and it is compared with the isPrimary flag, so it shows as
        // chosen exactly when the flag is set.
        auto* primary =
            new CustomRadioButton(QStringLiteral("Primary"), true, upi->isPrimary.get(),
                                  [this, row, i](const QVariant&) { setRowPrimary(row, i); });
        primary->setObjectName(QStringLiteral("upiPrimary"));
        cells->addWidget(primary);
        column->addWidget(line);
    }
    return footer;
}

// --- Saves ------------------------------------------------------------------------------------

void Bank::selectRow(int index) {
    GenericCustomerController* c = controller();
    // A press during a running save is dropped, not queued, and pressing the selected row sends
    // nothing.
    if (saving_ || index == c->selectedBankIndex.get())
        return;
    // Raised here and not in the coroutine, so that a second press is refused from this moment on.
    saving_ = true;
    // Must be read before the new index is set, since it is what saveSelection restores after a
    // refusal. Going from row 0 to row 2 passes index 2 and previous 0.
    const int previous = c->selectedBankIndex.get();
    c->selectedBankIndex.set(index);
    platform::async::fireAndForget(saveSelection(index, previous), this);
}

QCoro::Task<> Bank::saveSelection(int index, int previous) {
    const QPointer<Bank> self(this);
    // Keeps the controller alive across the wait even if the page is closed meanwhile.
    const std::shared_ptr<GenericCustomerController> c = sharedController();
    auto saving = c->updateSelectedBankDetails(index);
    const bool saved = co_await std::move(saving);
    // When the page has been destroyed, saving_ is gone with it, so nothing below may run.
    if (!self)
        co_return;
    saving_ = false;
    // A refused save leaves the previous account selected.
    if (!saved)
        c->selectedBankIndex.set(previous);
}

void Bank::setRowPrimary(const std::shared_ptr<BankDetailFormState>& row, int upiIndex) {
    const auto upis = row->upiDetails.get();
    // The range check comes before upis.at, and an id that is already primary is left alone, so
    // pressing it again sends no request.
    if (saving_ || upiIndex < 0 || upiIndex >= upis.size() || upis.at(upiIndex)->isPrimary.get())
        return;
    // Remembers the flags in list order before clearing them, so that exactly one is set
    // afterwards. Flags of true, false, false with a press on position 2 become false, false,
    // true, and the saved list can bring the first state back.
    QList<bool> previousFlags;
    for (const std::shared_ptr<UpiDetailState>& upi : upis) {
        previousFlags.append(upi->isPrimary.get());
        upi->isPrimary.set(false);
    }
    upis.at(upiIndex)->isPrimary.set(true);
    // The isPrimary flags are not among the values rows_ watches, so the change shows only after
    // an explicit rebuild.
    rows_->rebuild();
    // A row without a record keeps the new choice in its form state only; no save is sent and
    // saving_ stays down.
    if (!row->customerRawData)
        return;
    saving_ = true;
    platform::async::fireAndForget(updateBankDetailsDirectly(row, previousFlags), this);
}

QCoro::Task<> Bank::updateBankDetailsDirectly(std::shared_ptr<BankDetailFormState> row,
                                              QList<bool> previousFlags) {
    const QPointer<Bank> self(this);
    const std::shared_ptr<GenericCustomerController> c = sharedController();
    // The row is found by its shared pointer, not by a remembered position, so the right account
    // is saved even if the list was reordered. If the list no longer holds this object the result
    // is -1, nothing is sent and saving_ is lowered so that later presses work.
    const int index = int(c->bankForms.get().indexOf(row));
    if (index < 0) {
        saving_ = false;
        co_return;
    }
    // The row being saved is made the selected one for the length of the request, and the user's
    // selection returns afterwards. With row 0 selected and an id changed in row 2, the index goes
    // from 0 to 2 and back to 0.
    const int remembered = c->selectedBankIndex.get();
    c->selectedBankIndex.set(index);
    // Only this save passes goBack as false; the save in saveSelection runs with the default
    // options.
    auto saving = c->updateSelectedBankDetails(index, {.goBack = false});
    const bool saved = co_await std::move(saving);
    if (!self)
        co_return;
    // Restored before the result is looked at, so an accepted and a refused save both end with the
    // user's own selection.
    c->selectedBankIndex.set(remembered);
    saving_ = false;
    if (saved)
        co_return;
    // Refused: the primary id shown before the click comes back.
    const auto upis = row->upiDetails.get();
    // The ids are read anew after the wait and may differ in number from the saved flags, so the
    // loop stops at the shorter list.
    for (int i = 0; i < upis.size() && i < previousFlags.size(); ++i)
        upis.at(i)->isPrimary.set(previousFlags.at(i));
    rows_->rebuild();
}

// --- The account form -------------------------------------------------------------------------

QCoro::Task<> Bank::openAccountForm(std::optional<CustomerListData> record) {
    // Serves both Edit and the add button: with a record the form receives it as "customer", and
    // with nullopt that key is left out.
    const QPointer<Bank> self(this);
    const std::shared_ptr<GenericCustomerController> c = partyController();
    // Set before navigating, so the shared controller already holds this party type when the form
    // opens.
    c->partyType.set(QStringLiteral("bank_list"));
    QVariantMap arguments{{QStringLiteral("isCashBankEntry"), true}};
    if (record)
        arguments.insert(QStringLiteral("customer"), recordArgument(*record));
    auto opening = AppNavigation::toNamed(QStringLiteral("/accountEdit"), arguments);
    co_await std::move(opening);
    if (!self)
        co_return;
    // The list is reloaded whatever the form did, since its result is not examined. No page member
    // is used after this wait, so no further check is needed; the watched values redraw the rows.
    auto reloading = c->refreshData();
    co_await std::move(reloading);
}

} // namespace corvane
