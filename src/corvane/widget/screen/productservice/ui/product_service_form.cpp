/*
 * Builds the add and edit screen around a controller supplied by the opener, and writes what the
 * user changes back into that controller as values, valid flags and error flags. The constructor
 * sets the flow flags, then a rebuilder makes the inner form through buildForm, which wires the
 * form's callbacks to the handlers here. Loading starts after the first frame in prepare, and
 * saving passes through checkPermission before it reaches the controller. Callbacks and coroutines
 * can outlast the widget, so they hold guarded pointers and test them before touching the screen.
 * At program start the code also registers itself as the page builder of the item selection sheet.
 */
#include "corvane/widget/screen/productservice/ui/product_service_form.h"
#include "corvane/widget/imagesection/generic_business_image_section.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/employee_permission_controller.h"
#include "corvane/widget/controllers/login_type_helper.h"
#include "corvane/widget/helper/core_business_refresh_helper.h"
#include "corvane/widget/helper/core_business_refresh_mixin.h"
#include "corvane/widget/screen/account/controllers/account_setting_controller.h"
#include "corvane/widget/screen/productservice/controllers/generic_product_service_controller.h"
#include "corvane/widget/screen/productservice/generic/generic_product_service_form.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/async/next_turn.h"
#include "platform/number/money.h"
#include "platform/state/registry.h"
#include "platform/ui/rx_rebuilder.h"

#include <QVBoxLayout>

