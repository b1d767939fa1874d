/*
 * Builds and runs the page that adds or edits an account: contact card, group, registration or tax
 * type, opening balance, credit terms, TDS and bank details. Field values live in the
 * GenericCustomerController; the widgets bind to its text controllers and Rx values, and sections
 * rebuild or hide when those change. After the first frame the controller is reset and filled with
 * the account to edit, and one frame later the lists start loading. Saving validates, builds the
 * body from the controller and sends it, one save at a time. The page's coroutines check after a
 * wait that the page still exists.
 */
#include "corvane/widget/screen/account/ui/account_customer_form.h"

#include "corvane/core/app_logger.h"
#include "corvane/models/entity/customer_list_data.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/web/web_form_layout.h"
#include "corvane/widget/bank/bank_detail_form_state.h"
#include "corvane/widget/bank/common_bank_details_form.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/cards/customer/controller/customer_selection_controller.h"
#include "corvane/widget/cards/customer/customer_selection_card.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/country_initializer.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_days_picker.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/dropdown_item.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/modern_suggestion_field.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/account/controllers/account_group_controller.h"
#include "corvane/widget/screen/account/ui/account_group_screens.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "corvane/widget/suggestion_overlay.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/async/next_turn.h"
#include "platform/json/text_forms.h"
#include "platform/nav/navigator.h"
#include "platform/number/money.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/overlay_host.h"
#include "platform/ui/rx_rebuilder.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <boost/json.hpp>

namespace corvane {

namespace {

using platform::number::Money;
using platform::state::Registry;

// The sides as acEntryType holds them. The two balance rules below tie them to the sign of the
// amount: negative is Dr, positive is Cr, and zero belongs to neither.
const QString kDebit = QStringLiteral("Dr");
const QString kCredit = QStringLiteral("Cr");

// The accessible text serves both as tooltip and as the name for screen readers, since the button
// shows an icon and no label.
QToolButton* iconButton(const QString& icon, const QString& name, const QString& accessible,
                        const QColor& color, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(QIcon(platform::ui::materialIconPixmap(icon, 18, color)));
    button->setAutoRaise(true);
    button->setFixedSize(24, 24);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(accessible);
    button->setAccessibleName(accessible);
    return button;
}

QFrame* thinDivider(QWidget* parent = nullptr) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(AppTheme::dividerSheet());
    return line;
}

// Whether the group is one the business may change (its is_editable reads as yes).
bool isEditableGroup(const AccountMasterData& group) {
    return AccountGroupListScreen::isEditable(group);
}

} // namespace

// ---- Rules -------------------------------------------------------------------------------------

