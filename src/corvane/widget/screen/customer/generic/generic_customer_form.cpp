/*
 * Lays out one scrolling column of customer fields, optional inquiry block and save button, with
 * the typed values and their marks kept in a shared controller rather than in the widgets. Parts
 * whose shape depends on controller state sit in rebuilders that draw them again when a watched
 * value changes, while the others are refreshed by subscriptions. The controller is reset one
 * frame after construction, and only then is an existing customer fetched. A press on save goes
 * through submit, which sets the busy flag, to runSubmit, which validates, picks the customer id,
 * awaits the host's callback and frees the button again.
 */
#include "corvane/widget/screen/customer/generic/generic_customer_form.h"

#include "corvane/models/entity/account_master_data.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/web/web_form_layout.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/cards/customer/controller/customer_selection_controller.h"
#include "corvane/widget/chips/status_drop_down_chip.h"
#include "corvane/widget/chips/status_dropdown_helper.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_date_time_picker.h"
#include "corvane/widget/dropdown_item.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/input_formatters.h"
#include "corvane/widget/modern_suggestion_field.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "corvane/widget/screen/customer/generic/customer_fields_section.h"
#include "corvane/widget/speech_text_field.h"
#include "corvane/widget/suggestion_overlay.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/async/next_turn.h"
#include "platform/nav/navigator.h"
#include "platform/ui/rx_rebuilder.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

// The status text that stands for no choice. The lead status callback treats it like an empty
// string, so picking it never marks the status as valid.
const QString kSelectStatus = QStringLiteral("Select Status");

// The chip's own status change: the form only keeps the value until the save.
QCoro::Task<bool> keepStatus(std::weak_ptr<GenericCustomerController> weak, QString status) {
    // The task owns its weak pointer and its string, so neither depends on the chip that started
    // it. With the controller gone there is nothing to keep, and the result is still true.
    if (const auto controller = weak.lock())
        controller->customerStatus.set(status);
    co_return true;
}