namespace corvane {

using platform::state::Registry;

// The parameter is moved into options_ first, so c_ has to be read from options_; the parameter no
// longer holds a controller by then. The controller must not be null, as it is dereferenced right
// below.
ProductServiceForm::ProductServiceForm(ProductServiceFormOptions options, QWidget* parent)
    : QWidget(parent)
    , options_(std::move(options))
    , c_(options_.productServiceController) {
    setObjectName(QStringLiteral("ProductServiceForm"));
    // 1. The core business helper on the business profile.
    coreBusiness_ = new CoreBusinessRefreshMixin(this);
    const auto profile = Registry::instance().put<ProfileDetailController>(
        [] { return std::make_shared<ProfileDetailController>(); });
    coreBusiness_->initCoreBusinessHelper(profile.get());
    // 2. Everything the form shows follows these two flags.
    c_->isEdit.set(options_.isEdit);
    c_->isService.set(options_.isService);
    // 3. Employees save only with the right of their flow.
    const QString loginType = LoginTypeHelper::getLoginType().value_or(QString());
    // A missing login type was turned into an empty string above, which matches neither name, so
    // such a user is treated as a non-employee and is not restricted by this screen.
    isEmployee_ = loginType == QLatin1String("garage_employee") ||
                  loginType == QLatin1String("shop_employee");
    // The opener's callback takes precedence. permissionController_ stays null when that callback
    // exists or the user is no employee, and isSavingBlocked and checkPermission rely on this to
    // pick their source.
    if (isEmployee_ && !options_.employeeHasPermission)
        permissionController_ = EmployeePermissionController::put();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The flow flags are set before this point, so the first build already has the right title.
    // Watching isEdit makes the form build again when the controller changes from adding to
    // editing.
    auto* body = new platform::ui::RxRebuilder([this] { return buildForm(); });
    body->setObjectName(QStringLiteral("productServiceFormBody"));
    body->watch(c_->isEdit);
    layout->addWidget(body);

    // 4. After the first frame: settings, master lists, then the item.
    const QPointer<ProductServiceForm> self(this);
    // The screen may be closed before the frame arrives, hence the guarded pointer instead of a
    // bare this.
    platform::async::afterNextFrame(this, [self] {
        if (self)
            platform::async::fireAndForget(self->prepare(), self.data());
    });
    // Back on this screen from another route: the add flow reloads the core business.
    coreBusiness_->followRoute(
        this, [self] { return !self || self->c_->isEdit.get(); },
        [self] {
            if (self)
                self->refreshCoreBusiness();
        });
}

ProductServiceForm::~ProductServiceForm() = default;

// The flow flag is tested first, then the kind: (true, false) gives "Edit Product" and (false,
// true) gives "Add Service".
QString ProductServiceForm::titleFor(bool isEdit, bool isService) {
    if (isEdit)
        return isService ? QStringLiteral("Edit Service") : QStringLiteral("Edit Product");
    return isService ? QStringLiteral("Add Service") : QStringLiteral("Add Product");
}

// Null before the first build and again once that form is deleted, because form_ is a guarded
// pointer and does not own the widget.
GenericProductServiceForm* ProductServiceForm::form() const {
    return form_;
}

// Reads through the shared holder that buildForm passes to the form. The holder outlives a single
// build, so a caller gets the present section and not one deleted by a rebuild.
GenericBusinessImageSection* ProductServiceForm::imageSection() const {
    return imageSectionKey_->data();
}

bool ProductServiceForm::isVehicleFlow() const {
    return c_->isCoreBusinessVehicleFlow();
}

// Runs again on a rebuild, so it must not keep state in locals. Edit mode is read from the
// controller, where it can change while the screen is open; the kind comes from the options and
// stays fixed for the title and the form.
QWidget* ProductServiceForm::buildForm() {
    GenericProductServiceFormOptions o;
    o.title = titleFor(c_->isEdit.get(), options_.isService);
    o.isEdit = c_->isEdit.get();
    o.isService = options_.isService;
    o.hideScaffold = options_.hideScaffold;
    o.controller = c_;
    o.imageSectionKey = imageSectionKey_;
    const QPointer<ProductServiceForm> self(this);
    // Turns a member function into a text callback that does nothing once the screen is gone. The
    // pointer to member lets one adapter serve the plain text handlers below; those that take an
    // optional value are wrapped by hand.
    const auto text = [self](void (ProductServiceForm::*handler)(const QString&)) {
        return [self, handler](const QString& value) {
            if (self)
                (self.data()->*handler)(value);
        };
    };
    // Holds the controller rather than the screen, and asks it at the time of the call, so the
    // answer follows the controller's present state.
    o.showVehicleFields = [c = c_] { return c->shouldShowVehicleFields(); };
    o.onMrpChanged = text(&ProductServiceForm::onMrpChanged);
    o.onSellingPriceChanged = text(&ProductServiceForm::onSellingPriceChanged);
    o.onPurchasePriceChanged = text(&ProductServiceForm::onPurchasePriceChanged);
    o.onUnitChanged = text(&ProductServiceForm::onUnitChanged);
    o.onReverseChargeChanged = text(&ProductServiceForm::onReverseChargeChanged);
    o.onSerialNoFlagChanged = text(&ProductServiceForm::onSerialNoFlagChanged);
    o.onOpeningAmountChanged = text(&ProductServiceForm::onOpeningAmountChanged);
    o.onProductCategoryChanged = text(&ProductServiceForm::onProductCategoryChanged);
    o.onGstTaxChanged = [self](std::optional<GstTaxData> slab) {
        if (self)
            self->onGstTaxChanged(std::move(slab));
    };
    o.onVehicleCategoryChanged = [self](std::optional<VehicleCategoryVehicleCategory> value) {
        if (self)
            self->onVehicleCategoryChanged(std::move(value));
    };
    o.onVehicleTypeChanged = [self](std::optional<VehicleTypeVehicleType> value) {
        if (self)
            self->onVehicleTypeChanged(std::move(value));
    };
    o.onFuelTypeChanged = [self](std::optional<FuelTypeFuelType> value) {
        if (self)
            self->onFuelTypeChanged(std::move(value));
    };
    o.onGearTypeChanged = [self](std::optional<GearTypeGearType> value) {
        if (self)
            self->onGearTypeChanged(std::move(value));
    };
    // With the screen gone this reports "not blocked", which is harmless because onSave below then
    // does nothing.
    o.isSavingBlocked = [self] { return self && self->isSavingBlocked(); };
    o.onSavingBlocked = [self] {
        if (self)
            self->checkPermission();
    };
    o.onSave = [self]() -> QCoro::Task<> {
        // The caller awaits a task in either case, so a closed screen returns one that finishes at
        // once. The lambda has no captures, so nothing it needs can disappear with it.
        if (!self)
            return []() -> QCoro::Task<> { co_return; }();
        return self->save();
    };
    auto* form = new GenericProductServiceForm(std::move(o));
    form_ = form;
    return form;
}

// Loads in a fixed order: account settings, master lists, then the item. The guard is checked
// after each wait because closing the screen destroys this object while the coroutine is
// suspended; the local shared pointers keep the controllers in use alive meanwhile.
QCoro::Task<> ProductServiceForm::prepare() {
    const platform::async::Guard alive(this);
    const std::shared_ptr<GenericProductServiceController> c = c_;
    const auto settings = Registry::instance().put<AccountSettingController>(
        [] { return std::make_shared<AccountSettingController>(); });
    auto fetching = settings->fetchAccountSettingList();
    co_await std::move(fetching); // its failures are logged there
    if (!alive)
        co_return;
    const std::shared_ptr<CustomListController> lists = c->customListController;
    // The kind and the vehicle flow are passed as they stand now, after the settings have arrived.
    auto prefetching = lists->prefetchProductServiceMasterData(options_.isService, isVehicleFlow());
    co_await std::move(prefetching);
    if (!alive)
        co_return;
    const QString id = options_.productServiceId.value_or(QString());
    // Started without waiting, so prepare ends before the item is in. The add flow normally has no
    // id and stops here, as does an opener that gave no loader.
    if (!id.isEmpty() && options_.onFetchProductServiceDetail)
        platform::async::fireAndForget(options_.onFetchProductServiceDetail(id), this);
}

void ProductServiceForm::refreshCoreBusiness() {
    // An item being edited keeps its own core business; a reload from the profile would replace
    // it. The route callback asks the same question, but a direct call needs this test too.
    if (c_->isEdit.get())
        return;
    CoreBusinessRefreshHelper* helper = coreBusiness_->coreBusinessHelper();
    if (!helper)
        return;
    const std::shared_ptr<GenericProductServiceController> c = c_;
    // The callback owns a reference to the controller, so the services can still be fetched if the
    // sub category arrives after the screen has closed.
    CoreBusinessRefreshHelper::SubCategoryLoaded onLoaded = [c](qint64 id) {
        return c->fetchServices(id);
    };
    auto reloading =
        helper->reloadCoreBusinessFromProfile(&c->coreBusinessController, c->coreBusinessName,
                                              std::move(onLoaded), c->coreBusinessId, c.get());
    // The reload is not awaited here; a failure ends up in the log with this prefix.
    ControllerRequest::startLogged(std::move(reloading),
                                   QStringLiteral("Error refreshing core business: "), this);
}

// ---- Handlers -------------------------------------------------------------------------------

void ProductServiceForm::onMrpChanged(const QString& text) {
    // Text that is no amount counts as 0 and is therefore not valid. When the item is sold on the
    // marketplace an empty field is an error at once; otherwise the price is optional, so "" shows
    // no error while "0" does. The comparison ignores case, so "Yes" counts too.
    const bool valid = platform::number::Money::fromTextOrZero(text).isPositive();
    c_->mrpValid.set(valid);
    if (c_->isSellProduct.get().toLower() == QLatin1String("yes"))
        c_->mrpError.set(!valid);
    else
        c_->mrpError.set(!text.isEmpty() && !valid);
}

// The selling price is required in both flows, so unlike the MRP an empty text raises the error
// too.
void ProductServiceForm::onSellingPriceChanged(const QString& text) {
    const bool valid = platform::number::Money::fromTextOrZero(text).isPositive();
    c_->sellingPriceValid.set(valid);
    c_->sellingPriceError.set(!valid);
}

void ProductServiceForm::onPurchasePriceChanged(const QString& text) {
    // The field is marked valid only after validation has started. Typing "100" before that leaves
    // the flag false; the same text afterwards sets it.
    c_->purchasePriceValid.set(!text.trimmed().isEmpty() && c_->validationStarted.get());
}

void ProductServiceForm::onUnitChanged(const QString& unit) {
    c_->unitOfMeasure.set(unit);
    c_->unitError.set(false);
}

void ProductServiceForm::onReverseChargeChanged(const QString& value) {
    c_->reverseCharge.set(value);
}

void ProductServiceForm::onSerialNoFlagChanged(const QString& value) {
    // The flag is stored before the sync, so the serial number fields are matched against the new
    // choice and not the previous one.
    c_->serialNoFlag.set(value);
    c_->syncSerialNoControllers();
}

void ProductServiceForm::onOpeningAmountChanged(const QString& text) {
    // fromText can yield nothing, which separates unreadable text from a real zero: "0" is valid,
    // "-5" and "abc" are not. The error is dropped while typing, whatever the amount.
    const auto amount = platform::number::Money::fromText(text);
    c_->openingAmountValid.set(amount && !amount->isNegative());
    c_->openingAmountError.set(false);
}

void ProductServiceForm::onProductCategoryChanged(const QString& name) {
    c_->productCategoryController.setText(name);
    c_->productCategoryValid.set(!name.trimmed().isEmpty());
    // A missing category is an error just for a product in the vehicle flow; services and other
    // businesses may leave it out.
    c_->productCategoryError.set(name.isEmpty() && isVehicleFlow() && !options_.isService);
}

// Keeps the chosen slab, its text and the two flags in step. Clearing the slab is an error only if
// GST is enabled in the account settings, so a business without GST can leave the field empty.
void ProductServiceForm::onGstTaxChanged(std::optional<GstTaxData> slab) {
    c_->selectedGstTax.set(slab);
    if (!slab) {
        c_->gstTaxController.clear();
        c_->gstTaxValid.set(false);
        const auto settings = Registry::instance().put<AccountSettingController>(
            [] { return std::make_shared<AccountSettingController>(); });
        c_->gstTaxError.set(settings->isGstEnabled());
        return;
    }
    c_->gstTaxController.setText(slab->gstPercentage.value_or(QString()));
    c_->gstTaxValid.set(true);
    c_->gstTaxError.set(false);
}

// Vehicle types belong to a category, so a new category drops the chosen type with its flags
// before the matching types are fetched. Otherwise a type of the previous category could be saved
// with the new one.
void ProductServiceForm::onVehicleCategoryChanged(
    std::optional<VehicleCategoryVehicleCategory> category) {
    const std::shared_ptr<CustomListController> lists = c_->customListController;
    lists->selectedVehicleCategory.set(category);
    lists->vehicleCategoryError.set(false);
    lists->vehicleCategoryValid.set(category.has_value());
    lists->selectedVehicleType.set(std::nullopt);
    lists->vehicleTypeError.set(false);
    lists->vehicleTypeValid.set(false);
    // A category with id 7 gives "7"; no category, or one without an id, gives an empty string,
    // and the fetch is still started with it.
    const QString id = category && category->id ? QString::number(*category->id) : QString();
    // The fetch is tied to the list controller rather than to this widget, since its result
    // belongs to the lists.
    platform::async::fireAndForget(lists->fetchVehicleTypes(id), lists.get());
}

void ProductServiceForm::onVehicleTypeChanged(std::optional<VehicleTypeVehicleType> type) {
    const std::shared_ptr<CustomListController> lists = c_->customListController;
    lists->selectedVehicleType.set(type);
    lists->vehicleTypeError.set(false);
    lists->vehicleTypeValid.set(type.has_value());
    // Variants depend on the type, so suggestions, list, typed text and valid flag are emptied
    // before the new fetch. A type without an id starts no fetch and leaves the list empty.
    c_->vehicleVariantSuggestions.clear();
    lists->vehicleVariantList.clear();
    c_->vehicleVariantController.clear();
    c_->vehicleVariantValid.set(false);
    if (type && type->id)
        platform::async::fireAndForget(lists->fetchVehicleVariants(QString::number(*type->id)),
                                       lists.get());
}

// Unlike category and type, the fuel choice resets no other field and fetches nothing.
void ProductServiceForm::onFuelTypeChanged(std::optional<FuelTypeFuelType> fuel) {
    const std::shared_ptr<CustomListController> lists = c_->customListController;
    lists->selectedFuelType.set(fuel);
    lists->fuelTypeError.set(false);
    lists->fuelTypeValid.set(true);
}

void ProductServiceForm::onGearTypeChanged(std::optional<GearTypeGearType> gear) {
    const std::shared_ptr<CustomListController> lists = c_->customListController;
    lists->selectedGearType.set(gear);
    lists->gearTypeError.set(false);
    lists->gearTypeValid.set(true);
}

// A user who is not an employee is never blocked here. For an employee the right is read anew on
// each call, so a permission changed while the screen is open takes effect at the next press.
bool ProductServiceForm::isSavingBlocked() const {
    if (!isEmployee_)
        return false;
    const bool edit = c_->isEdit.get();
    if (permissionController_)
        return !(edit ? permissionController_->editProductServicePermission.get()
                      : permissionController_->addProductServicePermission.get());
    const QString right = edit ? kEditItems : kAddItems;
    // A missing callback counts as a refusal, so without a source of rights an employee cannot
    // save.
    return !(options_.employeeHasPermission && options_.employeeHasPermission(right));
}

// Pairs with isSavingBlocked: that one answers silently, this one also tells the user. With a
// permission controller its own check decides the result and shows the message.
bool ProductServiceForm::checkPermission() {
    if (!isSavingBlocked())
        return true;
    if (permissionController_) // its refusal toast
        return c_->isEdit.get() ? permissionController_->checkEditProductServicePermission(this)
                                : permissionController_->checkAddProductServicePermission(this);
    const QString right = c_->isEdit.get() ? kEditItems : kAddItems;
    ToastOptions titled;
    titled.title = QStringLiteral("Permission Denied");
    // In the edit flow this reads "You do not have permission to edit items. Please contact your
    // administrator."
    ModernToast::showError(QStringLiteral("You do not have permission to ") + right +
                               QStringLiteral(". Please contact your administrator."),
                           this, titled);
    return false;
}

QCoro::Task<> ProductServiceForm::save() {
    // Asked again here although the form asks isSavingBlocked too, because save is public and can
    // be called without going through the form.
    if (!checkPermission())
        co_return;
    const std::shared_ptr<GenericProductServiceController> c = c_;
    // The controller gets a guarded pointer, which turns null if the screen closes during the
    // request. The local controller reference lasts until the request ends, and no member is used
    // after the wait.
    const QPointer<QWidget> context(this);
    if (c->isEdit.get()) {
        auto updating = c->productServiceUpdate(context, options_.onSaved);
        co_await std::move(updating);
    } else {
        auto creating = c->productServiceRegistration(context, options_.onSaved);
        co_await std::move(creating);
    }
}

namespace {

// The item selection sheet opens this screen to add or edit a catalogue item.
[[maybe_unused]] const bool kSelectionFormInstalled = [] {
    // Runs during static initialisation, so the builder is in place without anyone calling into
    // this code. The constant exists for that side effect alone.
    GenericServiceSelectionController::setCatalogueFormPageBuilder(
        [](const CatalogueFormPage& page) -> QWidget* {
            // Designated initialisers must follow the order of the struct's fields. The fields
            // left out keep their defaults, so with no permission callback an employee is checked
            // through the registered permission controller.
            return new ProductServiceForm(
                {.productServiceController = page.controller,
                 .isEdit = page.isEdit,
                 .isService = page.isService,
                 .productServiceId = page.productServiceId,
                 .onFetchProductServiceDetail = page.onFetchProductServiceDetail});
        });
    return true;
}();

} // namespace

} // namespace corvane
