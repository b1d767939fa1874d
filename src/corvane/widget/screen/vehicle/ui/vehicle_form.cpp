/*
 * Connects the vehicle details form to the vehicle controller and adds the owner block and the
 * list of the owner's vehicles around it. The constructor wires the form and starts open(), which
 * loads the detail and master lists, then applies the picked owner and the pre-filled values, and
 * validates last. Field edits go through callbacks into the controllers' observables, and blocks
 * built with RxRebuilder are made again when a value they watch changes. The edit flag decides the
 * title, the permission asked for and which save is called. The selected vehicle and owner are
 * observables of this widget, and their ids are pushed into the details form for the save.
 * Callbacks and coroutines can run after the widget is gone, so they hold weak pointers or guards
 * and check them first.
 */
#include "corvane/widget/screen/vehicle/ui/vehicle_form.h"

#include "corvane/models/entity/account_master_data.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/helper/country_code_helper.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/validation_rx_bool.h"
#include "corvane/web/web_form_layout.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/cards/customer/controller/customer_selection_controller.h"
#include "corvane/widget/cards/customer/customer_selection_card.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/employee_permission_controller.h"
#include "corvane/widget/controllers/login_type_helper.h"
#include "corvane/widget/dropdown_item.h"
#include "corvane/widget/modern_suggestion_field.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/vehicle/controllers/generic_vehicle_controller.h"
#include "corvane/widget/screen/vehicle/generic/generic_vehicle_form.h"
#include "corvane/widget/screen/vehicle/widgets/vehicle_list_widget.h"
#include "corvane/widget/suggestion_overlay.h"
#include "corvane/widget/unsaved_input_guard.h"
#include "corvane/widget/yes_no_dialog.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/async/next_turn.h"
#include "platform/ui/rx_rebuilder.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