std::optional<AccountCustomerData>
AccountCustomerForm::accountFromArgument(const QVariant& argument) {
    // Accepts a JSON object, a JSON value that holds an object, or a variant that converts to a
    // map. An absent argument, a JSON value of another kind such as an array, and a record on
    // which fromJson throws a standard exception give nullopt, so the caller has one failure case
    // to handle.
    if (!argument.isValid() || argument.isNull())
        return std::nullopt;
    try {
        if (argument.metaType() == QMetaType::fromType<platform::json::JsonObject>())
            return AccountCustomerData::fromJson(argument.value<platform::json::JsonObject>());
        if (argument.metaType() == QMetaType::fromType<platform::json::Json>()) {
            const auto value = argument.value<platform::json::Json>();
            if (value.is_object())
                return AccountCustomerData::fromJson(value.get_object());
            return std::nullopt;
        }
        if (argument.canConvert<QVariantMap>()) {
            // A map takes a detour through compact JSON text so that the same fromJson can read it
            // as reads the other two forms. The parser reports a syntax error through the error
            // code instead of throwing.
            const QByteArray text =
                QJsonDocument::fromVariant(argument.toMap()).toJson(QJsonDocument::Compact);
            boost::system::error_code error;
            const boost::json::value parsed = boost::json::parse(
                std::string_view(text.constData(), std::size_t(text.size())), error);
            if (error || !parsed.is_object())
                return std::nullopt;
            return AccountCustomerData::fromJson(parsed.get_object());
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return std::nullopt;
}

// Tells which side a typed amount implies: -250 gives Dr, 250 gives Cr. Empty text and zero give
// nullopt, which onOpeningBalanceChanged takes as no change, so deleting the amount or typing 0
// keeps the side chosen before.
std::optional<QString> AccountCustomerForm::sideForTypedBalance(const QString& text) {
    if (text.isEmpty())
        return std::nullopt;
    const Money amount = Money::fromTextOrZero(text);
    if (amount.isNegative())
        return kDebit;
    if (amount.isPositive())
        return kCredit;
    return std::nullopt;
}

// The reverse of sideForTypedBalance: makes the sign of the text fit the side chosen. 500 with Dr
// gains a minus sign; -500 with Cr is -50000 paise, which is negated to 50000 and written as a
// positive amount. Text whose sign already fits comes back exactly as typed, and so does zero.
QString AccountCustomerForm::balanceTextForSide(const QString& text, const QString& side) {
    // A lone minus is the start of a negative amount and not yet a number, so it is handed back as
    // typed rather than parsed.
    if (text.isEmpty() || text == QLatin1String("-"))
        return text;
    const Money amount = Money::fromTextOrZero(text);
    if (side == kDebit && amount.isPositive())
        return QLatin1Char('-') + amount.toTextWithPointZero();
    if (side == kCredit && amount.isNegative())
        return Money::fromPaise(-amount.paise()).toTextWithPointZero();
    return text;
}

// ---- Page --------------------------------------------------------------------------------------

AccountCustomerForm::AccountCustomerForm(AccountCustomerFormArgs args, QWidget* parent)
    : QWidget(parent)
    , args_(std::move(args))
    , c_(Registry::instance().put<GenericCustomerController>(
          [] { return std::make_shared<GenericCustomerController>(); }))
    , groups_(Registry::instance().put<AccountGroupController>(
          [] { return std::make_shared<AccountGroupController>(); })) {
    setObjectName(QStringLiteral("accountCustomerForm"));
    const QString title =
        isEditing() ? QStringLiteral("Edit Account") : QStringLiteral("Add Account");

    QWidget* body = buildBody();
    QScrollArea* scroll = FormUIHelper::buildRedesignFormWrapper(body);
    scroll->setObjectName(QStringLiteral("accountFormScroll"));
    auto* layout = new WebFormLayout(scroll, this);
    layout->setTitle(title);
    layout->setAppBar(customAppBar(title));
    layout->setBottomBar(buildUnifiedButton());
    layout->setOnBack([] { AppNavigation::back(); });
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(layout);

    // A click outside a field takes the keyboard focus away.
    body->installEventFilter(this);

    const QPointer<AccountCustomerForm> self(this);
    // The page gets its first frame before the controller is reset and filled, and the loads wait
    // for one more frame. The order matters: startLoads looks at mobileCountry, which must already
    // be in the state that openFirstFrame leaves. self is checked in both steps because the page
    // may close between frames.
    platform::async::afterNextFrame(this, [self] {
        if (!self)
            return;
        self->openFirstFrame();
        platform::async::afterNextFrame(self, [self] {
            if (self)
                self->startLoads();
        });
    });
}

// The listeners go first: those for the busy state capture a bare this, and the controller can
// outlive the page. The button is then unhooked from buttonBusy_, because that member is destroyed
// before QWidget deletes the child widgets, and the button would be left holding a pointer to it.
AccountCustomerForm::~AccountCustomerForm() {
    subscriptions_.clear();
    if (saveButton_)
        saveButton_->setIsLoading(nullptr);
}

NormalButton* AccountCustomerForm::saveButton() const {
    return saveButton_;
}

ShakeWidget* AccountCustomerForm::shakeKey() const {
    return shakeKey_;
}

// Takes the focus from a line or text edit when the body sees a mouse press; other focused widgets
// keep theirs. The event is not consumed but goes on to the base class, so the press still does
// its usual work.
bool AccountCustomerForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (QWidget* focused = QApplication::focusWidget()) {
            if (qobject_cast<QLineEdit*>(focused) || qobject_cast<QTextEdit*>(focused))
                focused->clearFocus();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Prepares the controllers for this showing of the page. Both resets come before
// onCustomerSelected, as running them afterwards would clear what was just filled in from the
// account to edit. Without args_.customer the form stays as the resets leave it.
void AccountCustomerForm::openFirstFrame() {
    CustomerSelectionController& s = *c_->customerSelectionController;
    s.resetFormState(true);
    c_->resetAccountForm(args_.entryType, args_.isCashBankEntry, isEditing(),
                         args_.isExpenseAccount);
    if (args_.customer) {
        // The account is converted by way of JSON into the type that onCustomerSelected takes. A
        // failure is logged and the page stays open; the With or Without choice below is still
        // made, as it reads args_ directly.
        try {
            const CustomerListData record = CustomerListData::fromJson(args_.customer->toJson());
            c_->onCustomerSelected(record);
        } catch (const std::exception& error) {
            AppLogger::e(QStringLiteral("The account to edit could not be read: ") +
                         QString::fromUtf8(error.what()));
        }
        // "Without" needs both conditions. Type 2 with no GST number gives "Without"; type 2 with
        // a number, a different type or a missing type gives "With", because an empty optional
        // does not equal 2.
        const bool without = args_.customer->registrationTypeId == 2 &&
                             args_.customer->gstNumber.value_or(QString()).isEmpty();
        c_->onWithWithoutChanged(without ? QStringLiteral("Without") : QStringLiteral("With"));
    }
    s.gradeSectionExpanded.set(false);
    opened_ = true;
}

void AccountCustomerForm::startLoads() {
    CustomerSelectionController& s = *c_->customerSelectionController;
    // A country set before this point is kept; the initializer runs just for an empty one.
    if (!s.mobileCountry.get()) {
        CountryInitializer countries;
        countries.initCountry(s.mobileCountry);
    }
    // The three loads are started together and none is waited for. Their context is the
    // controller, not the page. The group and registration fields listen to their lists and fill
    // in when these arrive, in whatever order.
    platform::async::fireAndForget(c_->customListController->fetchCustomerGrades(), c_.get());
    platform::async::fireAndForget(c_->fetchGroupNameList(), c_.get());
    platform::async::fireAndForget(c_->fetchRegistrationTypeList(), c_.get());
}

// Looks up the chosen id in the list as it is now, so it gives nullopt while the list is still
// loading or when the group is not in it, even though an id is set. The edit and delete buttons
// therefore go by the returned group, not by the id.
std::optional<AccountMasterData> AccountCustomerForm::chosenGroup() const {
    const std::optional<qint64> id = c_->selectedGroupId.get();
    if (!id)
        return std::nullopt;
    for (const AccountMasterData& group : c_->customListController->groupNameList.get()) {
        if (group.id == id)
            return group;
    }
    return std::nullopt;
}

QWidget* AccountCustomerForm::buildBody() {
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("accountFormBody"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);

    // The group field and the registration block close the card's contact section.
    auto* extras = new QWidget;
    auto* extraColumn = new QVBoxLayout(extras);
    extraColumn->setContentsMargins(0, 0, 0, 0);
    extraColumn->setSpacing(8);
    extraColumn->addWidget(buildGroupNameField());
    extraColumn->addWidget(buildRegistrationTypeField());

    CustomerSelectionCardOptions card;
    card.isEditMode = isEditing();
    card.isMobileOptional = true;
    // The extra fields travel inside the card's options, so they have to be built before the card
    // is.
    card.extraContactContent = extras;
    card.showIdentitySection = true;
    card.isContactSectionFixed = true;
    // The page prepares the controller itself after its first frame.
    card.resetOnInit = false;
    if (args_.isExpenseAccount)
        card.nameLabel = QStringLiteral("Account Name");
    auto* customerCard = new CustomerSelectionCard(*c_->customerSelectionController, card);
    customerCard->setObjectName(QStringLiteral("accountCustomerCard"));
    column->addWidget(customerCard);

    column->addWidget(buildOpeningBalanceSection());
    column->addWidget(buildTaxSection());
    column->addWidget(buildBankSection());
    column->addStretch(1);
    return content;
}

// Builds the group search field with its icon buttons and the line that shows the group's
// hierarchy. The look depends on several sources, so one refresh function recomputes it as a whole
// and is hooked to each of them, which keeps icons, marks and hierarchy in step whichever source
// changes first.
QWidget* AccountCustomerForm::buildGroupNameField() {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("accountGroupBlock"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    const std::shared_ptr<GenericCustomerController> c = c_;

    auto* field = new ModernSuggestionField<AccountMasterData>(box);
    field->setObjectName(QStringLiteral("groupNameField"));
    field->setLabel(QStringLiteral("Group Name"));
    field->setHint(QStringLiteral("Search Group Name"));
    field->setController(&c->groupNameController);
    // The controller waits for the typing to pause; the field adds no wait of its own.
    field->setDebounceDuration(0);
    field->setDisplayStringForOption(
        [](const AccountMasterData& group) { return group.name.value_or(QString()); });
    field->setSuggestions(c->groupSuggestions.get());
    field->setOnChanged([c](const QString& text) { c->onGroupNameChanged(text); });
    field->setOnSelected(
        [c](const AccountMasterData& group) { c->onGroupNameSuggestionTap(group); });
    // A tap passes on the text already in the field, so it takes the same path as typing and can
    // bring up suggestions before a key is pressed.
    field->setOnTap([c] { c->onGroupNameChanged(c->groupNameController.text()); });

    auto* suffix = new QWidget(field);
    auto* icons = new QHBoxLayout(suffix);
    icons->setContentsMargins(0, 0, 0, 0);
    icons->setSpacing(2);
    QToolButton* edit = iconButton(QStringLiteral("edit"), QStringLiteral("groupEditButton"),
                                   QStringLiteral("Edit group"), ThemeColors::accent(), suffix);
    QToolButton* remove =
        iconButton(QStringLiteral("delete_outline"), QStringLiteral("groupDeleteButton"),
                   QStringLiteral("Delete group"), ThemeColors::danger(), suffix);
    QToolButton* add = iconButton(QStringLiteral("add"), QStringLiteral("groupAddButton"),
                                  QStringLiteral("Add group"), ThemeColors::accent(), suffix);
    QToolButton* clear =
        iconButton(QStringLiteral("close"), QStringLiteral("groupClearButton"),
                   QStringLiteral("Clear group"), ThemeColors::controlText(), suffix);
    // This spacer and the clear button are shown in turn, so the icons keep some distance from the
    // edge when there is nothing to clear.
    auto* gap = new QWidget(suffix);
    gap->setFixedWidth(8);
    for (QWidget* icon : {static_cast<QWidget*>(edit), static_cast<QWidget*>(remove),
                          static_cast<QWidget*>(add), static_cast<QWidget*>(clear), gap})
        icons->addWidget(icon);
    field->setSuffixWidget(suffix);
    column->addWidget(field);

    const QPointer<AccountCustomerForm> self(this);
    // The group is looked up at the moment of the click; one that has left the list since the
    // button was shown leads to nothing.
    connect(edit, &QToolButton::clicked, this, [self] {
        if (!self)
            return;
        if (const auto group = self->chosenGroup())
            self->openGroupForm(*group);
    });
    connect(remove, &QToolButton::clicked, this, [self] {
        if (!self)
            return;
        if (const auto group = self->chosenGroup())
            self->confirmDeleteGroup(*group);
    });
    connect(add, &QToolButton::clicked, this, [self] {
        if (self)
            self->openGroupForm(std::nullopt);
    });
    // The handler is told of the empty text explicitly, so clearing by button takes the same path
    // as deleting the text by hand.
    connect(clear, &QToolButton::clicked, this, [c] {
        c->groupNameController.clear();
        c->onGroupNameChanged(QString());
    });

    auto* hierarchy = new QLabel(box);
    hierarchy->setObjectName(QStringLiteral("groupHierarchy"));
    hierarchy->setWordWrap(true);
    hierarchy->setStyleSheet(themed(QStringLiteral("color: @controlText; font-size: 11px;")));
    column->addWidget(hierarchy);

    const QPointer<QWidget> guard(box);
    // Typed text with no group chosen shows add and clear but hides edit and delete; a chosen
    // group that is editable shows all four. guard and self are checked because the subscriptions
    // belong to the page and could fire once the box is gone.
    const auto refresh = [guard, self, field, edit, remove, clear, gap, hierarchy, c] {
        if (!guard || !self)
            return;
        field->setHasError(c->groupError.get());
        field->setShowValidState(!c->groupError.get() && c->groupValid.get());
        const std::optional<AccountMasterData> group = self->chosenGroup();
        const bool editable = group && isEditableGroup(*group);
        edit->setVisible(editable);
        remove->setVisible(editable);
        const bool clearable =
            !c->groupNameController.text().isEmpty() || c->selectedGroupId.get().has_value();
        clear->setVisible(clearable);
        gap->setVisible(!clearable);
        const QString text = group ? group->displayHierarchyWithoutName() : QString();
        hierarchy->setText(text);
        hierarchy->setVisible(!text.isEmpty());
    };
    refresh();
    subscriptions_.push_back(c->groupError.listen([refresh](const bool&) { refresh(); }));
    subscriptions_.push_back(c->groupValid.listen([refresh](const bool&) { refresh(); }));
    subscriptions_.push_back(
        c->selectedGroupId.listen([refresh](const std::optional<qint64>&) { refresh(); }));
    // Matters when the group id is set before the list arrives, as can happen with an account
    // being edited: the group, its icons and its hierarchy can be found only once the list is
    // there.
    subscriptions_.push_back(c->customListController->groupNameList.listen(
        [refresh](const QList<AccountMasterData>&) { refresh(); }));
    subscriptions_.push_back(
        c->groupSuggestions.listen([guard, field](const QList<AccountMasterData>& list) {
            if (guard)
                field->setSuggestions(list);
        }));
    connect(&c->groupNameController, &TextEditingController::textChanged, box,
            [refresh](const QString&) { refresh(); });
    return box;
}

QWidget* AccountCustomerForm::buildRegistrationTypeField() {
    const std::shared_ptr<GenericCustomerController> c = c_;
    // Shows one of three states. With showTaxType on, the choice of GST or TDS appears, even if
    // hideRegistrationType is on too; with both off, the registration type appears; with
    // hideRegistrationType alone, the block is empty.
    auto* block = new platform::ui::RxRebuilder([c]() -> QWidget* {
        if (c->hideRegistrationType.get() && !c->showTaxType.get())
            return nullptr;
        auto* wrap = new QWidget;
        auto* column = new QVBoxLayout(wrap);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(8);
        column->addWidget(thinDivider(wrap));
        auto* field = new BorderTextField(wrap);
        column->addWidget(field);
        if (c->showTaxType.get()) {
            field->setObjectName(QStringLiteral("taxTypeField"));
            field->setLabel(QStringLiteral("Tax Type"));
            field->setHint(QStringLiteral("Select Tax Type"));
            field->setDropdownItems(
                QList<DropdownItem>{{QStringLiteral("GST"), QStringLiteral("GST"), {}},
                                    {QStringLiteral("TDS"), QStringLiteral("TDS"), {}}});
            if (!c->taxType.get().isEmpty())
                field->setSelectedValue(c->taxType.get());
            field->setOnDropdownChanged(
                [c](const QVariant& value) { c->taxType.set(value.toString()); });
            return wrap;
        }
        field->setObjectName(QStringLiteral("registrationTypeField"));
        field->setLabel(QStringLiteral("Registration Type"));
        field->setHint(QStringLiteral("Select Registration Type"));
        QList<DropdownItem> items;
        for (const AccountMasterData& type : c->registrationTypes.get())
            items.append({QVariant(type.id.value_or(0)), type.name.value_or(QString()), {}});
        field->setDropdownItems(items);
        if (const std::optional<qint64> id = c->selectedRegistrationTypeId.get())
            field->setSelectedValue(QVariant(*id));
        field->setHasError(c->registrationTypeError.get());
        field->setShowValidState(!c->registrationTypeError.get() && c->registrationTypeValid.get());
        // The id and the marks are set before validateRegistrationDependentFields runs, so that
        // check sees the type just chosen. An emptied dropdown stores nullopt rather than 0, which
        // keeps "no choice" apart from a type whose missing id was entered as 0.
        field->setOnDropdownChanged([c](const QVariant& value) {
            const bool chosen = value.isValid() && !value.isNull();
            c->selectedRegistrationTypeId.set(chosen ? std::optional<qint64>(value.toLongLong())
                                                     : std::nullopt);
            if (chosen)
                c->registrationTypeValid.set(true);
            c->registrationTypeError.set(false);
            c->validateRegistrationDependentFields();
        });
        return wrap;
    });
    block->setObjectName(QStringLiteral("registrationBlock"));
    // The builder reads these seven values and is run again when a watched one changes: leave one
    // out and the field shows its old state until another changes. A value newly read in the
    // builder needs its watch here as well.
    block->watch(c_->hideRegistrationType);
    block->watch(c_->showTaxType);
    block->watch(c_->taxType);
    block->watch(c_->registrationTypes);
    block->watch(c_->selectedRegistrationTypeId);
    block->watch(c_->registrationTypeError);
    block->watch(c_->registrationTypeValid);
    return block;
}

// A sign typed into the amount moves the Dr or Cr choice: after -250 the side is Dr. Any non-empty
// text is marked valid here, even a lone minus; this is a mark for typing, while submit runs
// validateAccountForm.
void AccountCustomerForm::onOpeningBalanceChanged(const QString& text) {
    if (const std::optional<QString> side = sideForTypedBalance(text))
        c_->acEntryType.set(*side);
    c_->openingBalanceValid.set(!text.isEmpty());
    c_->openingBalanceError.set(false);
}

// A null choice falls back to Dr. The text is then made to fit: choosing Dr with 500 in the field
// puts a minus before it. That sign implies Dr in onOpeningBalanceChanged too, so the two
// directions agree and cannot push the side back and forth. Text that already fits is not set
// again, which spares the field a needless change.
void AccountCustomerForm::chooseBalanceSide(const std::optional<QString>& chosen) {
    const QString side = chosen.value_or(kDebit);
    c_->acEntryType.set(side);
    const QString text = c_->openingBalanceController.text();
    const QString rewritten = balanceTextForSide(text, side);
    if (rewritten != text)
        c_->openingBalanceController.setText(rewritten);
}

QWidget* AccountCustomerForm::buildOpeningBalanceSection() {
    const std::shared_ptr<GenericCustomerController> c = c_;
    CustomerSelectionController& s = *c->customerSelectionController;
    auto* section = new QWidget;
    section->setObjectName(QStringLiteral("openingBalanceSection"));
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(FormUIHelper::buildRedesignSectionHeader(QStringLiteral("OPENING BALANCE")));

    auto* balance = new BorderTextField;
    balance->setObjectName(QStringLiteral("openingBalanceField"));
    balance->setLabel(QStringLiteral("Opening Balance (₹)"));
    balance->setHint(QStringLiteral("Enter Opening Balance"));
    balance->setController(&c->openingBalanceController);
    balance->editor()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    const QPointer<AccountCustomerForm> self(this);
    balance->setOnChanged([self](const QString& text) {
        if (self)
            self->onOpeningBalanceChanged(text);
    });
    // An error outranks a valid mark: with both flags set, the field shows the error alone.
    const auto marks = [balance, c] {
        balance->setHasError(c->openingBalanceError.get());
        balance->setShowValidState(!c->openingBalanceError.get() && c->openingBalanceValid.get());
    };
    marks();
    subscriptions_.push_back(c->openingBalanceError.listen([marks](const bool&) { marks(); }));
    subscriptions_.push_back(c->openingBalanceValid.listen([marks](const bool&) { marks(); }));

    // Rebuilt when acEntryType changes, so a side derived from a typed sign shows up in the
    // palette just like one that was tapped. An empty side leaves the palette without a selection.
    auto* side = new platform::ui::RxRebuilder([self, c]() -> QWidget* {
        const QString chosen = c->acEntryType.get();
        return FormUIHelper::buildDebitCreditSelection(
            [self](std::optional<QString> value) {
                if (self)
                    self->chooseBalanceSide(value);
            },
            chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen));
    });
    side->setObjectName(QStringLiteral("balanceTypePalette"));
    side->watch(c->acEntryType);
    QWidget* balanceRow = FormUIHelper::buildRedesignRow({balance, side});

    auto* limit = new BorderTextField;
    limit->setObjectName(QStringLiteral("creditLimitField"));
    limit->setLabel(QStringLiteral("Credit Limit (₹)"));
    limit->setHint(QStringLiteral("Enter Credit Limit"));
    limit->setController(&c->creditLimitController);
    limit->editor()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);

    auto* days = new BorderTextField;
    days->setObjectName(QStringLiteral("creditDaysField"));
    days->setLabel(QStringLiteral("Credit Days"));
    days->setHint(QStringLiteral("Select Credit Days"));
    days->setController(&c->creditDaysController);
    // Read-only keeps typing out, so what the user enters here comes from the picker that a tap
    // opens.
    days->setReadOnly(true);
    days->setOnTap([self] {
        if (self)
            self->openDaysPicker();
    });
    creditDays_ = days;
    QWidget* creditRow = FormUIHelper::buildRedesignRow({limit, days});
    creditRow->setObjectName(QStringLiteral("creditRow"));
    auto* divider = thinDivider();

    column->addWidget(FormUIHelper::buildRedesignCard({balanceRow, divider, creditRow}));
    // The credit row follows the flag of the grade section. The divider goes with it, as otherwise
    // a line would stay under the balance with nothing below. s is captured by reference, which
    // holds because the page keeps the controller through c_ and ends the subscription in its
    // destructor.
    const auto showCredit = [divider, creditRow, &s] {
        divider->setVisible(!s.hideGradeSection.get());
        creditRow->setVisible(!s.hideGradeSection.get());
    };
    showCredit();
    subscriptions_.push_back(
        s.hideGradeSection.listen([showCredit](const bool&) { showCredit(); }));
    return section;
}

void AccountCustomerForm::openDaysPicker() {
    const QPointer<AccountCustomerForm> self(this);
    // The page goes in as a parameter because a coroutine's frame keeps its parameters, while the
    // captures of this temporary lambda would be gone after the first suspension.
    platform::async::fireAndForget(
        [](QPointer<AccountCustomerForm> page) -> QCoro::Task<> {
            bool whole = false;
            // Text that is not a whole number, empty text included, opens the picker at 0; "45"
            // opens it at 45.
            const int current = page->c_->creditDaysController.text().trimmed().toInt(&whole);
            auto picking = CustomDaysPicker::showDaysPicker(page, whole ? current : 0, 365, 0);
            const std::optional<int> picked = co_await std::move(picking);
            // The page may have closed while the picker was open, and a picker left without a
            // choice returns nullopt; in both cases the text stays untouched.
            if (page && picked)
                page->c_->creditDaysController.setText(QString::number(*picked));
        }(self),
        this);
}

QWidget* AccountCustomerForm::buildTaxSection() {
    const std::shared_ptr<GenericCustomerController> c = c_;
    auto* block = new platform::ui::RxRebuilder([c]() -> QWidget* {
        if (c->hideTaxSettings.get())
            return nullptr;
        auto* wrap = new QWidget;
        auto* column = new QVBoxLayout(wrap);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(FormUIHelper::buildRedesignSectionHeader(QStringLiteral("TAX SETTINGS")));
        SelectionPaletteOptions options;
        options.hint = QStringLiteral("Select TDS Option");
        options.itemColors = ItemColors{{QStringLiteral("YES"), detail::argb(Shades::greenTone25)}};
        const QString chosen = c->tdsApplicable.get();
        QWidget* palette = FormUIHelper::buildRedesignSelectionPalette<QString>(
            [](const QString& item) { return item; }, {QStringLiteral("Yes"), QStringLiteral("No")},
            QStringLiteral("TDS Applicable"),
            [c](std::optional<QString> value) {
                // Taking the choice back stores "No", not an empty value. A value that is still
                // empty, before the first choice, shows neither option selected.
                c->tdsApplicable.set(value.value_or(QStringLiteral("No")));
            },
            chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen), options);
        palette->setObjectName(QStringLiteral("tdsPalette"));
        column->addWidget(FormUIHelper::buildRedesignCard({palette}));
        return wrap;
    });
    block->setObjectName(QStringLiteral("taxSettingsSection"));
    block->watch(c_->hideTaxSettings);
    block->watch(c_->tdsApplicable);
    return block;
}

QWidget* AccountCustomerForm::buildBankSection() {
    const std::shared_ptr<GenericCustomerController> c = c_;
    auto* block = new platform::ui::RxRebuilder([c]() -> QWidget* {
        if (c->hideBankDetails.get())
            return nullptr;
        auto* wrap = new QWidget;
        auto* column = new QVBoxLayout(wrap);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(FormUIHelper::buildRedesignSectionHeader(QStringLiteral("BANK DETAILS")));
        QList<QWidget*> children;
        // The section edits the first row of bankDetailForms. With no row it still shows its
        // heading, over a card without a form.
        if (!c->bankDetailForms.isEmpty()) {
            const std::shared_ptr<BankDetailFormState> row = c->bankDetailForms.at(0);
            CommonBankDetailsFormOptions bank;
            // The form gets pointers into the row, so its fields work on the controller's data
            // directly and nothing has to be copied back before a save. When the list of rows
            // changes, the section is rebuilt and the new form is bound to the row that is then
            // first.
            bank.bankNameController = &row->bankNameController;
            bank.ifscController = &row->ifscController;
            bank.branchController = &row->branchController;
            bank.accountNumberController = &row->accountNumberController;
            bank.bankSuggestions = &c->bankNameSuggestions;
            // Passed as a plain value, unlike the suggestions, which go in as a pointer. That is
            // why isBankNameLoading has to be watched below: without a rebuild the form would keep
            // the old value.
            bank.isBankSuggestionLoading = c->isBankNameLoading.get();
            bank.onBankNameChanged = [c](const QString& text) { c->onBankNameChanged(text); };
            bank.onBankSuggestionSelected = [c](const FetchBranchNameBank& picked,
                                                TextEditingController&) {
                c->onBankNameSuggestionTap(picked);
            };
            bank.upiDetails = &row->upiDetails;
            bank.onAddUpi = [c] { c->addUpiField(); };
            bank.onRemoveUpi = [c](int index) { c->removeUpiField(index); };
            bank.onSetPrimaryUpi = [c](int index) { c->setPrimaryUpi(index); };
            bank.bankNameError = &row->bankNameError;
            bank.bankNameValid = &row->bankNameValid;
            bank.ifscError = &row->ifscError;
            bank.ifscValid = &row->ifscValid;
            bank.branchError = &row->branchError;
            bank.branchValid = &row->branchValid;
            bank.accountNumberError = &row->accountNumberError;
            bank.accountNumberValid = &row->accountNumberValid;
            // IFSC, branch and account number share one check, so a change in one of them has the
            // bank fields checked together.
            bank.onIfscChanged = [c](const QString&) { c->validateBankFields(); };
            bank.onBranchChanged = [c](const QString&) { c->validateBankFields(); };
            bank.onAccountNumberChanged = [c](const QString&) { c->validateBankFields(); };
            auto* form = new CommonBankDetailsForm(bank);
            form->setObjectName(QStringLiteral("accountBankForm"));
            // The row the form points into lives as long as the form.
            QObject::connect(form, &QObject::destroyed, form, [row] {});
            children.append(form);
        }
        column->addWidget(FormUIHelper::buildRedesignCard(children));
        return wrap;
    });
    block->setObjectName(QStringLiteral("bankDetailsSection"));
    block->watch(c_->hideBankDetails);
    block->watch(c_->bankDetailForms);
    block->watch(c_->isBankNameLoading);
    return block;
}

QWidget* AccountCustomerForm::buildUnifiedButton() {
    saveButton_ = new NormalButton(isEditing() ? QStringLiteral("Update Account")
                                               : QStringLiteral("Save Account"),
                                   [this] { submit(); });
    saveButton_->setObjectName(QStringLiteral("saveAccountButton"));
    saveButton_->setAccessibleName(saveButton_->text());
    saveButton_->setIsLoading(&buttonBusy_);
    shakeKey_ = new ShakeWidget(saveButton_);
    shakeKey_->setObjectName(QStringLiteral("saveAccountShake"));
    // The button takes a single flag, so the two sources are merged into buttonBusy_: with
    // submitting_ false and isLoading true it still looks busy. Both sources need a listener, as
    // either can change while the other stays the same. The lambda captures a bare this, so the
    // destructor has to drop these listeners.
    const auto busy = [this] { buttonBusy_.set(submitting_.get() || c_->isLoading.get()); };
    busy();
    subscriptions_.push_back(submitting_.listen([busy](const bool&) { busy(); }));
    subscriptions_.push_back(c_->isLoading.listen([busy](const bool&) { busy(); }));
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("accountFormBottomBar"));
    auto* row = new QVBoxLayout(bar);
    row->setContentsMargins(16, 8, 16, 12);
    row->addWidget(shakeKey_);
    return bar;
}