// The parent may be null, as for the reset button, which is then handed to the app bar's actions.
// The name becomes the object name and is read as Latin-1.
QToolButton* smallButton(const QString& text, const char* name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setObjectName(QString::fromLatin1(name));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

// The options must carry a controller that has a customer selection controller, since both are
// dereferenced here without a check. options_ is declared before c_ in the class, so it already
// holds the moved options when c_ copies the pointer out of it.
GenericCustomerForm::GenericCustomerForm(GenericCustomerFormOptions options, QWidget* parent)
    : QWidget(parent)
    , options_(std::move(options))
    , c_(options_.controller) {
    setObjectName(QStringLiteral("GenericCustomerForm"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);

    column->addWidget(buildCustomerSection());
    if (options_.showInquirySection) {
        auto* header = FormUIHelper::buildRedesignSectionHeader(QStringLiteral("Inquiry Details"));
        header->setObjectName(QStringLiteral("inquirySectionHeader"));
        column->addWidget(header);
        column->addWidget(buildInquiryBlock());
    }
    column->addSpacing(8);

    // The button starts without text because refreshButton chooses the label below, once the
    // button exists.
    saveButton_ = new NormalButton(QString(), [this] { submit(); });
    saveButton_->setObjectName(QStringLiteral("saveCustomerButton"));
    // The button is given the address of a member of this form, not a copy of its value. The
    // destructor has to take that address back.
    saveButton_->setIsLoading(&buttonBusy_);
    shakeKey_ = new ShakeWidget(saveButton_);
    column->addWidget(shakeKey_);
    column->addStretch(1);

    // The button is busy while either flag is set. With submitting_ false and isLoading true it is
    // busy, and it is free again only when both are false. The first call picks up a load that was
    // already running before the listeners were added.
    const auto busy = [this] { buttonBusy_.set(submitting_.get() || c_->isLoading.get()); };
    busy();
    subscriptions_.push_back(submitting_.listen([busy](const bool&) { busy(); }));
    subscriptions_.push_back(c_->isLoading.listen([busy](const bool&) { busy(); }));
    refreshButton();
    // A match found while typing a mobile number changes what the save will do, so the label
    // follows the selection as well as the id given in the options.
    subscriptions_.push_back(c_->customerSelectionController->selectedCustomer.listen(
        [this](const std::optional<CustomerListData>&) { refreshButton(); }));

    QScrollArea* scroll = FormUIHelper::buildRedesignFormWrapper(content);
    auto* layout = new WebFormLayout(scroll, this);
    layout->setEmbedded(options_.isEmbedded);
    layout->setTitle(options_.title);
    if (!options_.isEmbedded) {
        // An embedded form gets no app bar, and so no reset button or back arrow of its own. The
        // reset button is also left out when customerId is set, so it is offered for new entries
        // only.
        AppBarOptions bar;
        if (!options_.customerId) {
            auto* refresh = smallButton(QStringLiteral("\u21BB"), "customerFormRefresh", nullptr);
            refresh->setToolTip(QStringLiteral("Reset"));
            connect(refresh, &QToolButton::clicked, this, [this] {
                if (options_.onReset)
                    options_.onReset();
            });
            bar.actions.append(refresh);
        }
        // The arrow is the user's back, as Esc is: a page that holds typed input asks first.
        bar.onBackPressed = [] { AppNavigation::requestBack(); };
        layout->setAppBar(customAppBar(options_.title, bar));
    }
    // The host's own back handler wins here. Without one, the layout asks for the same back
    // request as the arrow in the app bar.
    layout->setOnBack(options_.onBack ? options_.onBack : [] { AppNavigation::requestBack(); });
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(layout);

    // A click outside a field takes the keyboard focus away.
    content->installEventFilter(this);

    // The form may be closed before the next frame arrives, so the callback checks the pointer
    // before it touches any member.
    const QPointer<GenericCustomerForm> self(this);
    platform::async::afterNextFrame(this, [self] {
        if (!self)
            return;
        // The reset comes before the fetch is started, so the loaded record is written into a
        // controller that has already been initialised. In the other order the reset would run
        // after the load had begun.
        self->c_->resetAndInitialize();
        if (self->options_.customerId) {
            CustomerDetailOptions load;
            load.force = true;
            // The fetch is tied to the controller rather than to the form, since the controller is
            // shared and may live longer than this widget.
            platform::async::fireAndForget(
                self->c_->fetchcustomerListDetail(*self->options_.customerId, load),
                self->c_.get());
        }
    });
}

// Members are destroyed before the QWidget base deletes the child widgets, so the button outlives
// buttonBusy_ for a moment. Detaching it here keeps it from reading a flag that no longer exists.
// The pointer is null if the button was deleted earlier.
GenericCustomerForm::~GenericCustomerForm() {
    if (saveButton_)
        saveButton_->setIsLoading(nullptr);
}

ShakeWidget* GenericCustomerForm::shakeKey() const {
    return shakeKey_;
}

NormalButton* GenericCustomerForm::saveButton() const {
    return saveButton_;
}

// The filter sits on the content widget, so it sees presses that land there and not those a field
// handles itself. Focus is dropped only from line and text edits, so a focused button keeps it.
// The press is not consumed: the base call returns false and normal handling goes on.
bool GenericCustomerForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (QWidget* focused = QApplication::focusWidget()) {
            if (qobject_cast<QLineEdit*>(focused) || qobject_cast<QTextEdit*>(focused))
                focused->clearFocus();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Without a callback the form is editable. The callback is asked anew on each call, so a right
// that changes takes effect at the next rebuild or refresh.
bool GenericCustomerForm::canEdit() const {
    return options_.canEdit ? options_.canEdit() : true;
}

// Either an id from the options or a selected customer makes this an edit. A new form reads
// "Register Customer", turns to "Edit Customer" when a customer is selected, and turns back if
// that selection is cleared.
void GenericCustomerForm::refreshButton() {
    if (!saveButton_)
        return;
    const bool editing = options_.customerId.has_value() ||
                         c_->customerSelectionController->selectedCustomer.get().has_value();
    saveButton_->setText(editing ? QStringLiteral("Edit Customer")
                                 : QStringLiteral("Register Customer"));
}

// The whole section is built again when a watched value changes, including the group and
// registration fields, which are created fresh in each build. Typed group text survives because it
// lives in the controller's groupNameController. Any new state read inside the builder also needs
// a watch below, or a change to it will not be drawn.
QWidget* GenericCustomerForm::buildCustomerSection() {
    auto* section = new platform::ui::RxRebuilder([this]() -> QWidget* {
        CustomerFieldsOptions fields;
        fields.readOnly = !canEdit();
        fields.extraFields = {buildGroupNameField(), buildRegistrationTypeField()};
        return new CustomerFieldsSection(*c_->customerSelectionController, std::move(fields));
    });
    section->setObjectName(QStringLiteral("customerSection"));
    CustomerSelectionController& s = *c_->customerSelectionController;
    section->watch(s.hideOwnerName);
    section->watch(s.hideMobile);
    section->watch(s.hideEmail);
    section->watch(s.hideIdentitySection);
    section->watch(s.hideLocationSection);
    section->watch(c_->selectedCustomer);
    // canEdit is a plain function that cannot announce a change, so this optional flag is what
    // triggers a rebuild when the right arrives late.
    if (options_.editRightChanges)
        section->watch(*options_.editRightChanges);
    return section;
}

// Called from the customer section's builder, so it can run many times during the life of one
// form. For that reason its subscriptions belong to the returned box and not to subscriptions_,
// where those of discarded boxes would pile up.
QWidget* GenericCustomerForm::buildGroupNameField() {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    auto* field = new ModernSuggestionField<AccountMasterData>(box);
    field->setObjectName(QStringLiteral("groupNameField"));
    field->setLabel(QStringLiteral("Group Name"));
    field->setHint(QStringLiteral("Search Group Name"));
    field->setController(&c_->groupNameController);
    field->setDisplayStringForOption(
        [](const AccountMasterData& group) { return group.name.value_or(QString()); });
    field->setSuggestions(c_->groupSuggestions.get());
    // The callbacks share ownership of the controller and do not capture the form, so they stay
    // valid whatever happens to the form while the field exists.
    const std::shared_ptr<GenericCustomerController> c = c_;
    field->setOnChanged([c](const QString& text) { c->onGroupNameChanged(text); });
    field->setOnSelected(
        [c](const AccountMasterData& group) { c->onGroupNameSuggestionTap(group); });
    // A tap runs the same handler as typing, with the text already in the field, so the user need
    // not change the text to start a group search.
    field->setOnTap([c] { c->onGroupNameChanged(c->groupNameController.text()); });

    auto* clear = smallButton(QStringLiteral("\u2715"), "groupClearButton", field);
    clear->setToolTip(QStringLiteral("Clear group"));
    // Emptying the text is followed by an explicit call to the change handler, so the controller
    // handles the cleared field just like text deleted by hand.
    connect(clear, &QToolButton::clicked, field, [c] {
        c->groupNameController.clear();
        c->onGroupNameChanged(QString());
    });
    field->setSuffixWidget(clear);
    column->addWidget(field);

    auto* hierarchy = new QLabel(box);
    hierarchy->setObjectName(QStringLiteral("groupHierarchy"));
    hierarchy->setStyleSheet(QStringLiteral("color: grey; font-size: 11px;"));
    column->addWidget(hierarchy);

    // The field, the clear button and the label all live under the box, so one check on the box
    // covers the three raw pointers captured below.
    const QPointer<QWidget> guard(box);
    const auto refresh = [guard, field, clear, hierarchy, c] {
        if (!guard)
            return;
        field->setHasError(c->groupError.get());
        // An error wins over a valid mark: with both flags set the field shows only the error.
        field->setShowValidState(!c->groupError.get() && c->groupValid.get());
        // The clear button also shows when the text is empty but a group id is still selected, so
        // that a leftover selection can be removed.
        clear->setVisible(!c->groupNameController.text().isEmpty() ||
                          c->selectedGroupId.get().has_value());
        QString text;
        // The label shows where the selected group sits in the hierarchy. With no id, or an id
        // that is not in the loaded list, the text stays empty and the label is hidden, so it
        // takes no room in the column.
        if (const std::optional<qint64> id = c->selectedGroupId.get()) {
            for (const AccountMasterData& group : c->customListController->groupNameList.get()) {
                if (group.id == id) {
                    text = group.displayHierarchyWithoutName();
                    break;
                }
            }
        }
        hierarchy->setText(text);
        hierarchy->setVisible(!text.isEmpty());
    };
    refresh();
    // The vector is shared with the handler connected to the box's destroyed signal below, which
    // keeps it alive after this method returns and empties it when the box goes.
    auto keep = std::make_shared<std::vector<platform::state::Subscription>>();
    keep->push_back(c->groupError.listen([refresh](const bool&) { refresh(); }));
    keep->push_back(c->groupValid.listen([refresh](const bool&) { refresh(); }));
    keep->push_back(
        c->selectedGroupId.listen([refresh](const std::optional<qint64>&) { refresh(); }));
    keep->push_back(
        c->groupSuggestions.listen([guard, field](const QList<AccountMasterData>& list) {
            if (guard)
                field->setSuggestions(list);
        }));
    connect(&c->groupNameController, &TextEditingController::textChanged, box,
            [refresh](const QString&) { refresh(); });
    // The subscriptions end with the field.
    connect(box, &QObject::destroyed, box, [keep] { keep->clear(); });
    return box;
}

// Chooses between three results: the tax type dropdown, the registration type dropdown, or
// nothing. showTaxType wins, so with both it and hideRegistrationType set the tax field is shown.
// Nothing appears only when the registration type is hidden and the tax type is not shown.
QWidget* GenericCustomerForm::buildRegistrationTypeField() {
    auto* block = new platform::ui::RxRebuilder([this]() -> QWidget* {
        const std::shared_ptr<GenericCustomerController> c = c_;
        if (c->hideRegistrationType.get() && !c->showTaxType.get())
            return nullptr;
        auto* field = new BorderTextField;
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
            return field;
        }
        field->setObjectName(QStringLiteral("registrationTypeField"));
        field->setLabel(QStringLiteral("Registration Type"));
        field->setHint(QStringLiteral("Select Registration Type"));
        QList<DropdownItem> items;
        for (const AccountMasterData& type : c->registrationTypes.get()) {
            // The id is the dropdown value, so a type without one could not be selected and is
            // skipped. A type without a name is still listed, with empty text.
            if (type.id)
                items.append({QVariant(*type.id), type.name.value_or(QString()), {}});
        }
        field->setDropdownItems(items);
        if (const std::optional<qint64> id = c->selectedRegistrationTypeId.get())
            field->setSelectedValue(QVariant(*id));
        field->setHasError(c->registrationTypeError.get());
        field->setShowValidState(!c->registrationTypeError.get() && c->registrationTypeValid.get());
        field->setOnDropdownChanged([c](const QVariant& value) {
            // An invalid or null value means the selection was cleared. It is stored as no id
            // rather than as 0, which toLongLong would give for it.
            const bool chosen = value.isValid() && !value.isNull();
            c->selectedRegistrationTypeId.set(chosen ? std::optional<qint64>(value.toLongLong())
                                                     : std::nullopt);
            c->registrationTypeValid.set(chosen);
            c->registrationTypeError.set(false);
            // Runs last, after the new id and its marks are stored, so the check of the dependent
            // fields works on the new choice and not on the previous one.
            c->validateRegistrationDependentFields();
        });
        return field;
    });
    block->setObjectName(QStringLiteral("registrationBlock"));
    block->watch(c_->hideRegistrationType);
    block->watch(c_->showTaxType);
    block->watch(c_->taxType);
    block->watch(c_->registrationTypes);
    block->watch(c_->selectedRegistrationTypeId);
    block->watch(c_->registrationTypeError);
    block->watch(c_->registrationTypeValid);
    return block;
}

// Called once, from the constructor, so the listeners made here can go into subscriptions_. That
// is the last member declared and so the first destroyed, which ends the listeners before the base
// class deletes the widgets they point to.
QWidget* GenericCustomerForm::buildInquiryBlock() {
    auto* block = new QWidget;
    block->setObjectName(QStringLiteral("inquiryBlock"));
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    const std::shared_ptr<GenericCustomerController> c = c_;
    const QPointer<GenericCustomerForm> self(this);
    // Adding an inquiry is allowed with the edit right or while addUpdateCheck is set. Once the
    // form is gone the answer is no.
    const auto editable = [self, c] {
        return self && (self->canEdit() || c->addUpdateCheck.get());
    };

    // 1-2: the input and its add button.
    auto* inputRow = new QWidget(block);
    auto* row = new QHBoxLayout(inputRow);
    row->setContentsMargins(0, 0, 0, 0);
    auto* input = new SpeechTextField(inputRow);
    input->setObjectName(QStringLiteral("inquiryField"));
    input->setLabel(QStringLiteral("Inquiry"));
    input->setHint(QStringLiteral("Enter Query"));
    input->setController(&c->inquiryController);
    input->setMaxLines(1);
    input->setTextInputAction(TextInputAction::Done);
    input->setFormStyle(true);
    input->setInputFormatters({std::make_shared<const AllCapsForInquiryWithSpaceInputFormatter>()});
    input->setOnChanged([c](const QString& text) {
        c->inquiryError.set(false);
        c->inquiryValid.set(!text.isEmpty());
    });
    // Enter and the add button use the same two checks at the moment of the press, so no inquiry
    // is added while the controller is loading or the form may not be edited.
    input->setOnSubmitted([c, editable](const QString&) {
        if (editable() && !c->isLoading.get())
            c->addInquiry();
    });
    row->addWidget(input, 1);
    auto* add = smallButton(QStringLiteral("+"), "addInquiryButton", inputRow);
    add->setToolTip(QStringLiteral("Add inquiry"));
    add->setMinimumSize(44, 44);
    connect(add, &QToolButton::clicked, inputRow, [c, editable] {
        if (editable() && !c->isLoading.get())
            c->addInquiry();
    });
    row->addWidget(add);
    column->addWidget(inputRow);

    // Two settings are needed to lock the input: the attribute keeps mouse events out, while the
    // focus policy deals with the Tab key, which the attribute does not affect.
    const auto refreshInput = [input, c, editable] {
        input->setIsError(c->inquiryError.get());
        input->setIsValid(!c->inquiryError.get() && c->inquiryValid.get());
        input->setAttribute(Qt::WA_TransparentForMouseEvents, !editable());
        input->setFocusPolicy(editable() ? Qt::StrongFocus : Qt::NoFocus);
    };
    refreshInput();
    subscriptions_.push_back(
        c->inquiryError.listen([refreshInput](const bool&) { refreshInput(); }));
    subscriptions_.push_back(
        c->inquiryValid.listen([refreshInput](const bool&) { refreshInput(); }));
    subscriptions_.push_back(
        c->addUpdateCheck.listen([refreshInput](const bool&) { refreshInput(); }));
    // canEdit may answer differently for another record, so a change of customer asks it again.
    subscriptions_.push_back(c->selectedCustomer.listen(
        [refreshInput](const std::optional<CustomerListData>&) { refreshInput(); }));
    if (options_.editRightChanges)
        subscriptions_.push_back(
            options_.editRightChanges->listen([refreshInput](const bool&) { refreshInput(); }));

    // 3: the inquiries as chips; a chip can always be removed.
    auto* chips = new platform::ui::RxRebuilder([c]() -> QWidget* {
        if (c->inquiryList.get().isEmpty())
            return nullptr;
        auto* wrap = new QWidget;
        auto* line = new QHBoxLayout(wrap);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(6);
        for (const QString& text : c->inquiryList.get()) {
            auto* chip = new QFrame(wrap);
            chip->setObjectName(QStringLiteral("inquiryChip"));
            chip->setFrameShape(QFrame::StyledPanel);
            auto* chipRow = new QHBoxLayout(chip);
            chipRow->setContentsMargins(8, 2, 2, 2);
            chipRow->addWidget(new QLabel(text, chip));
            auto* remove = smallButton(QStringLiteral("\u2715"), "removeInquiryButton", chip);
            remove->setToolTip(QStringLiteral("Remove ") + text);
            QObject::connect(remove, &QToolButton::clicked, chip,
                             [c, text] { c->removeInquiry(text); });
            chipRow->addWidget(remove);
            line->addWidget(chip);
        }
        line->addStretch(1);
        return wrap;
    });
    chips->setObjectName(QStringLiteral("inquiryChips"));
    chips->watch(c->inquiryList);
    column->addWidget(chips);

    // 4: the lead status and the follow-up.
    const QString recordId = options_.customerId.value_or(QStringLiteral("temp"));
    auto* controls = new platform::ui::RxRebuilder([self, c, recordId]() -> QWidget* {
        auto* wrap = new QWidget;
        auto* line = new QHBoxLayout(wrap);
        line->setContentsMargins(0, 0, 0, 0);
        // The callbacks below hold the controller weakly, so a status or date that arrives after
        // it is gone is dropped.
        const std::weak_ptr<GenericCustomerController> weak = c;
        // The chip is locked by canEdit alone. Unlike the inquiry input, it does not open up for
        // addUpdateCheck. A form that no longer exists counts as having no edit right.
        StatusDropDownChip* status = StatusDropdownHelper::buildLeadStatusDropdown(
            c->customerStatus.get(), !(self && self->canEdit()), c->customerStatusError.get(),
            c->customerStatusValid.get(), recordId,
            [weak](const QString& value) {
                const auto controller = weak.lock();
                if (!controller)
                    return;
                controller->customerStatus.set(value);
                controller->customerStatusError.set(false);
                // Any pick clears the error, but only a real status counts as valid: "Select
                // Status" and an empty value both leave the mark off.
                controller->customerStatusValid.set(!value.isEmpty() && value != kSelectStatus);
            },
            [weak](QString, QString value) { return keepStatus(weak, std::move(value)); });
        status->setObjectName(QStringLiteral("leadStatusChip"));
        line->addWidget(status);
        auto* picker = new CustomDateTimePicker(wrap);
        picker->setObjectName(QStringLiteral("followUpPicker"));
        picker->setLabel(QStringLiteral("Follow-up date & time"));
        picker->setHint(QStringLiteral("DD-MM-YYYY"));
        picker->setIncludeTime(true);
        // The earliest date is the moment of this build, so it moves forward each time the
        // controls are drawn again.
        picker->setFirstDate(platform::async::Clock::instance().now());
        picker->setSelectedDate(c->followUpDate.get());
        picker->setHasError(c->followUpError.get());
        picker->setShowValidState(!c->followUpError.get() && c->followUpValid.get());
        picker->setOnDateSelected([weak](std::optional<QDateTime> value) {
            if (const auto controller = weak.lock())
                controller->onFollowupDateSelected(std::move(value));
        });
        line->addWidget(picker, 1);
        return wrap;
    });
    controls->setObjectName(QStringLiteral("inquiryControls"));
    controls->watch(c->customerStatus);
    controls->watch(c->customerStatusError);
    controls->watch(c->customerStatusValid);
    controls->watch(c->followUpDate);
    controls->watch(c->followUpError);
    controls->watch(c->followUpValid);
    controls->watch(c->selectedCustomer);
    if (options_.editRightChanges)
        controls->watch(*options_.editRightChanges);
    column->addWidget(controls);
    return block;
}

// The flag is set before the coroutine starts, so a second press that comes before the first check
// has finished returns at once. runSubmit clears it.
void GenericCustomerForm::submit() {
    if (submitting_.get())
        return; // one save at a time, from the press on
    submitting_.set(true);
    platform::async::fireAndForget(runSubmit(), this);
}

// The form can be closed during either wait, so alive is tested after each co_await and before any
// member is touched. The local copy of the controller pointer keeps the controller in existence
// across the waits, even if the form lets go of it.
QCoro::Task<> GenericCustomerForm::runSubmit() {
    const platform::async::Guard alive(this);
    const std::shared_ptr<GenericCustomerController> c = c_;
    std::function<bool()> check = [c] { return c->validateCustomerFields(); };
    auto checking = FormValidationUX::runValidation(this, shakeKey_, std::move(check));
    const bool valid = co_await std::move(checking);
    if (!alive)
        co_return;
    if (valid && options_.onSubmit) {
        // An id from the options comes first. Otherwise the selected customer's number is used as
        // text, so id 42 becomes "42", which lets the host update that customer instead of adding
        // another. With neither, the host receives no id.
        std::optional<QString> id = options_.customerId;
        if (!id) {
            const auto matched = c->customerSelectionController->selectedCustomer.get();
            if (matched && matched->id)
                id = QString::number(*matched->id);
        }
        auto submitting = options_.onSubmit(id);
        co_await std::move(submitting);
        if (!alive)
            co_return;
    }
    // Reached after a failed check as well as after a save, and also when no onSubmit is set, so
    // the button can be pressed again in each of these cases.
    submitting_.set(false);
}

} // namespace corvane