namespace corvane {

namespace {

// A finished task for callbacks that have to return one although the form is gone.
QCoro::Task<> nothing() {
    co_return;
}

// The text used to search the vehicle list by owner: " 9876543210 " gives "9876543210", and a
// missing number gives an empty text.
QString phoneOf(const CustomerListData& customer) {
    return customer.phoneno.value_or(QString()).trimmed();
}

} // namespace

// selectedVehicleId copies the id before vehicleId_ takes it by move. Members are initialised in
// the order of their declaration, so selectedVehicleId has to stay declared ahead of vehicleId_,
// or it would start from a moved-from text.
VehicleForm::VehicleForm(std::shared_ptr<GenericVehicleController> controller,
                         CountryInitializer countryInitializer, bool showOwner, QString vehicleId,
                         VehicleFormOptions options, QWidget* parent)
    : QWidget(parent)
    , selectedVehicleId(std::optional<QString>(vehicleId))
    , c_(std::move(controller))
    , countryInitializer_(countryInitializer)
    , showOwner_(showOwner)
    , vehicleId_(std::move(vehicleId))
    , options_(std::move(options)) {
    setObjectName(QStringLiteral("VehicleForm"));
    // 1: employees save under their permissions.
    const QString loginType = LoginTypeHelper::getLoginType().value_or(QString());
    // Only these two login types go through the permission checks. For other logins
    // permissionController_ is left as it is and isSaveBlocked answers false.
    if (loginType == QLatin1String("garage_employee") ||
        loginType == QLatin1String("shop_employee")) {
        isEmployee_ = true;
        permissionController_ = EmployeePermissionController::put();
    }
    // 2
    c_->loadFormData();

    // Creates form_, so it has to run before the layout takes the form and before the listeners
    // below can call refreshHeader.
    wireForm();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(form_);

    // The title and the ids handed to the save follow the edit flag, the picked vehicle and
    // the owner.
    const QPointer<VehicleForm> self(this);
    // Generic in its argument, since the three observables carry different types (a flag, an
    // optional id, an optional customer) and refreshHeader reads the values afresh anyway.
    const auto refresh = [self](const auto&) {
        if (self)
            self->refreshHeader();
    };
    // The controller is shared and can outlive this widget, so the subscriptions are held here and
    // dropped when the widget is destroyed.
    auto keep = std::make_shared<std::vector<platform::state::Subscription>>();
    keep->push_back(c_->isEditMode.listen(refresh));
    keep->push_back(selectedVehicleId.listen(refresh));
    keep->push_back(selectedCustomer.listen(refresh));
    connect(this, &QObject::destroyed, this, [keep] { keep->clear(); });

    // Typed input is not dropped by Esc or the window's back without asking.
    UnsavedInputGuard::install(this);

    // 3
    platform::async::fireAndForget(open(), this);
}

VehicleForm::~VehicleForm() = default;

QString VehicleForm::title() const {
    return c_->isEditMode.get() ? QStringLiteral("Edit Vehicle") : QStringLiteral("Add Vehicle");
}

// The owner's id as text, for example 42 as "42". Nothing is returned without an owner, and also
// for an owner that has no id yet, so a caller cannot take a typed but unknown customer for a
// stored one.
std::optional<QString> VehicleForm::ownerId() const {
    const std::optional<CustomerListData>& owner = selectedCustomer.get();
    if (!owner || !owner->id)
        return std::nullopt;
    return QString::number(*owner->id);
}

// Keeps the copies inside the details form current. wireForm hands over the title and ids only as
// they are at that moment; without this call a vehicle or owner picked later would not reach the
// save.
void VehicleForm::refreshHeader() {
    if (!form_)
        return;
    form_->setTitle(title());
    form_->setIds(selectedVehicleId.get(), ownerId());
}

// Called by the edit callbacks that wireForm writes out itself. Those made with its "with" helper
// only forward to the controller and do not pass through here.
void VehicleForm::endValidationDisplay() {
    // Refused by the flag itself after a failed save.
    if (c_->showValidation.get())
        c_->showValidation.set(false);
}

// --- The details form --------------------------------------------------------------------------

void VehicleForm::wireForm() {
    // These references serve to fill the options during this call. Callbacks that run later
    // capture the weak pointer or the QPointer instead, so the form does not keep the controller
    // alive.
    GenericVehicleController& c = *c_;
    CustomListController& lists = *c.customListController;
    const std::weak_ptr<GenericVehicleController> weak = c_;
    const QPointer<VehicleForm> self(this);

    GenericVehicleFormOptions o;
    o.title = title();
    o.vehicleId = selectedVehicleId.get();
    o.customerId = ownerId();
    // The order inside each bundle is text, error, success, typing. The bundles hold addresses
    // inside the controller, so it has to stay alive for as long as the details form uses them.
    o.vehicleNumber = {&c.vehicleNumberController, &c.vehicleNumberError, &c.vehicleNumberSuccess,
                       &c.vehicleNumberTyping};
    o.vehicleName = {&c.vehicleNameController, &c.vehicleNameError, &c.vehicleNameSuccess,
                     &c.vehicleNameTyping};
    o.brand = {&c.brandController, &c.brandError, &c.brandSuccess, &c.brandTyping};
    o.variant = {&c.variantController, &c.variantError, &c.variantSuccess, &c.variantTyping};
    o.chassisNumber = {&c.chassisNumberController, &c.chassisNumberError, &c.chassisNumberSuccess,
                       &c.chassisNumberTyping};
    o.engineNumber = {&c.engineNumberController, &c.engineNumberError, &c.engineNumberSuccess,
                      &c.engineNumberTyping};
    o.policyNumber = {&c.policyNumberController, &c.policyNumberError, &c.policyNumberSuccess,
                      &c.policyNumberTyping};
    o.purchaseDate = &c.purchaseDate;
    o.insuranceExpiryDate = &c.insuranceExpiryDate;
    o.pucExpiryDate = &c.pucExpiryDate;
    o.isLoading = &c.isLoading;
    o.isPopulating = &c.isPopulating;
    o.showValidation = &c.showValidation;
    o.isEditMode = &c.isEditMode;
    o.identitySectionExpanded = &c.identitySectionExpanded;
    o.customListController = &lists;
    // The name suggestions come straight from the list controller, while those for brand and
    // variant are kept by the vehicle controller.
    o.vehicleNameSuggestions = &lists.vehicleNameList;
    o.brandSuggestions = &c.brandSuggestions;
    o.variantSuggestions = &c.variantSuggestions;

    // Wraps an action so that it does nothing once the controller is gone. The returned callback
    // takes its value generically, so one wrapper serves texts, suggestion rows and optional
    // dates.
    const auto with = [weak](auto action) {
        return [weak, action](const auto& value) {
            if (const auto controller = weak.lock())
                action(*controller, value);
        };
    };
    o.onVehicleNameChanged =
        with([](GenericVehicleController& v, const QString& t) { v.onVehicleNameChanged(t); });
    o.onVehicleBrandChanged =
        with([](GenericVehicleController& v, const QString& t) { v.onVehicleBrandChanged(t); });
    o.onVehicleVariantChanged =
        with([](GenericVehicleController& v, const QString& t) { v.onVehicleVariantChanged(t); });
    o.onVehicleNameSuggestionTap =
        with([](GenericVehicleController& v, const FetchVehicleNameVName& s) {
            v.onVehicleNameSuggestionTap(s);
        });
    o.onVehicleBrandSuggestionTap =
        with([](GenericVehicleController& v, const FetchVehicleCompanyCompany& s) {
            v.onVehicleBrandSuggestionTap(s);
        });
    o.onVehicleVariantSuggestionTap =
        with([](GenericVehicleController& v, const VehicleVariantVVariant& s) {
            v.onVehicleVariantSuggestionTap(s);
        });
    // A cleared date arrives as an empty optional and is forwarded like a chosen one, here and in
    // the two date callbacks below.
    o.onPurchaseDateSelected = with(
        [](GenericVehicleController& v, std::optional<QDate> d) { v.onPurchaseDateSelected(d); });
    o.onInsuranceExpiryDateSelected = with([](GenericVehicleController& v, std::optional<QDate> d) {
        v.onInsuranceExpiryDateSelected(d);
    });
    o.onPucExpiryDateSelected = with(
        [](GenericVehicleController& v, std::optional<QDate> d) { v.onPucExpiryDateSelected(d); });

    // The host's own field callbacks: each records an edit, so the validation display ends.
    o.onVehicleNumberChanged = [self, weak](const QString& text) {
        const auto v = weak.lock();
        if (!self || !v)
            return;
        self->endValidationDisplay();
        v->vehicleNumberTyping.set(true);
        // Blank text fails the first test even when it is three spaces long; "AB" fails on length
        // and "AB1" passes. Error and success are set from the same result, so exactly one of them
        // is on after each change.
        const bool valid = !text.trimmed().isEmpty() && text.size() >= 3;
        v->vehicleNumberError.set(!valid);
        v->vehicleNumberSuccess.set(valid);
    };
    // Makes the handler for a field that may stay empty. The given function names the three flags
    // to use; error is only ever turned off, and emptying the field turns success off, which
    // leaves it neutral.
    const auto optionalText = [self, weak](auto flags) {
        return [self, weak, flags](const QString& text) {
            const auto v = weak.lock();
            if (!self || !v)
                return;
            self->endValidationDisplay();
            // The order here is typing, error, success, unlike the bundles above, which end with
            // typing. A tuple returned in another order would set the wrong flags.
            auto [typing, error, success] = flags(*v);
            typing->set(true);
            error->set(false);
            success->set(!text.trimmed().isEmpty());
        };
    };
    o.onChassisNumberChanged = optionalText([](GenericVehicleController& v) {
        return std::tuple{&v.chassisNumberTyping, &v.chassisNumberError, &v.chassisNumberSuccess};
    });
    o.onEngineNumberChanged = optionalText([](GenericVehicleController& v) {
        return std::tuple{&v.engineNumberTyping, &v.engineNumberError, &v.engineNumberSuccess};
    });
    o.onPolicyNumberChanged = optionalText([](GenericVehicleController& v) {
        return std::tuple{&v.policyNumberTyping, &v.policyNumberError, &v.policyNumberSuccess};
    });

    // First step of a chain: the category decides which types are fetched, and the type decides
    // which variants are fetched. Each step drops what was chosen or offered below it.
    o.onCategorySelected = [self, weak](const VehicleCategoryVehicleCategory& category) {
        const auto v = weak.lock();
        if (!self || !v)
            return;
        self->endValidationDisplay();
        CustomListController& l = *v->customListController;
        l.selectedVehicleCategory.set(category);
        l.vehicleCategoryError.set(false);
        l.vehicleCategoryValid.set(true);
        // The type belongs to the category: cleared even when the same category comes again.
        l.selectedVehicleType.set(std::nullopt);
        // Error and valid are both off, so the emptied type field shows neither state until a type
        // is chosen.
        l.vehicleTypeError.set(false);
        l.vehicleTypeValid.set(false);
        platform::async::fireAndForget(
            l.fetchVehicleTypes(category.id ? QString::number(*category.id) : QString()), v.get());
    };
    o.onTypeSelected = [self, weak](const VehicleTypeVehicleType& type) {
        const auto v = weak.lock();
        if (!self || !v)
            return;
        self->endValidationDisplay();
        CustomListController& l = *v->customListController;
        l.selectedVehicleType.set(type);
        l.vehicleTypeError.set(false);
        l.vehicleTypeValid.set(true);
        // The variant suggestions belong to the type; a variant already typed or picked stays,
        // as the field shows it, and is what the save sends.
        v->variantSuggestions.clear();
        // Both stores are emptied: the suggestions the field shows and the list fetched for the
        // previous type. Otherwise variants of the old type would be offered until the new ones
        // arrive.
        l.vehicleVariantList.clear();
        // Without an id there is nothing to fetch by, and the variant lists stay empty.
        if (type.id)
            platform::async::fireAndForget(l.fetchVehicleVariants(QString::number(*type.id)),
                                           v.get());
    };
    // The remaining choices: the chosen value with its flags.
    const auto choice = [self, weak](auto pick) {
        // One handler for fuel, gear, vehicle colour, plate colour and both reminder choices. The
        // pick function returns the selected value, error and valid observables in that order, and
        // the item's type is deduced at each use.
        return [self, weak, pick](const auto& item) {
            const auto v = weak.lock();
            if (!self || !v)
                return;
            self->endValidationDisplay();
            auto [selected, error, valid] = pick(*v->customListController);
            selected->set(item);
            error->set(false);
            valid->set(true);
        };
    };
    o.onFuelTypeSelected = choice([](CustomListController& l) {
        return std::tuple{&l.selectedFuelType, &l.fuelTypeError, &l.fuelTypeValid};
    });
    o.onGearTypeSelected = choice([](CustomListController& l) {
        return std::tuple{&l.selectedGearType, &l.gearTypeError, &l.gearTypeValid};
    });
    o.onVehicleColorSelected = choice([](CustomListController& l) {
        return std::tuple{&l.selectedVehicleColor, &l.vehicleColorError, &l.vehicleColorValid};
    });
    o.onNumberPlateColorSelected = choice([](CustomListController& l) {
        return std::tuple{&l.selectedNumberPlateColor, &l.numberPlateColorError,
                          &l.numberPlateColorValid};
    });
    o.onReminderMonthSelected = choice([](CustomListController& l) {
        return std::tuple{&l.selectedReminderMonth, &l.reminderMonthError, &l.reminderMonthValid};
    });
    o.onReminderKmSelected = choice([](CustomListController& l) {
        return std::tuple{&l.selectedReminderKm, &l.reminderKmError, &l.reminderKmValid};
    });

    // The owner's fields count only when the owner block can be seen, under the same two
    // conditions that buildOwnerBlock uses; otherwise the save could be refused for fields that
    // are not on screen. With the form or the controller gone the answer is false, so nothing is
    // submitted.
    o.validate = [self, weak] {
        const auto v = weak.lock();
        if (!self || !v)
            return false;
        return v->validateFields(self->showOwner_ && !v->isCustomerLogin.get());
    };
    o.isSaveBlocked = [self] { return self && self->isSaveBlocked(); };
    o.onSaveBlocked = [self] {
        if (self)
            self->saveBlockedAction();
    };
    // The ids are those last given through setIds. When this widget is gone the caller still
    // receives a task it can await, one that is already finished.
    o.onSubmit = [self](std::optional<QString> vehicleId, std::optional<QString> customerId) {
        if (!self)
            return nothing();
        return self->submitVehicle(std::move(vehicleId), std::move(customerId));
    };
    // Null when the owner is not shown, so the details form has to accept a missing block.
    o.ownerBlock = buildOwnerBlock();
    o.vehicleListBlock = buildVehicleListBlock();
    o.isEmbedded = options_.hideScaffold;
    o.onCancel = options_.onCancel;
    // Parented to this widget, so Qt deletes it together with the widget.
    form_ = new GenericVehicleForm(std::move(o), this);
}

// Picks the permission by mode: an employee who may add but not edit is blocked while the edit
// flag is on and free again once it is off. Logins that are not employees are never blocked here.
bool VehicleForm::isSaveBlocked() const {
    if (!isEmployee_ || !permissionController_)
        return false;
    // Read at the press: permissions that arrive after the build count.
    return c_->isEditMode.get() ? !permissionController_->editVehiclePermission.get()
                                : !permissionController_->addVehiclePermission.get();
}

// Runs the permission check of the current mode for what the check itself does; its result is
// dropped, and nothing is saved from here.
void VehicleForm::saveBlockedAction() {
    if (!isEmployee_ || !permissionController_)
        return;
    if (c_->isEditMode.get())
        permissionController_->checkEditVehiclePermission(this);
    else
        permissionController_->checkAddVehiclePermission(this);
}

// Saves through the host's action when one is given, else through the controller as an edit or a
// new registration. The ids are taken by value because the coroutine may still need them after the
// caller's copies are gone.
QCoro::Task<> VehicleForm::submitVehicle(std::optional<QString> vehicleId,
                                         std::optional<QString> customerId) {
    // A host that gives onSubmit takes over the whole save: neither controller call below runs
    // then.
    if (options_.onSubmit) {
        auto running = options_.onSubmit(std::move(vehicleId), std::move(customerId));
        co_await std::move(running);
        co_return;
    }
    // A reference of its own keeps the controller alive until the save ends, even if the form
    // closes meanwhile. Nothing after the awaits below touches a member of the form.
    const std::shared_ptr<GenericVehicleController> c = c_;
    const bool employee = isEmployee_ && permissionController_;
    if (c->isEditMode.get()) {
        if (employee && !permissionController_->checkEditVehiclePermission(this))
            co_return;
        // The vehicle id comes first here and second in vehicleRegistration below. Both are plain
        // texts, so a swap would compile and save under the wrong ids. A missing id is sent as an
        // empty text.
        auto saving = c->editVehicleRegistration(vehicleId.value_or(QString()),
                                                 customerId.value_or(QString()));
        co_await std::move(saving);
        co_return;
    }
    if (employee && !permissionController_->checkAddVehiclePermission(this))
        co_return;
    auto saving =
        c->vehicleRegistration(customerId.value_or(QString()), vehicleId.value_or(QString()));
    co_await std::move(saving);
}

// --- Owner block -------------------------------------------------------------------------------

QWidget* VehicleForm::buildOwnerBlock() {
    // showOwner_ is fixed for the life of the form, so it decides once whether the block exists.
    // The customer login is an observable and is therefore tested inside the builder, where a
    // change can still show or hide the card.
    if (!showOwner_)
        return nullptr;
    const QPointer<VehicleForm> self(this);
    auto* block = new platform::ui::RxRebuilder([self]() -> QWidget* {
        if (!self)
            return nullptr;
        GenericVehicleController& c = *self->c_;
        if (c.isCustomerLogin.get())
            return nullptr;
        // Built without a parent and handed to the card as extra contact content, to appear inside
        // the owner card and not below it.
        auto* extras = new QWidget;
        auto* column = new QVBoxLayout(extras);
        column->setContentsMargins(0, 8, 0, 0);
        column->setSpacing(8);
        column->addWidget(self->buildGroupNameField());
        auto* line = new QFrame(extras);
        line->setFrameShape(QFrame::HLine);
        line->setStyleSheet(AppTheme::dividerSheet(AppColors::grey300, AppTheme::Divider::Rule));
        column->addWidget(line);
        column->addWidget(self->buildRegistrationTypeField());

        CustomerSelectionCardOptions card;
        card.isContactSectionFixed = true;
        card.showIdentitySection = true;
        card.isDisabled = !c.isOwnerEditable.get();
        card.extraContactContent = extras;
        // Only the first card prepares the owner block; a card built again keeps its input.
        card.resetOnInit = !self->ownerCardBuilt_;
        // Set on the first build and not reset, so when the login or the editable flag changes,
        // the new card is told to keep what has been entered.
        self->ownerCardBuilt_ = true;
        card.onFetchVehicleList = [self](QString customerId) {
            if (!self)
                return nothing();
            return self->afterOwnerSearch(std::move(customerId));
        };
        return new CustomerSelectionCard(*c.customerSelection, std::move(card));
    });
    block->setObjectName(QStringLiteral("ownerBlock"));
    // Only the two values the builder reads are watched. The group and registration fields follow
    // their own observables, so a change there does not rebuild the whole owner card.
    block->watch(c_->isCustomerLogin);
    block->watch(c_->isOwnerEditable);
    return block;
}

// Runs when the owner card has finished its search. An empty id means that no stored customer was
// found: the previous owner's vehicles and the selected vehicle are dropped, so the next save
// cannot carry a vehicle of someone else.
QCoro::Task<> VehicleForm::afterOwnerSearch(QString customerId) {
    const std::shared_ptr<GenericVehicleController> c = c_;
    if (customerId.isEmpty()) {
        c->customListController->vehicleList.clear();
        selectedVehicleId.set(std::nullopt);
        co_return;
    }
    VehicleListQuery query;
    query.page = 1;
    // The id only tells that there is an owner; the vehicles are searched by the phone text as it
    // stands now, without outer spaces.
    query.query = c->mobileText.get().trimmed();
    auto loading = c->customListController->fetchVehicleList(true, query);
    co_await std::move(loading);
}

// Builds the group search field with its clear button and error line. The controller owns the
// text, the suggestions and the flags; the widgets only mirror them, so a rebuilt owner card shows
// the same state again.
QWidget* VehicleForm::buildGroupNameField() {
    const std::shared_ptr<GenericVehicleController> c = c_;
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    auto* field = new ModernSuggestionField<AccountMasterData>(box);
    field->setObjectName(QStringLiteral("groupNameField"));
    field->setLabel(QStringLiteral("Group Name"));
    field->setHint(QStringLiteral("Search Group Name"));
    field->setController(&c->groupNameController);
    // No delay, so each change of the text reaches the controller at once.
    field->setDebounceDuration(0);
    field->setDisplayStringForOption(
        [](const AccountMasterData& group) { return group.name.value_or(QString()); });
    field->setOnChanged([c](const QString& text) { c->onGroupNameChanged(text); });
    field->setOnSelected(
        [c](const AccountMasterData& group) { c->onGroupNameSuggestionTap(group); });
    // Tapping the field repeats the change handler with the present text, so the controller can
    // offer suggestions before anything is typed.
    field->setOnTap([c] { c->onGroupNameChanged(c->groupNameController.text()); });

    auto* suffix = new QWidget(field);
    auto* suffixRow = new QHBoxLayout(suffix);
    suffixRow->setContentsMargins(0, 0, 0, 0);
    suffixRow->setSpacing(2);
    auto* clear = new QToolButton(suffix);
    clear->setObjectName(QStringLiteral("groupClearButton"));
    clear->setText(QStringLiteral("\u2715"));
    clear->setToolTip(QStringLiteral("Clear group"));
    clear->setAutoRaise(true);
    clear->setFixedSize(20, 20);
    // The handler is called explicitly with an empty text, so the controller deals with the group
    // as it does when the user empties the field by hand.
    connect(clear, &QToolButton::clicked, box, [c] {
        c->groupNameController.clear();
        c->onGroupNameChanged(QString());
    });
    suffixRow->addWidget(clear);
    auto* arrow = new QLabel(QStringLiteral("\u25BE"), suffix);
    arrow->setObjectName(QStringLiteral("groupArrow"));
    suffixRow->addWidget(arrow);
    field->setSuffixWidget(suffix);
    column->addWidget(field);

    auto* error = new QLabel(QStringLiteral("Please select valid Group Name"), box);
    error->setObjectName(QStringLiteral("groupErrorText"));
    error->setStyleSheet(themed(QStringLiteral("color: @materialRed700; font-size: 12pt;")));
    column->addWidget(error);

    // The refresh below is stored with the controller's observables, beyond the reach of this
    // function. The field, button and error line all sit inside the box, so one guard on the box
    // covers the three raw pointers.
    const QPointer<QWidget> guard(box);
    const auto refresh = [guard, field, clear, error, c] {
        if (!guard)
            return;
        field->setHasError(c->groupNameError.get());
        // Error wins: with both flags on, the valid mark stays hidden.
        field->setShowValidState(!c->groupNameError.get() && c->groupNameSuccess.get());
        // Visible with a text or a selected group. If the text is empty but a group id is still
        // held, the button stays, so the selection can still be removed.
        clear->setVisible(!c->groupNameController.text().isEmpty() ||
                          c->selectedGroupId.get().has_value());
        error->setVisible(c->groupNameError.get());
    };
    // Sets the first state by hand; the listeners added next take care of later changes.
    refresh();
    auto keep = std::make_shared<std::vector<platform::state::Subscription>>();
    keep->push_back(c->groupNameError.listen([refresh](const bool&) { refresh(); }));
    keep->push_back(c->groupNameSuccess.listen([refresh](const bool&) { refresh(); }));
    keep->push_back(
        c->selectedGroupId.listen([refresh](const std::optional<qint64>&) { refresh(); }));
    // The suggestions present now are handed over once, and the listener below replaces them
    // whenever the controller's list changes.
    field->setSuggestions(c->groupSuggestions.get());
    keep->push_back(
        c->groupSuggestions.listen([guard, field](const QList<AccountMasterData>& list) {
            if (guard)
                field->setSuggestions(list);
        }));
    // The text is a Qt signal and not an observable, so it is connected separately; this makes the
    // clear button appear with the first character. The box as context ends the connection when
    // the box goes.
    connect(&c->groupNameController, &TextEditingController::textChanged, box,
            [refresh](const QString&) { refresh(); });
    // The refresh function holds the controller strongly and is itself stored in the controller's
    // observables. Dropping the subscriptions with the box breaks that circle, which would
    // otherwise keep the controller alive.
    connect(box, &QObject::destroyed, box, [keep] { keep->clear(); });
    return box;
}

// Shows one of two dropdowns in the same place: tax type while showTaxType is on, registration
// type otherwise. The field is created anew on each rebuild, so its items, selection and marks
// have to be read back from the controller every time.
QWidget* VehicleForm::buildRegistrationTypeField() {
    const std::shared_ptr<GenericVehicleController> c = c_;
    auto* block = new platform::ui::RxRebuilder([c]() -> QWidget* {
        auto* field = new BorderTextField;
        if (c->showTaxType.get()) {
            field->setObjectName(QStringLiteral("taxTypeField"));
            field->setLabel(QStringLiteral("Tax Type"));
            field->setHint(QStringLiteral("Select Tax Type"));
            field->setDropdownItems(
                QList<DropdownItem>{{QStringLiteral("GST"), QStringLiteral("GST"), {}},
                                    {QStringLiteral("TDS"), QStringLiteral("TDS"), {}}});
            // An empty tax type is not passed on, which leaves the field without a selection.
            if (!c->taxType.get().isEmpty())
                field->setSelectedValue(c->taxType.get());
            // A cleared dropdown is ignored and the previous tax type stays. The registration type
            // below behaves differently: clearing it removes the stored id.
            field->setOnDropdownChanged([c](const QVariant& value) {
                if (value.isValid() && !value.isNull())
                    c->taxType.set(value.toString());
            });
            return field;
        }
        field->setObjectName(QStringLiteral("registrationTypeField"));
        field->setLabel(QStringLiteral("Registration Type"));
        field->setHint(QStringLiteral("Select Registration Type"));
        QList<DropdownItem> items;
        // A type without an id is listed with the value 0, and one without a name with an empty
        // label.
        for (const AccountMasterData& type : c->registrationTypes.get())
            items.append({QVariant(type.id.value_or(0)), type.name.value_or(QString()), {}});
        field->setDropdownItems(items);
        if (const std::optional<qint64> id = c->selectedRegistrationTypeId.get())
            field->setSelectedValue(QVariant(*id));
        field->setHasError(c->registrationTypeError.get());
        field->setShowValidState(!c->registrationTypeError.get() &&
                                 c->registrationTypeSuccess.get());
        field->setOnDropdownChanged([c](const QVariant& value) {
            const bool chosen = value.isValid() && !value.isNull();
            c->selectedRegistrationTypeId.set(chosen ? std::optional<qint64>(value.toLongLong())
                                                     : std::nullopt);
            // Success follows the choice, while the error ends in either case. A cleared field is
            // therefore neutral, not marked wrong.
            c->registrationTypeSuccess.set(chosen);
            c->registrationTypeError.set(false);
            // Comes last, when the new id and both flags are already in place, so the dependent
            // fields are checked against the new registration type.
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
    block->watch(c_->registrationTypeSuccess);
    return block;
}

// --- Owner's vehicles --------------------------------------------------------------------------

QWidget* VehicleForm::buildVehicleListBlock() {
    // The builder can run at any later change, so it looks at the form through this pointer and
    // gives no content once the form is gone.
    const QPointer<VehicleForm> self(this);
    auto* block = new platform::ui::RxRebuilder([self]() -> QWidget* {
        if (!self)
            return nullptr;
        const std::shared_ptr<GenericVehicleController> c = self->c_;
        const std::optional<CustomerListData>& owner = self->selectedCustomer.get();
        // Any one condition is enough: a customer login, an owner with an id, or at least ten
        // characters of phone text. "98765" alone keeps the list hidden, "9876543210" shows it
        // before an owner is known. Characters are counted, not digits.
        const bool shown = c->isCustomerLogin.get() || (owner && owner->id) ||
                           c->mobileText.get().trimmed().size() >= 10;
        if (!shown)
            return nullptr;
        const std::weak_ptr<GenericVehicleController> weak = c;
        VehicleListWidgetOptions list;
        list.vehicles = &c->customListController->vehicleList;
        // The widget works on the form's own observable, not on a copy. A change of the selection
        // therefore also reaches refreshHeader and the ids used for the save.
        list.selectedVehicleId = &self->selectedVehicleId;
        list.isEditMode = [weak] {
            const auto v = weak.lock();
            return v && v->isEditMode.get();
        };
        list.editModeChanges = &c->isEditMode;
        // The id is not needed here, as the selection is shared through the pointer above. Turning
        // the edit flag on changes the title and makes the next save an edit.
        list.onVehicleSelected = [weak](const QString&) {
            if (const auto v = weak.lock())
                v->isEditMode.set(true);
        };
        list.onFetchDetail = [weak](const QString& id) {
            if (const auto v = weak.lock())
                platform::async::fireAndForget(v->fetchVehicleListDetail(id), v.get());
        };
        // Empties the fields first and then leaves edit mode, after which the next save registers
        // a vehicle instead of changing the one shown before.
        list.onAddNewVehicle = [weak] {
            if (const auto v = weak.lock()) {
                v->resetFormAddNewVehicle();
                v->isEditMode.set(false);
            }
        };
        // Goes through the form and not only the controller, because the question needs a parent
        // widget.
        list.onDeleteVehicle = [self](const QString& id) {
            if (self)
                platform::async::fireAndForget(self->confirmDelete(id), self.data());
        };
        return new VehicleListWidget(std::move(list));
    });
    block->setObjectName(QStringLiteral("ownerVehicleListBlock"));
    // The vehicles are not watched here: the list widget receives that observable itself. A loaded
    // or deleted row therefore does not rebuild this block.
    block->watch(c_->isCustomerLogin);
    block->watch(selectedCustomer);
    block->watch(c_->mobileText);
    return block;
}

// Asks before deleting. The id is a copy, since the row it came from can be rebuilt while the
// dialog is open.
QCoro::Task<> VehicleForm::confirmDelete(QString vehicleId) {
    const platform::async::Guard alive(this);
    auto* dialog = new YesNoDialog(QStringLiteral("Delete Vehicle"),
                                   QStringLiteral("Are you sure you want to delete this vehicle?"),
                                   QStringLiteral("Delete"), QStringLiteral("Cancel"));
    auto asking = AppDialogHelper::getDialog(dialog, true, this);
    const QVariant answer = co_await std::move(asking);
    // Only an explicit true deletes; Cancel or a dialog closed without an answer ends here. The
    // guard is tested first because the lines below use the form's members.
    if (!alive || answer != QVariant(true))
        co_return;
    const std::shared_ptr<GenericVehicleController> c = c_;
    auto deleting = c->deleteVehicle(this, vehicleId);
    co_await std::move(deleting);
}

// --- Opening -----------------------------------------------------------------------------------

QCoro::Task<> VehicleForm::open() {
    // The form can be closed during any of the waits below, so the guard is tested after each one
    // before a member is touched. The local controller reference keeps the controller itself alive
    // throughout.
    const platform::async::Guard alive(this);
    const std::shared_ptr<GenericVehicleController> c = c_;
    // The constructor starts this task. Waiting for a frame lets construction finish before any
    // field is changed.
    auto firstFrame = platform::async::afterNextFrame();
    co_await std::move(firstFrame);
    if (!alive)
        co_return;
    // The owner's phone country starts as India; a pre-filled code is applied later and
    // prevails.
    countryInitializer_.initCountry(c->customerSelection->mobileCountry);

    // 3.1: the detail and the still-empty master lists, started together (tasks start at
    // once) and then awaited.
    CustomListController& lists = *c->customListController;
    // Two lists, because the detail task returns nothing and the list tasks return a bool.
    std::vector<QCoro::Task<>> pendingDetail;
    std::vector<QCoro::Task<bool>> pendingLists;
    if (!vehicleId_.isEmpty() && options_.onFetchVehicleDetail)
        pendingDetail.push_back(options_.onFetchVehicleDetail(vehicleId_));
    // Master lists that already have rows are not fetched again. If only the fuel types are
    // missing, one of these seven requests is started; with all of them loaded, none is.
    if (lists.vehicleCategoryList.get().isEmpty())
        pendingLists.push_back(lists.fetchVehicleCategories());
    if (lists.fuelTypeList.get().isEmpty())
        pendingLists.push_back(lists.fetchFuelTypes());
    if (lists.gearTypeList.get().isEmpty())
        pendingLists.push_back(lists.fetchGearTypes());
    if (lists.vehicleColorList.get().isEmpty())
        pendingLists.push_back(lists.fetchVehicleColors());
    if (lists.numberPlateColorList.get().isEmpty())
        pendingLists.push_back(lists.fetchVehicleNoPlateColors());
    if (lists.reminderMonthList.get().isEmpty())
        pendingLists.push_back(lists.fetchReminderMonths());
    if (lists.reminderKmList.get().isEmpty())
        pendingLists.push_back(lists.fetchReminderKm());
    // A customer owns the vehicles of his block: his own list, which no other screen of his
    // loads into the shared one.
    if (c->isCustomerLogin.get())
        pendingLists.push_back(lists.fetchVehicleList(true, {.page = 1}));
    // The tasks are already running, so awaiting them one by one costs about as long as the
    // slowest, not the sum. The detail comes first; the bool of each list is ignored, so a list
    // that reports false does not stop the opening.
    for (QCoro::Task<>& task : pendingDetail) {
        co_await std::move(task);
        if (!alive)
            co_return;
    }
    for (QCoro::Task<bool>& task : pendingLists) {
        co_await std::move(task);
        if (!alive)
            co_return;
    }

    // 3.2: a new form that nobody has prepared starts clean.
    if (!c->isEditMode.get() && !selectedVehicleId.get().has_value()) {
        c->resetAllFormFields(true);
        const std::weak_ptr<GenericVehicleController> weak = c;
        platform::async::afterNextFrame(this, [weak] {
            if (const auto v = weak.lock())
                platform::async::fireAndForget(v->ensureIndiaCountry(), v.get());
        });
    }
    // 3.3: a new vehicle takes the business's reminder defaults.
    if (!c->isEditMode.get() && vehicleId_.isEmpty())
        c->populateFromSharedSettings();
    // 3.4, 3.5
    handlePreSelectedCustomer();
    // Runs after the picked owner. When both are given, the pre-filled phone is written last and
    // prevails in mobileText.
    handlePreFilledCustomerDetails();
    // 3.6
    auto nextFrame = platform::async::afterNextFrame();
    // The vehicle number and the first validation wait one more frame, after the owner steps above
    // have written their fields.
    co_await std::move(nextFrame);
    if (!alive)
        co_return;
    handlePreFilledVehicleNumber();
    // Comes after every pre-filled value, so the first validation sees the fields as the user
    // will. opened_ stays unset when the form is closed before this point.
    c->triggerInitialValidation();
    opened_ = true;
}

// Fills the owner fields from a customer chosen before the form opened, and does nothing without
// one. For a new vehicle it also loads the vehicles found under that customer's phone.
void VehicleForm::handlePreSelectedCustomer() {
    const std::optional<CustomerListData> owner = selectedCustomer.get();
    if (!owner)
        return;
    GenericVehicleController& c = *c_;
    CustomerSelectionController& s = *c.customerSelection;
    // Stays on until the frame callback below turns it off, so changes that follow from filling
    // the fields still fall inside the populating phase.
    c.isPopulating.set(true);
    c.onCustomerSelected(*owner);
    c.mobileText.set(owner->phoneno.value_or(QString()));
    // Clears both error and success, so values the user has not typed carry no verdict.
    for (auto* flag : {&s.mobileError, &s.mobileSuccess, &s.ownerNameError, &s.ownerNameSuccess,
                       &s.emailError, &s.emailSuccess})
        flag->set(false);
    const std::weak_ptr<GenericVehicleController> weak = c_;
    const QString phone = phoneOf(*owner);
    // Read now and captured as a plain flag, so the callback needs the controller only. An
    // existing vehicle skips the owner's list here.
    const bool newVehicle = vehicleId_.isEmpty();
    platform::async::afterNextFrame(this, [weak, phone, newVehicle] {
        const auto v = weak.lock();
        if (!v)
            return;
        if (newVehicle) {
            VehicleListQuery query;
            query.page = 1;
            query.query = phone;
            platform::async::fireAndForget(v->customListController->fetchVehicleList(true, query),
                                           v.get());
        }
        v->isPopulating.set(false);
    });
}

// The phone is the key to the whole block: without it a pre-filled name, email or country code is
// not applied either.
void VehicleForm::handlePreFilledCustomerDetails() {
    const QString phone = options_.preFilledCustomerPhone.value_or(QString());
    if (phone.isEmpty())
        return;
    GenericVehicleController& c = *c_;
    CustomerSelectionController& s = *c.customerSelection;
    c.isPopulating.set(true);
    // Both copies of the phone are needed: the search compares the field's text to tell whether
    // its answer is still wanted, and the vehicle list block reads mobileText.
    s.mobile.setText(phone);
    c.mobileText.set(phone);
    s.mobileError.set(false);
    s.mobileSuccess.set(false);
    if (const QString name = options_.preFilledCustomerName.value_or(QString()); !name.isEmpty()) {
        s.ownerName.setText(name);
        s.ownerNameError.set(false);
        s.ownerNameSuccess.set(false);
    }
    if (const QString email = options_.preFilledCustomerEmail.value_or(QString());
        !email.isEmpty()) {
        s.email.setText(email);
        s.emailError.set(false);
        s.emailSuccess.set(false);
    }
    // A code that matches no country leaves the one set at the start of open() in place.
    if (const QString code = options_.preFilledCountryCode.value_or(QString()); !code.isEmpty()) {
        if (const std::optional<CountryInfo> country = CountryCodeHelper::getCountryFromCode(code))
            s.mobileCountry.set(country);
    }
    // Starts only after the phone is in the field, because the search checks that text. It runs on
    // by itself: the populating flag goes off on the next line, not when the answer arrives.
    platform::async::fireAndForget(searchAndFetchCustomerVehicles(phone), this);
    c.isPopulating.set(false);
}

// Looks up the pre-filled phone, takes the first customer found as the owner and loads the
// vehicles under that customer's number.
QCoro::Task<> VehicleForm::searchAndFetchCustomerVehicles(QString phone) {
    const platform::async::Guard alive(this);
    const std::shared_ptr<GenericVehicleController> c = c_;
    // A late answer never replaces an owner the user has typed meanwhile.
    const QPointer<VehicleForm> self(this);
    // The field has to hold exactly the searched text. After a search for "9876543210", one more
    // typed digit makes the two differ and the answer is dropped. The test goes into the search
    // and is repeated after it.
    std::function<bool()> stillWanted = [self, c, phone] {
        return self && c->customerSelection->mobile.text() == phone;
    };
    auto searching = c->searchCustomerList(phone, stillWanted);
    co_await std::move(searching);
    if (!alive || !stillWanted())
        co_return;
    VehicleListQuery query;
    query.page = 1;
    // With several matches the first one becomes the owner, and setting it updates the ids for the
    // save. An owner without an id ends the work here. With no match the vehicles are searched by
    // the phone itself.
    if (!c->customerSuggestions.get().isEmpty()) {
        const CustomerListData owner = c->customerSuggestions.get().constFirst();
        selectedCustomer.set(owner);
        if (!owner.id)
            co_return;
        query.query = phoneOf(owner);
    } else if (!phone.isEmpty()) {
        query.query = phone;
    } else {
        co_return;
    }
    auto loading = c->customListController->fetchVehicleList(true, query);
    co_await std::move(loading);
}

// Brings the number to its stored form first: " mh12ab1234 " becomes "MH12AB1234". A missing or
// blank number leaves the field untouched.
void VehicleForm::handlePreFilledVehicleNumber() {
    const QString number = options_.preFilledVehicleNumber.value_or(QString()).trimmed().toUpper();
    if (number.isEmpty())
        return;
    GenericVehicleController& c = *c_;
    c.isPopulating.set(true);
    // Written whole: the 10-character limit is the typing rule only.
    c.vehicleNumberController.setText(number);
    // The same minimum of three characters as for typing, but a short number is treated more
    // mildly: a pre-filled "MH" shows neither success nor error, while typing it would show the
    // error.
    if (number.size() >= 3) {
        c.vehicleNumberSuccess.set(true);
        c.vehicleNumberTyping.set(true);
    } else {
        c.vehicleNumberSuccess.set(false);
    }
    c.vehicleNumberError.set(false);
    c.isPopulating.set(false);
}

} // namespace corvane