void AccountCustomerForm::submit() {
    if (submitting_.get())
        return; // one save at a time, from the press on
    submitting_.set(true);
    platform::async::fireAndForget(runSubmit(), this);
}

// Validates, saves and frees the button again. A local shared pointer holds the controller for the
// whole run, and after both waits the page is checked through alive before a member is touched,
// since the user can leave meanwhile. When the page is gone, submitting_ is gone with it, so the
// early returns have no flag to reset.
QCoro::Task<> AccountCustomerForm::runSubmit() {
    const platform::async::Guard alive(this);
    const std::shared_ptr<GenericCustomerController> c = c_;
    std::function<bool()> check = [c] { return c->validateAccountForm(); };
    auto checking = FormValidationUX::runValidation(this, shakeKey_, std::move(check));
    const bool valid = co_await std::move(checking);
    if (!alive)
        co_return;
    // Invalid input skips the save and falls through to the reset of submitting_, so the user can
    // correct the fields and press again.
    if (valid) {
        // Without an account to edit the id is null. The body is built after the check has passed,
        // from the state the controller holds at that moment.
        const std::optional<qint64> id = args_.customer ? args_.customer->id : std::nullopt;
        platform::json::JsonObject body = c->prepareAccountSubmitBody(id);
        auto saving = c->accountPartyAddUpdate(std::move(body), this);
        co_await std::move(saving);
        if (!alive)
            co_return;
    }
    submitting_.set(false);
}

void AccountCustomerForm::openGroupForm(std::optional<AccountMasterData> group) {
    platform::async::fireAndForget(runGroupForm(std::move(group)), this);
}

// The add button passes nullopt and the edit button the chosen group. The group is taken by value
// so that it lasts across the wait, after the click handler has returned.
QCoro::Task<> AccountCustomerForm::runGroupForm(std::optional<AccountMasterData> group) {
    const platform::async::Guard alive(this);
    auto opening = AppNavigation::to(
        [group](const platform::nav::RouteSettings&) { return new GroupForm(group); },
        QStringLiteral("/groupForm"));
    const QVariant result = co_await std::move(opening);
    // The list is read again when the form closes with true; another result, an empty one
    // included, ends here and leaves the list as it is.
    if (!alive || result != QVariant(true))
        co_return;
    // The chosen group stays; only the list is read again.
    auto reloading = c_->customListController->fetchGroupNameList(QString(), true);
    co_await std::move(reloading);
}

void AccountCustomerForm::confirmDeleteGroup(const AccountMasterData& group) {
    platform::async::fireAndForget(runDeleteGroup(group), this);
}

// Asks, deletes, reads the list again and then drops the choice if it was this group. The group
// comes by value because the caller's copy belongs to the click handler, which has returned before
// the dialog is answered.
QCoro::Task<> AccountCustomerForm::runDeleteGroup(AccountMasterData group) {
    const platform::async::Guard alive(this);
    // The confirm callback goes into the dialog's parameters before the dialog exists, so it
    // cannot capture the dialog itself. It reads this shared cell instead, which is filled right
    // after construction and whose QPointer turns null if the dialog is destroyed.
    auto dialogHandle = std::make_shared<QPointer<QWidget>>();
    CustomLogoutDialog::Params params;
    params.title = QStringLiteral("Delete Group");
    params.message = QStringLiteral("Are you sure you want to delete \"") +
                     group.name.value_or(QString()) + QStringLiteral("\" group?");
    params.icon = QStringLiteral("delete_outline");
    params.color = ThemeColors::danger();
    params.confirmText = QStringLiteral("Yes, Delete");
    params.cancelText = QStringLiteral("Cancel");
    params.onConfirm = [dialogHandle] {
        // Closing with true is what lets the wait below tell a confirmed delete from a dialog
        // closed in another way.
        if (*dialogHandle)
            platform::ui::OverlayHost::closeEnclosing(*dialogHandle, QVariant(true));
    };
    auto* dialog = new CustomLogoutDialog(std::move(params));
    dialog->setObjectName(QStringLiteral("deleteGroupDialog"));
    *dialogHandle = dialog;
    auto asking = AppDialogHelper::getDialog(dialog, true, this);
    const QVariant answer = co_await std::move(asking);
    // A dialog closed with anything but true ends here, and so does a group without an id, as
    // there would be nothing to name in the request.
    if (!alive || answer != QVariant(true) || !group.id)
        co_return;
    const std::shared_ptr<AccountGroupController> groups = groups_;
    auto deleting = groups->deleteGroup(*group.id, this);
    const bool deleted = co_await std::move(deleting);
    if (!alive)
        co_return;
    // Runs whether or not the delete went through. The choice is cleared afterwards, and only if
    // it is still this group: had the user picked another one while the delete ran, that one
    // stays.
    auto reloading = c_->customListController->fetchGroupNameList(QString(), true);
    co_await std::move(reloading);
    if (!alive)
        co_return;
    // A refused delete leaves the group in the chart: the form keeps it chosen.
    if (deleted && c_->selectedGroupId.get() == group.id)
        c_->selectedGroupId.set(std::nullopt);
}

} // namespace corvane
