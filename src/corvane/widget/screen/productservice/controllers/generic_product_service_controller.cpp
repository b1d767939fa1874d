/*
 * Runs the form that adds or edits one product or service, and the paged list of such items. Field
 * texts, picked entries and most flags live in this controller, while the catalogue rows and the
 * vehicle pickers sit in a list controller it takes from the registry. An item enters by
 * populateFieldsFromProductService, fetchShopListDetail or a tapped suggestion, is checked by
 * validateFields and leaves through saveItem. Item loads carry a generation number, and name, SKU
 * and brand searches a ticket; both are compared after a wait, so an outdated answer writes
 * nothing. onInit sets the defaults before the form is used, and onClose stops the waiting
 * searches.
 */
#include "corvane/widget/screen/productservice/controllers/generic_product_service_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/models/entity/product_registration_entity.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/helper/keyboard_dismiss_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/controllers/custom_add_update_controller.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/screen/account/controllers/account_setting_controller.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "corvane/widget/yes_no_dialog.h"
#include "platform/async/fire_and_forget.h"
#include "platform/json/json.h"
#include "platform/json/text_forms.h"
#include "platform/number/amount.h"
#include "platform/number/money.h"
#include "platform/state/registry.h"

#include <QApplication>
#include <QPointer>

#include <cmath>
#include <exception>

namespace corvane {

using platform::state::Registry;
using platform::state::Rx;
using platform::state::RxList;

namespace {

// The decimal a quantity or percentage text holds (surrounding blanks allowed); none for any
// other text.
std::optional<double> decimalOf(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A price of the pricing section (MRP, selling price) read as exact money: it passes when it
// reads as an amount of at least one paisa.
bool isPositivePrice(const QString& text) {
    const auto price = platform::number::Money::fromText(text);
    // A text that cannot be read as money yields no amount and counts as not positive, so a blank
    // or wrong price fails here without a test of its own in the callers.
    return price && price->isPositive();
}

// Missing and empty are the same to the form. Writing the result into a field therefore also wipes
// what an earlier item left there, which the loaders rely on.
QString textOr(const std::optional<QString>& text) {
    return text.value_or(QString());
}

// A quantity as the server sends it: 0 when missing or no number.
double decimalOr0(const std::optional<QString>& text) {
    // A text such as "abc" and a missing value both end as 0, so a caller that must tell "none"
    // from "0" has to look at the source text as well, as fetchShopListDetail does.
    return decimalOf(textOr(text)).value_or(0.0);
}

// The MRP with its paise, without a trailing ".0" (99.5 shows "99.5", 120.0 shows "120").
QString mrpText(const std::optional<double>& mrp) {
    return mrp ? platform::number::textWithoutPointZero(*mrp) : QString();
}

// Finds a picker entry by the id an item carries. With duplicate ids the first entry in list order
// wins, and the result is a copy, so it stays valid when the list is fetched again.
template <typename T>
std::optional<T> firstWithId(const QList<T>& list, const std::optional<qint64>& id) {
    // An absent id has to stop here. The ids are compared as optionals, and two empty optionals
    // are equal, so without this test "no id" would match the first entry that has none.
    if (!id)
        return std::nullopt;
    for (const T& entry : list)
        if (entry.id == id)
            return entry;
    return std::nullopt;
}

const QString kLoadError = QStringLiteral("Error fetching ProductService details: ");

} // namespace

// Only the callback and the starting rows are set up here; defaults, listeners and the first load
// belong to onInit.
GenericProductServiceController::GenericProductServiceController(
    LoadCoreBusiness onLoadCoreBusiness)
    : onLoadCoreBusiness(std::move(onLoadCoreBusiness)) {
    // This one list controller is read and written throughout the class: it holds the catalogue
    // rows, the vehicle pickers with their flags, the GST slabs and the HSN suggestions. Clearing
    // a picker there is thus visible to whoever else shows it.
    customListController = Registry::instance().put<CustomListController>(
        [] { return std::make_shared<CustomListController>(); }, {}, true);
    // Each of the two "similar" lists starts with one empty row for the user to type in. The first
    // specification row is added in onInit instead.
    similarProductServiceSkuControllers.add(newRowController());
    similarProductServiceNameControllers.add(newRowController());
}

// Rows made by newRowController belong to ownedRows_, so those still in it, for example the serial
// number rows onClose leaves alone, are freed together with the controller.
GenericProductServiceController::~GenericProductServiceController() = default;

// ---- Lifecycle ------------------------------------------------------------------------------

void GenericProductServiceController::onInit() {
    // Fetching the settings first also puts them in the registry, which _normalizeTaxTypes tests
    // before it does anything.
    const std::shared_ptr<AccountSettingController> settings = accountSettings();
    // Only a new item gets the account's GST mode as a default. In edit mode the modes come from
    // the item, and a default written here could pass for the item's own value.
    if (!isEdit.get()) {
        const QString mode = defaultGstMode();
        sellingPriceGstMode.set(mode);
        purchasePriceGstMode.set(mode);
    }
    serialNoFlag.set(QStringLiteral("No"));
    stockMaintain.set(QStringLiteral("Yes"));
    reverseCharge.set(QString());
    isGst.set(true);
    // In edit mode this call already gives an empty purchase mode the account's default, while an
    // empty selling mode stays empty until the item or the listener below fills it.
    _normalizeTaxTypes();

    // A GST switch loaded or changed later fills only the modes nobody chose yet.
    ever(settings->isGst, [this](const int value) {
        const QString mode = value == 1 ? kWithGst : kWithoutGst;
        if (sellingPriceGstMode.get().isEmpty())
            sellingPriceGstMode.set(mode);
        if (purchasePriceGstMode.get().isEmpty())
            purchasePriceGstMode.set(mode);
        _normalizeTaxTypes();
    });

    // Zero is shown as an empty field, so the user types into a blank rather than behind a "0".
    // For example 12.0 shows as "12" and 2.5 as "2.50".
    const auto showQuantity = [](TextEditingController& field, double value) {
        field.setText(value != 0.0 ? _formatDouble(value) : QString());
    };
    showQuantity(stockQtyController, stockQty.get());
    showQuantity(openingQtyController, openingQty.get());
    showQuantity(minStockQtyController, minStockQty.get());

    hsnType.set(isService.get() ? QStringLiteral("Service") : QStringLiteral("Goods"));
    // The HSN type follows the product or service switch. It goes to the HSN lookup as a filter
    // and, after a save, to the HSN sync.
    ever(isService, [this](const bool service) {
        hsnType.set(service ? QStringLiteral("Service") : QStringLiteral("Goods"));
    });

    if (!isEdit.get()) {
        mrpController.clear();
        sellingPriceController.clear();
        purchasePriceController.clear();
        openingAmountController.clear();
    }
    // The form needs at least one specification row, and removeSpecificationRow never takes the
    // last one away, so the first is made here.
    addSpecificationRow();
    if (onLoadCoreBusiness) {
        auto loading = onLoadCoreBusiness(this);
        // The load is not awaited, so the rest of onInit may run before the core business is
        // known. Code that depends on it, such as populateFieldsFromProductService, loads it again
        // when the name is still empty.
        platform::async::fireAndForget(std::move(loading), this);
    }
    // Runs last because it judges the texts and defaults written above. An edit skips it: its
    // fields are still empty until the item arrives, and each would be marked as an error.
    if (!isEdit.get())
        applyInitialValidation();
}

// Ends what could still run or be shown after the form closes: first the delayed searches, then
// the row fields.
void GenericProductServiceController::onClose() {
    // The waiting callbacks capture this, so all seven have to be cancelled before the controller
    // can go. A debounce added to the class needs its place in this list.
    for (DebounceHelper* wait :
         {&vehicleNameDebounce, &vehicleBrandDebounce, &vehicleVariantDebounce, &skuDebounce,
          &nameDebounce, &brandDebounce, &hsnDebounce})
        wait->cancel();
    // Releasing a row leaves its pointer in the list until the clear that follows. Nothing may
    // read the rows between the two steps.
    for (const SpecificationRow& row : specificationRows.get()) {
        _safeDisposeController(row.name);
        _safeDisposeController(row.value);
    }
    specificationRows.clear();
    for (TextEditingController* row : similarProductServiceSkuControllers.get())
        _safeDisposeController(row);
    similarProductServiceSkuControllers.clear();
    for (TextEditingController* row : similarProductServiceNameControllers.get())
        _safeDisposeController(row);
    similarProductServiceNameControllers.clear();
}

std::shared_ptr<AccountSettingController> GenericProductServiceController::accountSettings() const {
    return Registry::instance().put<AccountSettingController>(
        [] { return std::make_shared<AccountSettingController>(); });
}

// ---- Mode and defaults ----------------------------------------------------------------------

QString GenericProductServiceController::defaultGstMode() {
    // Both switches must be on for prices to start with GST; one alone gives the mode without it.
    // gstApplies uses the same condition, so a form that defaults to GST also demands the HSN code
    // and the rate.
    const std::shared_ptr<AccountSettingController> settings = accountSettings();
    return settings->isGstEnabled() && settings->isSubGstEnabled() ? kWithGst : kWithoutGst;
}

QString GenericProductServiceController::_coreBusinessKey() const {
    // The name is trimmed and put in upper case before it is looked up, so " Garage " and "garage"
    // give the same key. An entry of kVehicleFlowKeys therefore has to be in upper case to match.
    return coreBusinessName.get().trimmed().toUpper();
}

bool GenericProductServiceController::isCoreBusinessVehicleFlow() const {
    return kVehicleFlowKeys.contains(_coreBusinessKey());
}

bool GenericProductServiceController::shouldShowVehicleFields() const {
    // Services have no vehicle fitment even when the business is of the vehicle kind. This test
    // decides whether the vehicle fields are loaded, marked as valid and sent.
    return isCoreBusinessVehicleFlow() && !isService.get();
}

QString GenericProductServiceController::_formatDouble(double value) {
    // Whole numbers lose their fraction and others get two digits: 120.0 becomes "120" and 2.5
    // becomes "2.50".
    if (value == std::trunc(value))
        return platform::number::textWithoutPointZero(value);
    return platform::number::fixed2(value);
}

// Brings both price modes to one of the two known texts. An empty selling mode is left empty, so
// that the settings listener of onInit can still fill it, while an empty purchase mode gets the
// default at once.
void GenericProductServiceController::_normalizeTaxTypes() {
    // defaultGstMode puts a settings controller in the registry by itself, so the test has to come
    // before it; otherwise tidying the modes would create one.
    if (!Registry::instance().isRegistered<AccountSettingController>())
        return;
    const QString fallback = defaultGstMode();
    for (Rx<QString>* mode : {&sellingPriceGstMode, &purchasePriceGstMode}) {
        const QString value = mode->get();
        if (value.isEmpty() || value == kWithGst || value == kWithoutGst)
            continue;
        // Only a foreign text gets here. One that contains "without" in any case maps to the mode
        // without GST, and everything else, "null" included, falls back to the account's default.
        mode->set(value.toLower().contains(QLatin1String("without")) ? kWithoutGst : fallback);
    }
    const QString purchase = purchasePriceGstMode.get();
    if (purchase.isEmpty() || purchase == QLatin1String("null"))
        purchasePriceGstMode.set(fallback);
}

// ---- Resets ---------------------------------------------------------------------------------

void GenericProductServiceController::resetForm() {
    // A load still running writes nothing into the cleared form.
    ++loadGeneration_;
    // Only fields that are members are listed. Fields of the growing rows are owned by ownedRows_
    // and are replaced below, not cleared.
    for (TextEditingController* field : {&vehicleNameController,
                                         &vehicleBrandController,
                                         &vehicleVariantController,
                                         &nameController,
                                         &skuController,
                                         &brandManufacturerController,
                                         &mrpController,
                                         &sellingPriceController,
                                         &stockQtyController,
                                         &warrantyController,
                                         &descriptionController,
                                         &productTypeController,
                                         &productCategoryController,
                                         &manufacturingYearController,
                                         &hsnCodeController,
                                         &gstTaxController,
                                         &openingQtyController,
                                         &openingAmountController,
                                         &serialNoTextController,
                                         &minStockQtyController,
                                         &purchasePriceController})
        field->clear();

    // The rows are released and replaced rather than emptied, so pointers to old row fields are
    // dead after a reset. Views have to take the rows from the lists again.
    replaceWithOneEmptyRow(similarProductServiceSkuControllers);
    replaceWithOneEmptyRow(similarProductServiceNameControllers);
    for (TextEditingController* row : serialNoControllers.get())
        _safeDisposeController(row);
    serialNoControllers.clear();
    for (const SpecificationRow& row : specificationRows.get()) {
        _safeDisposeController(row.name);
        _safeDisposeController(row.value);
    }
    // One assignment swaps the freed rows for a fresh pair, which keeps the rule that the form has
    // at least one specification row.
    specificationRows.assignAll({SpecificationRow{newRowController(), newRowController()}});

    stockQty.set(0.0);
    minStockQty.set(0.0);
    openingQty.set(0.0);
    unitOfMeasure.set(QString());
    stockMaintain.set(QStringLiteral("Yes"));
    isSellProduct.set(QString());
    // The modes return to the account's default, not to empty. A loader that runs after the reset
    // overwrites them with the item's own.
    const QString mode = defaultGstMode();
    sellingPriceGstMode.set(mode);
    purchasePriceGstMode.set(mode);
    reverseCharge.set(QString());
    hsnDescription.set(QString());
    serialNoFlag.set(QStringLiteral("No"));
    manufacturingYear.set(std::nullopt);
    selectedGstTax.set(std::nullopt);
    coreBusinessId.set(std::nullopt);
    selectedProductCategory.set(std::nullopt);
    // With the id gone an update would have no target, so a loader must set it again after the
    // reset. isEdit and isService are not touched here; populateFieldsFromProductService raises
    // isEdit itself.
    productServiceId.set(std::nullopt);
    isHsnCodeSelected.set(false);
    selectedHsnId.set(std::nullopt);
    selectedHsnDescription.set(std::nullopt);

    // These pickers live in the shared list controller but belong to the form's state; left alone,
    // the next item would start with the vehicle picked for the last one.
    CustomListController& lists = *customListController;
    lists.hsnCodeList.clear();
    lists.selectedVehicleCategory.set(std::nullopt);
    lists.selectedVehicleType.set(std::nullopt);
    lists.selectedFuelType.set(std::nullopt);
    lists.selectedGearType.set(std::nullopt);
    lists.isVehicleNameLoading.set(false);
    lists.vehicleNameList.clear();

    selectedService.set(std::nullopt);
    selectedProductType.set(std::nullopt);
    vehicleBrandSuggestions.clear();
    vehicleVariantSuggestions.clear();
    skuSuggestions.clear();
    nameSuggestions.clear();
    brandSuggestions.clear();
    images.clear();

    // The flags are cleared after all values are written, so a flag raised by one of those writes
    // does not survive the reset.
    _resetValidationOnly();
    validationStarted.set(false);
}

// Lowers both flags of each field and leaves validationStarted as it is, since
// applyInitialValidation raises that itself and resetForm lowers it. A new field with an error and
// a valid flag has to be added here.
void GenericProductServiceController::_resetValidationOnly() {
    for (Rx<bool>* flag : {&vehicleNameError,
                           &vehicleNameValid,
                           &vehicleBrandError,
                           &vehicleBrandValid,
                           &vehicleVariantError,
                           &vehicleVariantValid,
                           &nameError,
                           &nameValid,
                           &skuError,
                           &skuValid,
                           &brandManufacturerError,
                           &brandManufacturerValid,
                           &mrpError,
                           &mrpValid,
                           &sellingPriceError,
                           &sellingPriceValid,
                           &stockQtyError,
                           &stockQtyValid,
                           &unitError,
                           &unitValid,
                           &serviceError,
                           &serviceValid,
                           &productTypeError,
                           &productTypeValid,
                           &productCategoryError,
                           &productCategoryValid,
                           &manufacturingYearError,
                           &manufacturingYearValid,
                           &hsnCodeError,
                           &hsnCodeValid,
                           &gstTaxError,
                           &gstTaxValid,
                           &openingQtyError,
                           &openingQtyValid,
                           &openingAmountError,
                           &openingAmountValid,
                           &serialNoError,
                           &serialNoValid,
                           &minStockQtyError,
                           &minStockQtyValid,
                           &purchasePriceError,
                           &purchasePriceValid})
        flag->set(false);
    CustomListController& lists = *customListController;
    for (Rx<bool>* flag : {&lists.vehicleCategoryError, &lists.vehicleCategoryValid,
                           &lists.vehicleTypeError, &lists.vehicleTypeValid, &lists.fuelTypeError,
                           &lists.fuelTypeValid, &lists.gearTypeError, &lists.gearTypeValid})
        flag->set(false);
}

// Lowers error flags only. Those of the opening, serial number, minimum stock and purchase price
// fields are not among them; fetchShopListDetail lowers these itself before it calls this.
void GenericProductServiceController::resetErrorStates() {
    CustomListController& lists = *customListController;
    for (Rx<bool>* flag : {&vehicleNameError,
                           &vehicleBrandError,
                           &vehicleVariantError,
                           &nameError,
                           &skuError,
                           &brandManufacturerError,
                           &mrpError,
                           &sellingPriceError,
                           &stockQtyError,
                           &unitError,
                           &serviceError,
                           &productTypeError,
                           &productCategoryError,
                           &manufacturingYearError,
                           &hsnCodeError,
                           &gstTaxError,
                           &lists.vehicleCategoryError,
                           &lists.vehicleTypeError,
                           &lists.fuelTypeError,
                           &lists.gearTypeError})
        flag->set(false);
}

// The counterpart of resetErrorStates for the valid flags. A finished detail load calls both, so
// that a loaded item starts without marks.
void GenericProductServiceController::resetSuccessStates() {
    CustomListController& lists = *customListController;
    for (Rx<bool>* flag :
         {&vehicleNameValid, &vehicleBrandValid, &vehicleVariantValid, &nameValid, &skuValid,
          &brandManufacturerValid, &mrpValid, &sellingPriceValid, &stockQtyValid, &serviceValid,
          &productTypeValid, &productCategoryValid, &manufacturingYearValid, &hsnCodeValid,
          &gstTaxValid, &lists.vehicleCategoryValid, &lists.vehicleTypeValid, &lists.fuelTypeValid,
          &lists.gearTypeValid})
        flag->set(false);
}

// Marks what a new item still lacks, without a toast and without stopping at the first gap. Apart
// from the brand, a field that is filled in is not shown as valid yet; its flag stays down until
// the user edits it or validateFields runs.
void GenericProductServiceController::applyInitialValidation() {
    // While an item is being written into the form many fields are still blank, and judging them
    // now would show errors for values about to arrive.
    if (isItemLoading.get())
        return;
    _resetValidationOnly();
    const auto given = [](const TextEditingController& field) {
        return !field.text().trimmed().isEmpty();
    };
    nameError.set(!given(nameController));
    nameValid.set(false);
    brandManufacturerError.set(false);
    brandManufacturerValid.set(given(brandManufacturerController));
    sellingPriceError.set(!given(sellingPriceController));
    sellingPriceValid.set(false);
    // Without GST on the account the code and the rate are optional, so their flags stay down from
    // the reset above.
    if (gstApplies()) {
        hsnCodeError.set(!given(hsnCodeController));
        hsnCodeValid.set(false);
        gstTaxError.set(!given(gstTaxController));
        gstTaxValid.set(false);
    }
    // An empty MRP is no error at this point; only one that is given and is not a positive amount,
    // such as "0", is marked.
    if (given(mrpController)) {
        mrpError.set(!isPositivePrice(mrpController.text()));
    } else {
        mrpError.set(false);
    }
    mrpValid.set(false);
    if (!isEdit.get())
        unitError.set(unitOfMeasure.get().isEmpty());
    unitValid.set(false);
    // The category is asked for only with a new product in the vehicle flow. Either a typed text
    // or a picked entry is enough.
    if (isCoreBusinessVehicleFlow() && !isService.get() && !isEdit.get())
        productCategoryError.set(!given(productCategoryController) &&
                                 !selectedProductCategory.get().has_value());
    productCategoryValid.set(false);
    // From here on _updateQuantityCore no longer lowers an error flag by itself when a number is
    // accepted.
    validationStarted.set(true);
}

// ---- Rows -----------------------------------------------------------------------------------

TextEditingController* GenericProductServiceController::newRowController(const QString& text) {
    auto owned = std::make_unique<TextEditingController>(text);
    TextEditingController* row = owned.get();
    // The map takes ownership under the raw pointer as key, so the pointer has to be read before
    // the move. Lists hold the bare pointer only, and _safeDisposeController is the one way to
    // free a single row early.
    ownedRows_.emplace(row, std::move(owned));
    return row;
}

// Frees one row field by erasing its owner. Null is ignored, and a pointer the map does not hold
// erases nothing, so releasing a row twice has no further effect. Whoever calls this must also
// take the pointer out of its list.
void GenericProductServiceController::_safeDisposeController(TextEditingController* controller) {
    if (controller == nullptr)
        return;
    try {
        ownedRows_.erase(controller);
    } catch (...) {
        // Releasing a row never fails its caller.
    }
}

void GenericProductServiceController::replaceWithOneEmptyRow(RxList<TextEditingController*>& rows) {
    for (TextEditingController* row : rows.get())
        _safeDisposeController(row);
    rows.assignAll({newRowController()});
}

void GenericProductServiceController::addSpecificationRow() {
    specificationRows.add(SpecificationRow{newRowController(), newRowController()});
}

void GenericProductServiceController::removeSpecificationRow(qsizetype index) {
    // The form always keeps one row; an index outside the rows changes nothing.
    if (specificationRows.size() <= 1 || index < 0 || index >= specificationRows.size())
        return;
    // The pair is copied before removal because the list entry is gone afterwards, and the fields
    // are freed last, so the list never shows a row whose fields no longer exist.
    const SpecificationRow row = specificationRows.at(index);
    specificationRows.removeAt(index);
    _safeDisposeController(row.name);
    _safeDisposeController(row.value);
}

// Shared by the name and SKU rows. Unlike the specification rows there is no minimum: the last row
// can go too, and an index outside the list is ignored.
void GenericProductServiceController::removeSimilarRow(RxList<TextEditingController*>& rows,
                                                       qsizetype index) {
    if (index < 0 || index >= rows.size())
        return;
    // Take the pointer, shorten the list, then free: in this order anything that reacts to the
    // list change finds only living rows.
    TextEditingController* row = rows.at(index);
    rows.removeAt(index);
    _safeDisposeController(row);
}

void GenericProductServiceController::addSimilarProductServiceNameRow() {
    similarProductServiceNameControllers.add(newRowController());
}

void GenericProductServiceController::removeSimilarProductServiceNameRow(qsizetype index) {
    removeSimilarRow(similarProductServiceNameControllers, index);
}

void GenericProductServiceController::addSimilarProductServiceSkuRow() {
    similarProductServiceSkuControllers.add(newRowController());
}

void GenericProductServiceController::removeSimilarProductServiceSkuRow(qsizetype index) {
    removeSimilarRow(similarProductServiceSkuControllers, index);
}

// ---- Quantities and serial numbers ----------------------------------------------------------

void GenericProductServiceController::_updateQuantityCore(Rx<bool>& errorFlag, Rx<bool>& validFlag,
                                                          Rx<double>& value, const QString& text,
                                                          bool triggerSerialSync) {
    // Only a truly empty text is neutral. Blanks alone are not empty here, hold no number, and so
    // end in the error branch.
    if (text.isEmpty()) {
        value.set(0.0);
        validFlag.set(false);
        errorFlag.set(false);
    } else if (const std::optional<double> number = decimalOf(text);
               number && (*number >= 0.0 || isEdit.get())) {
        // A negative number is accepted in edit mode only, since a stored stock may already be
        // below zero. "-3" gives -3 and valid in an edit, but 0 and an error for a new item.
        value.set(*number);
        if (!validationStarted.get())
            errorFlag.set(false);
        validFlag.set(true);
    } else {
        value.set(0.0);
        errorFlag.set(true);
        validFlag.set(false);
    }
    // Serial rows follow stock plus opening quantity, so those two fields ask for the sync. The
    // minimum stock has no part in the sum and passes false.
    if (triggerSerialSync)
        syncSerialNoControllers();
}

void GenericProductServiceController::updateStockQtyFromText(const QString& text) {
    if (text.trimmed().isEmpty() && isSellProduct.get().toLower() == QLatin1String("yes")) {
        // An item sold on the marketplace needs a stock.
        stockQty.set(0.0);
        stockQtyValid.set(false);
        stockQtyError.set(true);
        // This branch returns before _updateQuantityCore, which would otherwise do the sync, so
        // the rows are adjusted to the emptied stock here.
        syncSerialNoControllers();
        return;
    }
    _updateQuantityCore(stockQtyError, stockQtyValid, stockQty, text, true);
}

void GenericProductServiceController::updateOpeningQtyFromText(const QString& text) {
    _updateQuantityCore(openingQtyError, openingQtyValid, openingQty, text, true);
}

void GenericProductServiceController::updateMinStockQtyFromText(const QString& text) {
    _updateQuantityCore(minStockQtyError, minStockQtyValid, minStockQty, text, false);
}

// Makes the number of serial fields equal to the whole units in stock and opening together,
// keeping what is typed in the rows that remain. It reads serialNoFlag, stockQty and openingQty,
// so a loader must set all three first.
void GenericProductServiceController::syncSerialNoControllers() {
    if (serialNoFlag.get() != QLatin1String("Yes")) {
        for (TextEditingController* row : serialNoControllers.get())
            _safeDisposeController(row);
        serialNoControllers.clear();
        return;
    }
    // The sum is cut to whole units, not each part: 1.5 in stock and 1.5 opening make 3 rows,
    // while cutting first would give 2.
    const double units = std::trunc(stockQty.get() + openingQty.get());
    // The limit is applied while the value is still a double, because converting a double too
    // large for the integer type is undefined. A negative or zero sum means no rows.
    const qsizetype target =
        units <= 0.0 ? 0 : qsizetype(std::min<double>(units, double(kMaxSerialNoRows)));
    const qsizetype current = serialNoControllers.size();
    if (current < target) {
        QList<TextEditingController*> added;
        added.reserve(target - current);
        for (qsizetype i = current; i < target; ++i)
            added.append(newRowController());
        serialNoControllers.addAll(added);
    } else if (current > target) {
        // The surplus pointers are copied out, the list is shortened, and only then are the fields
        // freed. With 5 rows and a target of 3, rows 4 and 5 go and the first three keep their
        // text.
        const QList<TextEditingController*> surplus = serialNoControllers.get().mid(target);
        serialNoControllers.update(
            [target](QList<TextEditingController*>& rows) { rows.resize(target); });
        for (TextEditingController* row : surplus)
            _safeDisposeController(row);
    } else {
        serialNoControllers.refresh();
    }
}

// Picks the GST slab for a rate text and, on a match, rewrites the field in the slab's own
// spelling and raises its valid flag. A caller that wants no mark must lower the flag afterwards.
// When no slab matches, for example while the list is still empty, nothing is written.
void GenericProductServiceController::setGstTaxByPercentage(
    const std::optional<QString>& percentage) {
    // No rate means no slab. The field's text is left alone, so callers that want it empty clear
    // it themselves.
    if (!percentage || percentage->isEmpty()) {
        selectedGstTax.set(std::nullopt);
        return;
    }
    const std::optional<double> wanted = decimalOf(*percentage);
    for (const GstTaxData& slab : customListController->gstTaxList.get()) {
        const QString slabText = slab.gstPercentage.value_or(QString());
        const std::optional<double> slabValue = decimalOf(slabText);
        const bool sameText = slab.gstPercentage && slabText == *percentage;
        // The comparison by value lets "18.00" find the slab "18", which the texts alone would
        // miss. Both sides must hold a number; otherwise only equal texts match.
        const bool sameNumber = wanted && slabValue && *wanted == *slabValue;
        if (!sameText && !sameNumber)
            continue;
        selectedGstTax.set(slab);
        gstTaxController.setText(slabText);
        gstTaxValid.set(true);
        return;
    }
}

// ---- List side ------------------------------------------------------------------------------

RxList<DashboardShopProductListItems>& GenericProductServiceController::productServiceList() {
    return isService.get() ? customListController->accountServiceList
                           : customListController->dashboardProductList;
}

// This flag belongs to the list controller, and which one it is depends on isService at the moment
// of the call. Code that raises it and lowers it after a wait should keep the reference, as
// fetchShopListDetail does with its pointer.
Rx<bool>& GenericProductServiceController::isLoading() {
    return isService.get() ? customListController->isAccountServiceLoading
                           : customListController->isDashboardProductLoading;
}

Rx<bool>& GenericProductServiceController::isLoadingMoreProductServices() {
    return isService.get() ? customListController->isAccountServiceLoadingMore
                           : customListController->isDashboardProductLoadingMore;
}

std::optional<QString> GenericProductServiceController::_getProfileCoreServiceId() const {
    try {
        Registry& registry = Registry::instance();
        if (!registry.isRegistered<ProfileDetailController>())
            return std::nullopt;
        // The ids go out as one comma list: 3 and 7 become "3,7". No profile controller and no
        // chosen services both give none, which the callers send as an empty text.
        QStringList ids;
        for (const int id : registry.find<ProfileDetailController>()->selectedServiceIds.get())
            ids.append(QString::number(id));
        if (ids.isEmpty())
            return std::nullopt;
        return ids.join(QLatin1Char(','));
    } catch (...) {
        AppLogger::e(QStringLiteral("Error getting core_service_id from profile: ") +
                     ControllerRequest::errorText(std::current_exception()));
        return std::nullopt;
    }
}

QCoro::Task<>
GenericProductServiceController::refreshProductServiceData(std::optional<QString> ownerTag) {
    try {
        QString tag = ownerTag.value_or(QString());
        // Three cases: a tag that is passed, even an empty one, is used as it is; without one the
        // tag last kept by the list is reused; and if that is empty the tag is "All".
        if (!ownerTag) {
            const QString kept = customListController->ownerTag.get();
            tag = kept.isEmpty() ? QStringLiteral("All") : kept;
        }
        // The local shared pointer keeps the list controller alive through the wait, even if this
        // controller is destroyed meanwhile. After the wait no member is touched.
        const std::shared_ptr<CustomListController> lists = customListController;
        if (isService.get()) {
            auto loading = lists->fetchAccountServiceList(1, true, {.ownerTag = tag});
            co_await std::move(loading);
        } else {
            auto loading = lists->fetchDashboardProductServiceList(
                true, {.page = 1,
                       .coreServiceId = _getProfileCoreServiceId().value_or(QString()),
                       .ownerTag = tag});
            co_await std::move(loading);
        }
    } catch (...) {
        // A failed refresh is only logged. It runs after a delete or a save that has already
        // succeeded, and those must not end as a failure because of it.
        AppLogger::e(QStringLiteral("Error refreshing productService data: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
}

QCoro::Task<> GenericProductServiceController::loadMoreProductServices(QString ownerTag) {
    const std::shared_ptr<CustomListController> lists = customListController;
    // The next page has to be asked for with the search of the pages before it, otherwise rows of
    // two different results would be mixed in one list.
    const QString search = searchQuery.get();
    if (isService.get()) {
        // Scrolling can ask many times. A page still on its way, or a list already at its end,
        // makes the call return without a request.
        if (lists->isAccountServiceLoadingMore.get() || !lists->hasMoreAccountServices.get())
            co_return;
        auto loading = lists->fetchAccountServiceList(lists->accountServicePage.get() + 1, false,
                                                      {.search = search, .ownerTag = ownerTag});
        co_await std::move(loading);
    } else {
        if (lists->isDashboardProductLoadingMore.get() || !lists->hasMoreDashboardProducts.get())
            co_return;
        auto loading = lists->fetchDashboardProductServiceList(
            false, {.page = lists->dashboardProductPage.get() + 1,
                    .search = search,
                    .coreServiceId = _getProfileCoreServiceId().value_or(QString()),
                    .ownerTag = ownerTag});
        co_await std::move(loading);
    }
}

void GenericProductServiceController::updateSearchProductService(const QString& text,
                                                                 std::optional<QString> ownerTag) {
    // The text is stored first because loadMoreProductServices reads it for the following pages.
    searchQuery.set(text);
    const std::shared_ptr<CustomListController> lists = customListController;
    // An empty search value sends no "search": the whole list again.
    if (isService.get()) {
        platform::async::fireAndForget(
            lists->fetchAccountServiceList(
                1, true, {.search = text, .ownerTag = ownerTag.value_or(QString())}),
            lists.get());
    } else {
        platform::async::fireAndForget(
            lists->fetchDashboardProductServiceList(
                true, {.page = 1,
                       .search = text,
                       .coreServiceId = _getProfileCoreServiceId().value_or(QString()),
                       .ownerTag = ownerTag}),
            lists.get());
    }
}

QCoro::Task<>
GenericProductServiceController::deleteProductService(DashboardShopProductListItems item) {
    // The flag goes up before the question is shown, so a second tap opens no second dialog and
    // sends no second delete.
    if (isDeleting_)
        co_return;
    isDeleting_ = true;
    const QPointer<GenericProductServiceController> self(this);
    // The kind is fixed before the dialog opens, so the request and the messages fit the item
    // asked about even if isService changes while the user decides.
    const bool service = isService.get();
    try {
        const QString kind = service ? QStringLiteral("Service") : QStringLiteral("Product");
        auto* dialog = new YesNoDialog(QStringLiteral("Delete ") + kind,
                                       QStringLiteral("Are you sure you want to delete this ") +
                                           kind.toLower() + QStringLiteral("?"));
        auto asking = AppDialogHelper::getDialog(dialog, true, this);
        const QVariant answer = co_await std::move(asking);
        // The controller may be destroyed while a wait lasts, and the QPointer then reads null.
        // isDeleting_ went with it, so there is no flag left to lower on this path.
        if (!self)
            co_return;
        // An invalid QVariant converts to false, so an answer without a value counts as "no".
        if (answer.toBool()) {
            const std::shared_ptr<CustomAddUpdateController> writer =
                Registry::instance().put<CustomAddUpdateController>(
                    [] { return std::make_shared<CustomAddUpdateController>(); });
            auto deleting = writer->deleteProductService(
                item.id ? QString::number(*item.id) : QString(), service);
            const std::optional<platform::json::JsonObject> result = co_await std::move(deleting);
            if (!self)
                co_return;
            // The message is taken only when it is a JSON string; a missing one, a null or a
            // number gives an empty text, and the fixed wording is shown instead.
            const auto messageOf = [&result]() -> QString {
                const auto* message = result ? result->if_contains("message") : nullptr;
                if (message == nullptr || !message->is_string())
                    return {};
                return QString::fromUtf8(message->get_string().data(),
                                         qsizetype(message->get_string().size()));
            };
            if (result && isStatusOneOrTrue(*result)) {
                const QString message = messageOf();
                ModernToast::showSuccess(
                    !message.isEmpty() ? message : kind + QStringLiteral(" Deleted successfully"));
                auto reloading = refreshProductServiceData();
                co_await std::move(reloading);
                if (!self)
                    co_return;
            } else {
                const QString message = messageOf();
                ModernToast::showError(!message.isEmpty() ? message
                                                          : QStringLiteral("Failed to delete"));
            }
        }
    } catch (...) {
        AppLogger::e(QStringLiteral("Error deleting: ") +
                     ControllerRequest::errorText(std::current_exception()));
        ModernToast::showError(QStringLiteral("Something went wrong. Please try again."));
    }
    // Cancel, success, refusal and exception all arrive here as long as the controller lives.
    // Leaving earlier would block every later delete.
    if (self)
        isDeleting_ = false;
}

// Loads the lists the form's pickers need, one step after the other, and finally matches the GST
// text to a slab, which is possible only once the slabs are there.
QCoro::Task<> GenericProductServiceController::ensureMasterDataLoaded() {
    const QPointer<GenericProductServiceController> self(this);
    const std::shared_ptr<CustomListController> lists = customListController;
    try {
        const std::shared_ptr<AccountSettingController> settings = accountSettings();
        auto fetching = settings->fetchAccountSettingList();
        co_await std::move(fetching);
    } catch (...) {
        // The settings are a nicety here: the lists below load all the same.
    }
    if (!self)
        co_return;
    // The slabs are fetched only once; a filled list is kept.
    if (lists->gstTaxList.isEmpty()) {
        auto fetching = lists->fetchGstTaxList();
        co_await std::move(fetching);
        if (!self)
            co_return;
    }
    auto prefetching =
        lists->prefetchProductServiceMasterData(isService.get(), isCoreBusinessVehicleFlow());
    co_await std::move(prefetching);
    if (!self)
        co_return;
    // The text is read after all waits, so a rate typed or loaded in the meantime is the one
    // matched. An item filled in before the slabs arrived gets its slab here.
    const QString gst = gstTaxController.text();
    if (isEdit.get() || !gst.isEmpty())
        setGstTaxByPercentage(gst);
}

QCoro::Task<> GenericProductServiceController::fetchServices(qint64 subCategoryId) {
    Q_UNUSED(subCategoryId);
    co_return;
}

// ---- Loading an item into the form ----------------------------------------------------------

QString GenericProductServiceController::_normalizeTaxValueFromApi(const QString& text) {
    if (text == kWithGst || text == kWithoutGst)
        return text;
    const QString lower = text.toLower();
    if (lower == kWithGst.toLower())
        return kWithGst;
    if (lower == kWithoutGst.toLower())
        return kWithoutGst;
    // "without" also contains "with", so it has to be tested first; in the other order each
    // "without" would be read as with GST.
    if (lower.contains(QLatin1String("without")))
        return kWithoutGst;
    if (lower.contains(QLatin1String("with")))
        return kWithGst;
    return defaultGstMode();
}

// Turns "yes"/"1" and "no"/"0", in any case, into the "Yes" and "No" the form compares with. A
// missing or unknown text gives the default, which the caller picks per field: "Yes" for stock
// keeping, empty for the marketplace switch.
QString GenericProductServiceController::_normalizeBoolFromApi(const std::optional<QString>& text,
                                                               const QString& defaultValue) {
    if (!text)
        return defaultValue;
    const QString lower = text->toLower();
    if (lower == QLatin1String("yes") || lower == QLatin1String("1"))
        return QStringLiteral("Yes");
    if (lower == QLatin1String("no") || lower == QLatin1String("0"))
        return QStringLiteral("No");
    return defaultValue;
}

QString GenericProductServiceController::_formatNumericString(const QString& text) {
    if (text.isEmpty())
        return {};
    const std::optional<double> number = decimalOf(text);
    // A text that is no number, such as "18%", is shown as it came rather than lost, while "18.00"
    // becomes "18".
    if (!number)
        return text;
    return platform::number::textWithoutPointZero(*number);
}

// The test to make after a wait of an item load. The null check stands first because the other two
// read the object, and a reset or a newer load raises loadGeneration_, so the older one no longer
// matches and must stop.
bool GenericProductServiceController::loadStillCurrent(
    const QPointer<GenericProductServiceController>& self, quint64 generation) const {
    return self && !self->isClosed() && self->loadGeneration_ == generation;
}

void GenericProductServiceController::endItemLoad() {
    // Loads can overlap, so they are counted: with two running, the first to end brings the count
    // to 1 and the flag stays up; the second brings it to 0 and lowers it. Each ++itemLoads_ needs
    // exactly one call of this.
    if (--itemLoads_ <= 0) {
        itemLoads_ = 0;
        isItemLoading.set(false);
    }
}

void GenericProductServiceController::fillSpecificationRows(
    const DashboardShopProductListItems& item) {
    for (const SpecificationRow& row : specificationRows.get()) {
        _safeDisposeController(row.name);
        _safeDisposeController(row.value);
    }
    QList<SpecificationRow> rows;
    for (const auto& entry : item.productSpecification.value_or(
             QList<DashboardShopProductListItemsProductSpecification>())) {
        const QString value = textOr(entry.value);
        // The value is preferred, and the specifications text stands in when the value is missing
        // or blank. The value itself is not trimmed here; specificationsJson does that on sending.
        rows.append(SpecificationRow{
            newRowController(textOr(entry.key)),
            newRowController(!value.trimmed().isEmpty() ? value : textOr(entry.specifications))});
    }
    // An item without specifications still leaves one empty row, as the form expects.
    if (rows.isEmpty())
        rows.append(SpecificationRow{newRowController(), newRowController()});
    specificationRows.assignAll(rows);
}

void GenericProductServiceController::fillSimilarRows(RxList<TextEditingController*>& rows,
                                                      const std::optional<QList<QString>>& texts) {
    for (TextEditingController* row : rows.get())
        _safeDisposeController(row);
    // The new rows are collected aside and assigned once, so the list changes in a single step. An
    // absent or empty list of texts ends in one blank row.
    QList<TextEditingController*> filled;
    for (const QString& text : texts.value_or(QList<QString>()))
        filled.append(newRowController(text));
    if (filled.isEmpty())
        filled.append(newRowController());
    rows.assignAll(filled);
}

// Splits a comma list into serial fields: "A1, A2,,A3" gives three rows, as blank pieces are
// dropped. With trimPieces the blank before "A2" goes too; sending trims in either case.
void GenericProductServiceController::fillSerialRows(const QString& source, bool trimPieces) {
    for (TextEditingController* row : serialNoControllers.get())
        _safeDisposeController(row);
    QList<TextEditingController*> rows;
    for (const QString& piece : source.split(QLatin1Char(','))) {
        if (piece.trimmed().isEmpty())
            continue;
        if (rows.size() >= kMaxSerialNoRows)
            break;
        rows.append(newRowController(trimPieces ? piece.trimmed() : piece));
    }
    serialNoControllers.assignAll(rows);
    // The rows are then fitted to the units: three serials with 2 units keep the first two, and
    // with 4 units get one blank row. The flag must already be "Yes" and the quantities set, or
    // this call removes what was just filled in.
    syncSerialNoControllers();
}

// Fills the vehicle fields and pickers of an item, fetching the lists that are empty. It answers
// false when the load was overtaken during a wait, and the caller must then stop writing. The item
// comes by value because the coroutine needs it after its waits.
QCoro::Task<bool>
GenericProductServiceController::loadVehicleSelections(DashboardShopProductListItems item,
                                                       quint64 generation) {
    const QPointer<GenericProductServiceController> self(this);
    const std::shared_ptr<CustomListController> lists = customListController;
    vehicleNameController.setText(textOr(item.vehicleName));
    vehicleBrandController.setText(textOr(item.brandName));
    vehicleVariantController.setText(textOr(item.modelName));
    if (lists->vehicleCategoryList.isEmpty()) {
        auto fetching = lists->fetchVehicleCategories();
        co_await std::move(fetching);
        if (!loadStillCurrent(self, generation))
            co_return false;
    }
    lists->selectedVehicleCategory.set(
        firstWithId(lists->vehicleCategoryList.get(), item.categoryId));
    if (item.categoryId) {
        // Vehicle types depend on the category, so they are fetched for the item's own even when
        // the list is filled from another one. Fuel and gear types do not, and are fetched only
        // when missing.
        auto types = lists->fetchVehicleTypes(QString::number(*item.categoryId));
        co_await std::move(types);
        if (!loadStillCurrent(self, generation))
            co_return false;
        if (lists->fuelTypeList.isEmpty()) {
            auto fuels = lists->fetchFuelTypes();
            co_await std::move(fuels);
            if (!loadStillCurrent(self, generation))
                co_return false;
        }
        if (lists->gearTypeList.isEmpty()) {
            auto gears = lists->fetchGearTypes();
            co_await std::move(gears);
            if (!loadStillCurrent(self, generation))
                co_return false;
        }
    }
    // Each picker is set from its list after the fetches, and an id not found there clears it, so
    // no choice of an earlier vehicle remains.
    lists->selectedVehicleType.set(firstWithId(lists->vehicleTypeList.get(), item.typeId));
    lists->selectedFuelType.set(firstWithId(lists->fuelTypeList.get(), item.fuelTypeId));
    lists->selectedGearType.set(firstWithId(lists->gearTypeList.get(), item.gearTypeId));
    co_return true;
}

// Completes the category once its list has arrived, while the rest of the form is already filled.
// The generation of the load that started it is passed in, so a reset or another item in the
// meantime makes it write nothing.
QCoro::Task<> GenericProductServiceController::selectProductCategoryLater(qint64 categoryId,
                                                                          quint64 generation) {
    const QPointer<GenericProductServiceController> self(this);
    const std::shared_ptr<CustomListController> lists = customListController;
    auto fetching = lists->fetchShopProductCategories();
    co_await std::move(fetching);
    if (!loadStillCurrent(self, generation))
        co_return;
    // When the id is not in the list, the category name the item brought stays in the field.
    if (const auto category = firstWithId(lists->shopProductCategoryList.get(), categoryId)) {
        selectedProductCategory.set(category);
        productCategoryController.setText(textOr(category->name));
    }
}

QCoro::Task<> GenericProductServiceController::populateFieldsFromProductService(
    DashboardShopProductListItems item) {
    const QPointer<GenericProductServiceController> self(this);
    resetForm();
    // The reset has already outdated older loads; this step gives the present one a number of its
    // own, to be compared after each wait.
    const quint64 generation = ++loadGeneration_;
    ++itemLoads_;
    isItemLoading.set(true);
    isEdit.set(true);
    // The id is written after resetForm, which clears it. An update sends it to tell the server
    // which item to change.
    productServiceId.set(item.id ? std::optional<QString>(QString::number(*item.id))
                                 : std::nullopt);
    // A load that stops early still has to give back its count, or isItemLoading would stay up.
    // When the controller is gone there is nothing left to lower.
    const auto stop = [&self] {
        if (self)
            self->endItemLoad();
    };

    // The core business decides whether the vehicle fields apply, so it has to be known before the
    // next step. The form may be filled before the load begun in onInit has ended.
    if (coreBusinessName.get().isEmpty() && onLoadCoreBusiness) {
        auto loading = onLoadCoreBusiness(this);
        co_await std::move(loading);
        if (!loadStillCurrent(self, generation)) {
            stop();
            co_return;
        }
    }
    const bool vehicle = shouldShowVehicleFields();
    if (vehicle) {
        auto selecting = loadVehicleSelections(item, generation);
        const bool current = co_await std::move(selecting);
        if (!current) {
            stop();
            co_return;
        }
    }
    const std::shared_ptr<CustomListController> lists = customListController;

    nameController.setText(textOr(item.name));
    skuController.setText(textOr(item.skuProductCodeBarcode));
    brandManufacturerController.setText(textOr(item.brandManufacturer));
    mrpController.setText(mrpText(item.mrp));
    sellingPriceController.setText(textOr(item.sellingPrice));
    stockQty.set(decimalOr0(item.stockQuantity));
    // A stock of 0 is shown as "0" here, whereas the minimum and opening quantities below show an
    // empty field for 0.
    stockQtyController.setText(_formatDouble(stockQty.get()));
    unitOfMeasure.set(textOr(item.unitOfMeasure));
    warrantyController.setText(textOr(item.warranty));
    descriptionController.setText(textOr(item.description));
    productTypeController.setText(textOr(item.productTypeName));
    productCategoryController.setText(textOr(item.productCategoryName));

    if (vehicle && item.productCategoryId) {
        // With the list at hand the category is set at once; otherwise the lookup goes on in the
        // background, and the form is not held up by it.
        if (!lists->shopProductCategoryList.isEmpty()) {
            if (const auto category =
                    firstWithId(lists->shopProductCategoryList.get(), item.productCategoryId)) {
                selectedProductCategory.set(category);
                productCategoryController.setText(textOr(category->name));
            }
        } else {
            auto later = selectProductCategoryLater(*item.productCategoryId, generation);
            platform::async::fireAndForget(std::move(later), this);
        }
    }

    const QString year =
        item.manufacturingYear ? QString::number(*item.manufacturingYear) : QString();
    manufacturingYearController.setText(year);
    manufacturingYear.set(item.manufacturingYear && *item.manufacturingYear > 0
                              ? item.manufacturingYear
                              : std::nullopt);
    manufacturingYearValid.set(!year.isEmpty());

    hsnType.set(isService.get() ? QStringLiteral("Service") : QStringLiteral("Goods"));
    // A code stored with the item counts as picked. validateFields refuses a code that is given
    // but not selected, so without this an unchanged item could not be saved.
    isHsnCodeSelected.set(!textOr(item.hsnCode).trimmed().isEmpty());
    hsnCodeController.setText(textOr(item.hsnCode));

    const QString gst = textOr(item.gstTax);
    gstTaxController.setText(gst);
    if (!gst.isEmpty()) {
        gstTaxController.setText(_formatNumericString(gst));
        // The server's text is passed, not the shortened one, so that an exact match with a slab's
        // text is still possible. A match by number finds the slab as well and puts its spelling
        // in the field.
        setGstTaxByPercentage(gst);
    }
    // Lowered after the slab lookup, which raises the valid flag of the rate; the loaded values
    // should show no mark.
    hsnCodeValid.set(false);
    gstTaxValid.set(false);

    minStockQty.set(decimalOr0(item.minStockQty));
    minStockQtyController.setText(minStockQty.get() != 0.0 ? _formatDouble(minStockQty.get())
                                                           : QString());
    openingQty.set(decimalOr0(item.openingQty));
    openingQtyController.setText(openingQty.get() != 0.0 ? _formatDouble(openingQty.get())
                                                         : QString());
    openingAmountController.setText(textOr(item.openingAmount));

    sellingPriceGstMode.set(item.sellingPriceGst ? _normalizeTaxValueFromApi(*item.sellingPriceGst)
                                                 : defaultGstMode());
    purchasePriceGstMode.set(item.purchasePriceGst
                                 ? _normalizeTaxValueFromApi(*item.purchasePriceGst)
                                 : defaultGstMode());

    if (!item.reverseCharge) {
        reverseCharge.set(QStringLiteral("No"));
    } else {
        const QString lower = item.reverseCharge->toLower();
        if (lower == QLatin1String("1") || lower == QLatin1String("yes"))
            reverseCharge.set(QStringLiteral("Yes"));
        else if (lower == QLatin1String("0") || lower == QLatin1String("no") ||
                 lower == QLatin1String("null"))
            reverseCharge.set(QStringLiteral("No"));
        else
            reverseCharge.set(*item.reverseCharge);
    }
    // A missing value counts as 1, so an item that says nothing is treated as subject to GST; any
    // number other than 1 turns it off.
    isGst.set(item.isGst.value_or(1) == 1);
    purchasePriceController.setText(textOr(item.purchasePrice));
    stockMaintain.set(_normalizeBoolFromApi(item.stockMaintain, QStringLiteral("Yes")));
    isSellProduct.set(_normalizeBoolFromApi(item.isSellProduct, QString()));

    const QString serialFlag = textOr(item.serialNo).toLower();
    const QString serialList = textOr(item.productSerialNo).trimmed();
    // Serial tracking is on when the flag holds anything but empty, "0" or "no", or when a list of
    // serial numbers came with the item, whatever the flag says.
    const bool serials = (!serialFlag.isEmpty() && serialFlag != QLatin1String("0") &&
                          serialFlag != QLatin1String("no")) ||
                         !serialList.isEmpty();
    if (serials) {
        // The flag has to be set before the rows are filled, because the sync at the end of
        // fillSerialRows clears them unless it reads "Yes". Stock and opening quantity are already
        // in place for the same reason.
        serialNoFlag.set(QStringLiteral("Yes"));
        fillSerialRows(!serialList.isEmpty() ? serialList : textOr(item.serialNo), true);
    } else {
        serialNoFlag.set(QStringLiteral("No"));
        // With the flag at "No" the sync releases any serial rows and does nothing else.
        syncSerialNoControllers();
    }

    fillSimilarRows(similarProductServiceSkuControllers, item.similarProductSku);
    fillSimilarRows(similarProductServiceNameControllers, item.similarProductName);
    fillSpecificationRows(item);
    endItemLoad();
}

// Fetches one item by id and writes it into the form without a reset first, so each branch has to
// clear what it does not fill. Several waits lie between the steps, and after each the load checks
// that it is still the newest.
QCoro::Task<> GenericProductServiceController::fetchShopListDetail(QString id) {
    const QPointer<GenericProductServiceController> self(this);
    const std::shared_ptr<CustomListController> lists = customListController;
    const quint64 generation = ++loadGeneration_;
    // The address is taken once because isLoading() chooses by isService, which may change during
    // the load. The flag raised is then also the one lowered.
    Rx<bool>* busy = &isLoading();
    ++detailLoads_;
    busy->set(true);
    bool itemLoading = false;
    bool current = true;
    // Keeps the last answer in current, so that the catch block can tell whether the load had
    // already been overtaken when something failed.
    const auto stillCurrent = [&] {
        current = loadStillCurrent(self, generation);
        return current;
    };

    try {
        auto fetching = lists->fetchProductServiceDetail(id, isService.get());
        const std::optional<DashboardShopProductListItems> row = co_await std::move(fetching);
        // Without a row the form is left as it was, and only the busy flag is put back at the end.
        if (row && stillCurrent()) {
            const DashboardShopProductListItems& item = *row;
            ++itemLoads_;
            itemLoading = true;
            isItemLoading.set(true);
            isEdit.set(true);
            productServiceId.set(item.id ? std::optional<QString>(QString::number(*item.id))
                                         : std::nullopt);
            // The block runs once; it is a loop only so that a break from any depth skips the
            // remaining writes and still reaches the counters at the end. A co_return here would
            // leave them raised.
            do {
                if (coreBusinessName.get().isEmpty() && onLoadCoreBusiness) {
                    auto loading = onLoadCoreBusiness(this);
                    co_await std::move(loading);
                    if (!stillCurrent())
                        break;
                }
                if (shouldShowVehicleFields()) {
                    auto selecting = loadVehicleSelections(item, generation);
                    const bool selected = co_await std::move(selecting);
                    if (!selected || !stillCurrent())
                        break;
                } else {
                    // There has been no reset, so a product without vehicle fields has to remove
                    // the vehicle of the item shown before.
                    vehicleNameController.clear();
                    vehicleBrandController.clear();
                    vehicleVariantController.clear();
                    lists->selectedVehicleCategory.set(std::nullopt);
                    lists->selectedVehicleType.set(std::nullopt);
                    lists->selectedFuelType.set(std::nullopt);
                    lists->selectedGearType.set(std::nullopt);
                }
                for (Rx<bool>* flag : {&lists->vehicleCategoryValid, &lists->vehicleTypeValid,
                                       &lists->fuelTypeValid, &lists->gearTypeValid})
                    flag->set(false);

                skuController.setText(textOr(item.skuProductCodeBarcode));
                nameController.setText(textOr(item.name));
                brandManufacturerController.setText(textOr(item.brandManufacturer));
                warrantyController.setText(textOr(item.warranty));
                descriptionController.setText(textOr(item.description));
                sellingPriceController.setText(textOr(item.sellingPrice));
                mrpController.setText(mrpText(item.mrp));
                const QString sellingMode = textOr(item.sellingPriceGst);
                sellingPriceGstMode.set(!sellingMode.trimmed().isEmpty()
                                            ? _normalizeTaxValueFromApi(sellingMode)
                                            : defaultGstMode());
                stockQty.set(decimalOr0(item.stockQuantity));
                // The source text decides between "0" and empty: a stock sent as "0" is shown as
                // "0", and a missing one leaves the field blank, although stockQty is 0 in both
                // cases.
                stockQtyController.setText(!textOr(item.stockQuantity).trimmed().isEmpty()
                                               ? _formatDouble(stockQty.get())
                                               : QString());
                unitOfMeasure.set(textOr(item.unitOfMeasure));

                // The business service a service belongs to.
                const qint64 serviceId = isService.get() ? item.serviceId.value_or(0) : 0;
                if (serviceId >= 1) {
                    qint64 subCategory = 0;
                    // The sub-category comes from the item's own type when that names one other
                    // than 0, and from the form's core business otherwise.
                    if (item.producttype && item.producttype->subCategoryId.value_or(0) != 0)
                        subCategory = *item.producttype->subCategoryId;
                    else
                        subCategory = coreBusinessId.get().value_or(0);
                    std::optional<SubCategoryServiceListData> found;
                    if (subCategory >= 1) {
                        auto services = fetchServices(subCategory);
                        co_await std::move(services);
                        if (!stillCurrent())
                            break;
                        found = firstWithId(serviceList.get(), serviceId);
                    }
                    const QString serviceName = textOr(item.serviceName);
                    // A service that is not in the list is added to it from the item's id and
                    // name, so that the picker has an entry to show as selected. The second lookup
                    // first makes sure it is not there already, which avoids a duplicate.
                    if (!found && !serviceName.isEmpty()) {
                        found = firstWithId(serviceList.get(), serviceId);
                        if (!found) {
                            SubCategoryServiceListData added;
                            added.id = serviceId;
                            added.name = serviceName;
                            serviceList.add(added);
                            found = added;
                        }
                    }
                    selectedService.set(found && found->id == serviceId ? found : std::nullopt);
                } else {
                    selectedService.set(std::nullopt);
                }

                // The product type: by id, else by a search for its name.
                const qint64 typeId = item.productTypeId.value_or(0);
                if (!isService.get() && typeId > 0) {
                    if (lists->shopProductTypeList.isEmpty()) {
                        auto types = lists->fetchShopProductServiceTypes();
                        co_await std::move(types);
                        if (!stillCurrent())
                            break;
                    }
                    // First the id is looked up in the list at hand. Failing that, the item's own
                    // name goes into the field and a search by that name fetches types again,
                    // after which the same id is tried once more.
                    if (const auto type = firstWithId(lists->shopProductTypeList.get(), typeId)) {
                        selectedProductType.set(type);
                        productTypeController.setText(textOr(type->name));
                    } else if (const QString name = textOr(item.productTypeName); !name.isEmpty()) {
                        productTypeController.setText(name);
                        auto searching = lists->fetchShopProductServiceTypes(name);
                        co_await std::move(searching);
                        if (!stillCurrent())
                            break;
                        if (const auto named =
                                firstWithId(lists->shopProductTypeList.get(), typeId))
                            selectedProductType.set(named);
                    }
                }

                // The product category, for the vehicle flow only.
                const qint64 categoryId = item.productCategoryId.value_or(0);
                const QString categoryName = textOr(item.productCategoryName);
                if (shouldShowVehicleFields() && (categoryId > 0 || !categoryName.isEmpty())) {
                    if (lists->shopProductCategoryList.isEmpty()) {
                        auto categories = lists->fetchShopProductCategories();
                        co_await std::move(categories);
                        if (!stillCurrent())
                            break;
                    }
                    // The id is tried first. If it is not in the list, the name decides, without
                    // regard to case or outer blanks, so " brakes" selects "Brakes"; with no match
                    // either way the field still shows the name.
                    if (const auto category =
                            firstWithId(lists->shopProductCategoryList.get(), categoryId)) {
                        selectedProductCategory.set(category);
                        productCategoryController.setText(textOr(category->name));
                    } else if (!categoryName.isEmpty()) {
                        productCategoryController.setText(categoryName);
                        for (const auto& category : lists->shopProductCategoryList.get()) {
                            if (textOr(category.name)
                                    .trimmed()
                                    .compare(categoryName.trimmed(), Qt::CaseInsensitive) == 0) {
                                selectedProductCategory.set(category);
                                break;
                            }
                        }
                    }
                } else {
                    selectedProductCategory.set(std::nullopt);
                    productCategoryController.clear();
                }

                fillSpecificationRows(item);
                if (item.manufacturingYear.value_or(0) > 0) {
                    manufacturingYear.set(item.manufacturingYear);
                    manufacturingYearController.setText(QString::number(*item.manufacturingYear));
                }
                hsnCodeController.setText(textOr(item.hsnCode));
                // The code as loaded is kept beside the field. After a save syncHsnUpdates passes
                // both on, so the two can be compared; the rate below is kept for the same
                // purpose.
                hsnCodeAtLoad = textOr(item.hsnCode);
                isHsnCodeSelected.set(!hsnCodeAtLoad.trimmed().isEmpty());
                gstTaxController.setText(textOr(item.gstTax));
                gstTaxAtLoad = textOr(item.gstTax);
                setGstTaxByPercentage(gstTaxAtLoad);
                serialNoTextController.setText(textOr(item.serialNo));

                // Quantities keep their fraction ("2.50"), so an edit saved back keeps it.
                minStockQty.set(decimalOr0(item.minStockQty));
                minStockQtyController.setText(!textOr(item.minStockQty).trimmed().isEmpty()
                                                  ? _formatDouble(minStockQty.get())
                                                  : QString());
                reverseCharge.set(_normalizeBoolFromApi(item.reverseCharge, QStringLiteral("No")));
                purchasePriceController.setText(textOr(item.purchasePrice));
                const QString purchaseMode = textOr(item.purchasePriceGst);
                purchasePriceGstMode.set(!purchaseMode.trimmed().isEmpty()
                                             ? _normalizeTaxValueFromApi(purchaseMode)
                                             : defaultGstMode());
                openingQty.set(decimalOr0(item.openingQty));
                openingQtyController.setText(!textOr(item.openingQty).trimmed().isEmpty()
                                                 ? _formatDouble(openingQty.get())
                                                 : QString());
                openingAmountController.setText(textOr(item.openingAmount));

                const QString serialFlag = textOr(item.serialNo).toLower();
                const QString serialList = textOr(item.productSerialNo).trimmed();
                const bool serials = (!serialFlag.isEmpty() && serialFlag != QLatin1String("0") &&
                                      serialFlag != QLatin1String("no")) ||
                                     !serialList.isEmpty();
                serialNoFlag.set(_normalizeBoolFromApi(item.serialNo, QStringLiteral("No")));
                // Either reading can switch tracking on: a plain "yes" or "1", or the wider test
                // above, which also accepts a list without a flag. The flag is then set to "Yes"
                // before the rows are filled, as the sync inside needs it.
                if (serialNoFlag.get() == QLatin1String("Yes") || serials) {
                    serialNoFlag.set(QStringLiteral("Yes"));
                    fillSerialRows(!serialList.isEmpty() ? serialList : textOr(item.serialNo),
                                   false);
                } else {
                    for (TextEditingController* serialRow : serialNoControllers.get())
                        _safeDisposeController(serialRow);
                    serialNoControllers.clear();
                }
                stockMaintain.set(_normalizeBoolFromApi(item.stockMaintain, QStringLiteral("Yes")));
                isSellProduct.set(_normalizeBoolFromApi(item.isSellProduct, QString()));
                fillSimilarRows(similarProductServiceSkuControllers, item.similarProductSku);
                fillSimilarRows(similarProductServiceNameControllers, item.similarProductName);

                QList<ProductServiceImage> pictures;
                for (const auto& image : item.productImage.value_or(
                         QList<DashboardShopProductListItemsProductImage>())) {
                    // An image without an address is left out, as there would be nothing to show
                    // for it. The list replaces the pictures of the item before, even when it is
                    // empty.
                    const QString url = textOr(image.imageUrl);
                    if (!url.isEmpty())
                        pictures.append(ProductServiceImage{QString(), url});
                }
                images.assignAll(pictures);

                // The two reset methods below do not cover these ten flags, so they are lowered
                // here.
                for (Rx<bool>* flag :
                     {&openingQtyError, &openingQtyValid, &openingAmountError, &openingAmountValid,
                      &minStockQtyError, &minStockQtyValid, &purchasePriceError,
                      &purchasePriceValid, &serialNoError, &serialNoValid})
                    flag->set(false);
                // The marks go last because filling the form raises some of them, for instance the
                // valid flag of the rate in setGstTaxByPercentage.
                resetErrorStates();
                resetSuccessStates();
                validationStarted.set(false);
            } while (false);
        }
    } catch (...) {
        AppLogger::e(kLoadError + ControllerRequest::errorText(std::current_exception()));
        // Flags are reset only if this load still owns the form. After a newer load or a reset
        // they belong to that one and must not be touched.
        if (self && current && self->loadGeneration_ == generation) {
            resetErrorStates();
            resetSuccessStates();
            validationStarted.set(false);
        }
    }
    // The counters went with the controller, but the busy flag lives in the list controller, which
    // the local shared pointer keeps alive. It must be lowered here, or the list would go on
    // showing that it loads.
    if (!self) {
        busy->set(false);
        co_return;
    }
    if (itemLoading)
        endItemLoad();
    // Counted like the item loads: when two detail loads overlap, the flag goes down only with the
    // last.
    if (--detailLoads_ <= 0) {
        detailLoads_ = 0;
        busy->set(false);
    }
}

// ---- Suggestions and lookups ----------------------------------------------------------------

void GenericProductServiceController::onNameChanged(const QString& text) {
    // Flags and search work on the trimmed text, so blanks alone count as no name and raise the
    // error at once, whether or not a validation has run.
    const QString search = text.trimmed();
    nameError.set(search.isEmpty());
    nameValid.set(!search.isEmpty());
    nameDebounce.run([this, search] {
        // The ticket is drawn when the wait is over and the search really starts, not with each
        // key. Texts typed during the wait use up no ticket and send nothing.
        auto searching = searchNames(search, ++nameTicket_);
        platform::async::fireAndForget(std::move(searching), this);
    });
}

// Only the search with the newest ticket may write. If ticket 4 answers after ticket 5 has
// started, 4 is not equal to nameTicket_, and its rows are dropped without touching the loading
// flag, which ticket 5 still needs.
QCoro::Task<> GenericProductServiceController::searchNames(QString text, quint64 ticket) {
    const QPointer<GenericProductServiceController> self(this);
    const std::shared_ptr<CustomListController> lists = customListController;
    isNameSuggestionLoading.set(true);
    QList<DashboardShopProductListItems> rows;
    try {
        // The rows go to the suggestions only: the catalogue list on show keeps its rows.
        if (isService.get()) {
            auto searching = lists->searchAccountServices(text);
            rows = co_await std::move(searching);
        } else {
            auto searching = lists->searchDashboardSimpleProducts(
                _getProfileCoreServiceId().value_or(QString()), text);
            rows = co_await std::move(searching);
        }
    } catch (...) {
        AppLogger::e(QStringLiteral("Error fetching part name suggestions: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
    if (!self || ticket != nameTicket_)
        co_return; // a newer search owns the list and the flag
    // After an error the rows are empty, so the suggestions are cleared as well and the loading
    // flag still goes down.
    nameSuggestions.assignAll(rows);
    isNameSuggestionLoading.set(false);
}

QCoro::Task<>
GenericProductServiceController::onNameSuggestionTap(DashboardShopProductListItems item) {
    const QPointer<GenericProductServiceController> self(this);
    nameSuggestions.clear();
    // A copy is passed on because the id of the item is needed afterwards.
    auto filling = fillFromExistingItem(item);
    co_await std::move(filling);
    if (!self)
        co_return;
    if (item.id) {
        // Saving now updates the picked item instead of creating a new one.
        isEdit.set(true);
        productServiceId.set(QString::number(*item.id));
    }
}

void GenericProductServiceController::onSkuProductServiceCodeBarcodeChanged(const QString& text) {
    const QString search = text.trimmed();
    skuError.set(false);
    skuValid.set(!search.isEmpty());
    // An item being edited already has its code, so nothing is suggested; a search still waiting
    // from before the switch to edit mode is cancelled too.
    if (isEdit.get()) {
        skuDebounce.cancel();
        skuSuggestions.clear();
        return;
    }
    skuDebounce.run([this, search] {
        auto searching = searchSkus(search, ++skuTicket_);
        platform::async::fireAndForget(std::move(searching), this);
    });
}

QCoro::Task<> GenericProductServiceController::searchSkus(QString text, quint64 ticket) {
    const QPointer<GenericProductServiceController> self(this);
    const std::shared_ptr<CustomListController> lists = customListController;
    isSkuSuggestionLoading.set(true);
    QList<DashboardShopProductListItems> rows;
    try {
        auto searching = lists->fetchProductSkuSuggestion(text);
        rows = co_await std::move(searching);
    } catch (...) {
        AppLogger::e(QStringLiteral("Error fetching SKU productService code suggestions: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
    // As with the names, an older search leaves both the list and the loading flag to the newer
    // one.
    if (!self || ticket != skuTicket_)
        co_return;
    skuSuggestions.assignAll(rows);
    isSkuSuggestionLoading.set(false);
}

QCoro::Task<> GenericProductServiceController::onSkuProductServiceCodeBarcodeSuggestionTap(
    DashboardShopProductListItems item) {
    // Copies the item's values into the form but, unlike a tap on a name, leaves isEdit and the id
    // alone, so a new item stays new.
    auto filling = fillFromExistingItem(std::move(item));
    co_await std::move(filling);
}

// Sets the vehicle type after the types of its category have been fetched, with the rest of the
// form already usable. An id that is not in the list clears the selection.
QCoro::Task<> GenericProductServiceController::selectVehicleTypeLater(QString categoryId,
                                                                      std::optional<qint64> typeId,
                                                                      quint64 generation) {
    const QPointer<GenericProductServiceController> self(this);
    const std::shared_ptr<CustomListController> lists = customListController;
    auto fetching = lists->fetchVehicleTypes(categoryId);
    co_await std::move(fetching);
    if (!loadStillCurrent(self, generation))
        co_return;
    lists->selectedVehicleType.set(firstWithId(lists->vehicleTypeList.get(), typeId));
    lists->vehicleTypeError.set(false);
    lists->vehicleTypeValid.set(false);
}

QCoro::Task<> GenericProductServiceController::selectProductTypeLater(qint64 typeId,
                                                                      quint64 generation) {
    const QPointer<GenericProductServiceController> self(this);
    const std::shared_ptr<CustomListController> lists = customListController;
    auto fetching = lists->fetchShopProductServiceTypes();
    co_await std::move(fetching);
    if (!loadStillCurrent(self, generation))
        co_return;
    // If the id is unknown, selection and text stay as they are, so the type name taken from the
    // item remains visible. The marks are lowered either way.
    if (const auto type = firstWithId(lists->shopProductTypeList.get(), typeId)) {
        selectedProductType.set(type);
        productTypeController.setText(textOr(type->name));
    }
    productTypeError.set(false);
    productTypeValid.set(false);
}

// Writes a picked suggestion into the form. It awaits nothing itself: lists that must be fetched
// first are handed to the "Later" lookups, which end on their own. Fields the item fills show no
// error, and only MRP and selling price may show as valid.
QCoro::Task<>
GenericProductServiceController::fillFromExistingItem(DashboardShopProductListItems item) {
    const std::shared_ptr<CustomListController> lists = customListController;
    skuController.setText(textOr(item.skuProductCodeBarcode));
    skuError.set(false);
    skuValid.set(false);
    skuSuggestions.clear();
    // A suggestion with neither name nor id carries just a code. Going on would overwrite the
    // user's other entries with blanks.
    if (!item.name && !item.id)
        co_return; // a bare SKU suggestion
    // The generation is read and not raised, as this is no load of its own. The lookups started
    // below compare it, so a reset or an item load that follows makes them write nothing.
    const quint64 generation = loadGeneration_;
    const auto off = [](Rx<bool>& error, Rx<bool>& valid) {
        error.set(false);
        valid.set(false);
    };

    nameController.setText(textOr(item.name));
    off(nameError, nameValid);
    brandManufacturerController.setText(textOr(item.brandManufacturer));
    off(brandManufacturerError, brandManufacturerValid);
    warrantyController.setText(textOr(item.warranty));
    descriptionController.setText(textOr(item.description));
    mrpController.setText(mrpText(item.mrp));
    mrpError.set(false);
    mrpValid.set(!mrpController.text().isEmpty());
    sellingPriceController.setText(textOr(item.sellingPrice));
    sellingPriceError.set(false);
    sellingPriceValid.set(!sellingPriceController.text().isEmpty());
    const QString sellingMode = textOr(item.sellingPriceGst);
    sellingPriceGstMode.set(!sellingMode.trimmed().isEmpty()
                                ? _normalizeTaxValueFromApi(sellingMode)
                                : defaultGstMode());
    purchasePriceController.setText(textOr(item.purchasePrice));
    off(purchasePriceError, purchasePriceValid);
    const QString purchaseMode = textOr(item.purchasePriceGst);
    purchasePriceGstMode.set(!purchaseMode.trimmed().isEmpty()
                                 ? _normalizeTaxValueFromApi(purchaseMode)
                                 : defaultGstMode());
    // Has to follow both mode writes, as it checks what they left in place.
    _normalizeTaxTypes();
    stockQty.set(decimalOr0(item.stockQuantity));
    stockQtyController.setText(stockQty.get() != 0.0 ? _formatDouble(stockQty.get()) : QString());
    off(stockQtyError, stockQtyValid);
    unitOfMeasure.set(textOr(item.unitOfMeasure));
    off(unitError, unitValid);

    if (shouldShowVehicleFields()) {
        vehicleNameController.setText(textOr(item.vehicleName));
        vehicleBrandController.setText(textOr(item.brandName));
        vehicleVariantController.setText(textOr(item.modelName));
        off(vehicleNameError, vehicleNameValid);
        off(vehicleBrandError, vehicleBrandValid);
        off(vehicleVariantError, vehicleVariantValid);
        // These pickers use the lists as they are at the moment, without a fetch; an empty list
        // leaves them unselected. Only the types are fetched, since they depend on the category.
        lists->selectedVehicleCategory.set(
            firstWithId(lists->vehicleCategoryList.get(), item.categoryId));
        lists->selectedFuelType.set(firstWithId(lists->fuelTypeList.get(), item.fuelTypeId));
        lists->selectedGearType.set(firstWithId(lists->gearTypeList.get(), item.gearTypeId));
        off(lists->vehicleCategoryError, lists->vehicleCategoryValid);
        off(lists->fuelTypeError, lists->fuelTypeValid);
        off(lists->gearTypeError, lists->gearTypeValid);
        if (item.categoryId) {
            auto later =
                selectVehicleTypeLater(QString::number(*item.categoryId), item.typeId, generation);
            platform::async::fireAndForget(std::move(later), this);
        }
    }
    if (!isService.get() && item.productTypeId.value_or(0) > 0) {
        auto later = selectProductTypeLater(*item.productTypeId, generation);
        platform::async::fireAndForget(std::move(later), this);
    }
    if (shouldShowVehicleFields() && item.productCategoryId.value_or(0) > 0) {
        off(productCategoryError, productCategoryValid);
        auto later = selectProductCategoryLater(*item.productCategoryId, generation);
        platform::async::fireAndForget(std::move(later), this);
    }
    if (item.manufacturingYear.value_or(0) > 0) {
        manufacturingYear.set(item.manufacturingYear);
        manufacturingYearController.setText(QString::number(*item.manufacturingYear));
        off(manufacturingYearError, manufacturingYearValid);
    }
    fillSpecificationRows(item);
    hsnCodeController.setText(textOr(item.hsnCode));
    // As in the loaders, a code that comes with an item counts as picked, so validateFields
    // accepts it.
    isHsnCodeSelected.set(!textOr(item.hsnCode).trimmed().isEmpty());
    off(hsnCodeError, hsnCodeValid);
    gstTaxController.setText(textOr(item.gstTax));
    setGstTaxByPercentage(textOr(item.gstTax));
    // Follows the slab lookup on purpose, since a match there raises the valid flag.
    off(gstTaxError, gstTaxValid);
    serialNoTextController.setText(textOr(item.serialNo));
    openingQty.set(decimalOr0(item.openingQty));
    openingQtyController.setText(textOr(item.openingQty));
    minStockQty.set(decimalOr0(item.minStockQty));
    minStockQtyController.setText(minStockQty.get() != 0.0 ? _formatDouble(minStockQty.get())
                                                           : QString());
    off(minStockQtyError, minStockQtyValid);
    reverseCharge.set(textOr(item.reverseCharge));
    isGst.set(item.isGst.value_or(1) == 1);
    openingAmountController.setText(textOr(item.openingAmount));
    // Pictures already in the form are replaced only when the item brings some; an item without
    // pictures leaves them.
    if (item.productImage && !item.productImage->isEmpty()) {
        QList<ProductServiceImage> pictures;
        for (const auto& image : *item.productImage)
            pictures.append(ProductServiceImage{QString(), textOr(image.imageUrl)});
        images.assignAll(pictures);
    }
    off(serialNoError, serialNoValid);
    stockMaintain.set(_normalizeBoolFromApi(item.stockMaintain, QStringLiteral("Yes")));
    isSellProduct.set(_normalizeBoolFromApi(item.isSellProduct, QString()));
    if (item.producttype && item.producttype->subCategoryId)
        coreBusinessId.set(item.producttype->subCategoryId);
    fillSimilarRows(similarProductServiceSkuControllers, item.similarProductSku);
    fillSimilarRows(similarProductServiceNameControllers, item.similarProductName);
    // The name is written now, so the field is filled while selectProductTypeLater may still be
    // waiting for its list.
    if (const QString typeName = textOr(item.productTypeName); !typeName.isEmpty())
        productTypeController.setText(typeName);
}

// Typing updates the marks, while a mere tap into the field passes isFromTap and only searches. In
// edit mode the search is dropped altogether, with any that is still waiting.
void GenericProductServiceController::onBrandManufacturerChanged(const QString& text,
                                                                 bool isFromTap) {
    const QString search = text.trimmed();
    if (!isFromTap) {
        brandManufacturerError.set(false);
        brandManufacturerValid.set(!search.isEmpty());
    }
    if (isEdit.get()) {
        brandDebounce.cancel();
        brandSuggestions.clear();
        return;
    }
    brandDebounce.run([this, search] {
        auto searching = searchBrands(search, ++brandTicket_);
        platform::async::fireAndForget(std::move(searching), this);
    });
}

QCoro::Task<> GenericProductServiceController::searchBrands(QString text, quint64 ticket) {
    const QPointer<GenericProductServiceController> self(this);
    const std::shared_ptr<CustomListController> lists = customListController;
    isBrandSuggestionLoading.set(true);
    bool applied = false;
    try {
        auto searching = lists->fetchProductBrandSuggestion(
            text, _getProfileCoreServiceId().value_or(QString()));
        applied = co_await std::move(searching);
    } catch (...) {
        AppLogger::e(QStringLiteral("Error fetching brand manufacturer suggestions: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
    if (!self || ticket != brandTicket_)
        co_return;
    // Without an applied answer the suggestions stay as they were, because the shared brand list
    // then holds nothing that belongs to this search. The loading flag is lowered in both cases.
    if (applied)
        brandSuggestions.assignAll(lists->productBrandList.get());
    isBrandSuggestionLoading.set(false);
}

void GenericProductServiceController::onBrandManufacturerTap() {
    // A tap searches only when no suggestions are there, so returning to the field does not repeat
    // the request.
    if (brandSuggestions.isEmpty())
        onBrandManufacturerChanged(brandManufacturerController.text(), true);
}

void GenericProductServiceController::onBrandManufacturerSuggestionTap(const ProductBrand& brand) {
    brandManufacturerController.setText(textOr(brand.brandManufacturer));
    brandManufacturerValid.set(!brandManufacturerController.text().trimmed().isEmpty());
    brandManufacturerError.set(false);
    brandSuggestions.clear();
}

void GenericProductServiceController::onHsnCodeChanged(const QString& text) {
    // Typing undoes the pick: the code counts as free text until a suggestion is tapped,
    // validateFields refuses it, and without an id syncHsnUpdates has nothing to do.
    isHsnCodeSelected.set(false);
    hsnCodeValid.set(false);
    selectedHsnId.set(std::nullopt);
    selectedHsnDescription.set(std::nullopt);
    hsnCodeError.set(false);
    // The rate usually arrives with the code, so an emptied code takes the rate and its slab with
    // it. While the text is only being changed the rate stays.
    if (text.isEmpty()) {
        hsnDescription.set(QString());
        gstTaxController.clear();
        gstTaxError.set(false);
        gstTaxValid.set(false);
        selectedGstTax.set(std::nullopt);
    }
    const QString search = text.trimmed();
    hsnDebounce.run([this, search] {
        // Evaluated when the wait is over, not when the key was pressed. If a suggestion was
        // tapped meanwhile, the type of that code is used; otherwise the product or service switch
        // decides.
        const QString type = isHsnCodeSelected.get() ? hsnType.get()
                             : isService.get()       ? QStringLiteral("Service")
                                                     : QStringLiteral("Goods");
        platform::async::fireAndForget(customListController->fetchHsnCodeList(search, type), this);
    });
}

void GenericProductServiceController::onHsnCodeSuggestionTap(const HsnCodeData& code) {
    hsnCodeController.setText(textOr(code.hsnCode));
    const QString type = textOr(code.type);
    // The type goes in front in brackets when there is one: type "Goods" and description "Brake
    // parts" give "[Goods] Brake parts", and without a type only the description is shown.
    hsnDescription.set(
        (type.isEmpty() ? QString() : QLatin1Char('[') + type + QStringLiteral("] ")) +
        textOr(code.description));
    isHsnCodeSelected.set(true);
    // The id marks a code picked in this form. syncHsnUpdates acts only when it is set, and typing
    // in the field clears it again.
    selectedHsnId.set(code.id);
    selectedHsnDescription.set(code.description);
    hsnType.set(type.toLower() == QLatin1String("service") ? QStringLiteral("Service")
                                                           : QStringLiteral("Goods"));
    hsnCodeValid.set(!hsnCodeController.text().trimmed().isEmpty());
    hsnCodeError.set(false);
    customListController->hsnCodeList.clear();
    const QString gst = textOr(code.gst);
    // A rate given with the code replaces what was in the field and selects its slab. A code
    // without one empties the rate, so that the rate of the code before does not stay with the new
    // code.
    if (!gst.isEmpty()) {
        gstTaxController.setText(gst);
        gstTaxValid.set(true);
        gstTaxError.set(false);
        setGstTaxByPercentage(gst);
    } else {
        gstTaxController.clear();
        gstTaxValid.set(false);
        gstTaxError.set(false);
        selectedGstTax.set(std::nullopt);
    }
}

// Passes the picked code and the rate, together with the values from loading, to the list
// controller after a save. The members it needs are read before the wait, and a failure is only
// logged, because the item itself is already saved.
QCoro::Task<> GenericProductServiceController::syncHsnUpdates() {
    const QString hsn = hsnCodeController.text().trimmed();
    const QString gst = gstTaxController.text().trimmed();
    if (hsn.isEmpty() || !selectedHsnId.get())
        co_return; // only a code picked in this form and not typed over
    const std::shared_ptr<CustomListController> lists = customListController;
    try {
        auto syncing = lists->handleHsnGstSync(selectedHsnDescription.get().value_or(QString()),
                                               gst, hsn, QString::number(*selectedHsnId.get()),
                                               gstTaxAtLoad, hsnCodeAtLoad, hsnType.get());
        co_await std::move(syncing);
    } catch (...) {
        AppLogger::e(QStringLiteral("Error syncing HSN/GST update: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
}

void GenericProductServiceController::onVehicleNameChanged(const QString& text) {
    const QString search = text.trimmed();
    if (!validationStarted.get())
        vehicleNameError.set(false);
    vehicleNameValid.set(!search.isEmpty());
    if (validationStarted.get())
        validationStarted.set(false);
    // Brand and variant suggestions belong to a vehicle, so they go when its name is emptied.
    if (search.isEmpty()) {
        vehicleBrandSuggestions.clear();
        vehicleVariantSuggestions.clear();
    }
    // The results go straight into the list controller's vehicleNameList, so no copy is made here
    // and no ticket compared.
    vehicleNameDebounce.run([this, search] {
        platform::async::fireAndForget(customListController->fetchVehicleName(search), this);
    });
}

// Fills in the whole vehicle from one tapped name. Lists are fetched before their pickers are set,
// and after each group of waits the controller is tested for being alive, since the form can be
// closed at any of them.
QCoro::Task<>
GenericProductServiceController::onVehicleNameSuggestionTap(FetchVehicleNameVName vehicleName) {
    const QPointer<GenericProductServiceController> self(this);
    const std::shared_ptr<CustomListController> lists = customListController;
    try {
        vehicleNameController.setText(textOr(vehicleName.vName));
        vehicleNameValid.set(true);
        lists->vehicleNameList.clear();
        const QString brand = vehicleName.vCompany ? textOr(vehicleName.vCompany->name) : QString();
        const QString variant =
            vehicleName.vVariant ? textOr(vehicleName.vVariant->name) : QString();
        vehicleBrandController.setText(brand);
        vehicleVariantController.setText(variant);
        vehicleBrandValid.set(!brand.isEmpty());
        vehicleVariantValid.set(!variant.isEmpty());
        const std::optional<qint64> categoryId =
            vehicleName.vCategory ? vehicleName.vCategory->id : std::nullopt;
        const std::optional<qint64> typeId =
            vehicleName.vType ? vehicleName.vType->id : std::nullopt;

        // The tasks start running when they are created, so the missing lists are fetched side by
        // side, and the loop below only waits for them in turn. Lists that are already filled cost
        // nothing.
        std::vector<QCoro::Task<bool>> missing;
        if (lists->vehicleCategoryList.isEmpty())
            missing.push_back(lists->fetchVehicleCategories());
        if (lists->fuelTypeList.isEmpty())
            missing.push_back(lists->fetchFuelTypes());
        if (lists->gearTypeList.isEmpty())
            missing.push_back(lists->fetchGearTypes());
        if (lists->vehicleTypeList.isEmpty() && typeId)
            missing.push_back(lists->fetchVehicleTypes());
        for (QCoro::Task<bool>& task : missing)
            co_await std::move(task);
        if (!self)
            co_return;

        // The pickers are set after all lists have arrived. An id that is missing or unknown
        // clears the picker, and its valid flag follows the result.
        lists->selectedVehicleCategory.set(
            firstWithId(lists->vehicleCategoryList.get(), categoryId));
        lists->vehicleCategoryValid.set(lists->selectedVehicleCategory.get().has_value());
        lists->selectedFuelType.set(
            firstWithId(lists->fuelTypeList.get(),
                        vehicleName.fuelType ? vehicleName.fuelType->id : std::nullopt));
        lists->fuelTypeValid.set(lists->selectedFuelType.get().has_value());
        lists->selectedGearType.set(
            firstWithId(lists->gearTypeList.get(),
                        vehicleName.gearType ? vehicleName.gearType->id : std::nullopt));
        lists->gearTypeValid.set(lists->selectedGearType.get().has_value());

        if (!brand.isEmpty()) {
            auto brands = lists->fetchVehicleCompanies(brand);
            co_await std::move(brands);
            if (!self)
                co_return;
            vehicleBrandSuggestions.assignAll(lists->vehicleCompanyList.get());
        }
        if (categoryId) {
            // The types are fetched again for this category, since the list at hand may belong to
            // another one. The type id is looked up only after that, further down.
            auto types = lists->fetchVehicleTypes(QString::number(*categoryId));
            co_await std::move(types);
            if (!self)
                co_return;
            if (!typeId)
                co_return;
        } else if (!typeId) {
            lists->selectedVehicleType.set(std::nullopt);
            lists->vehicleTypeValid.set(false);
            co_return;
        }
        lists->selectedVehicleType.set(firstWithId(lists->vehicleTypeList.get(), typeId));
        lists->vehicleTypeValid.set(lists->selectedVehicleType.get().has_value());
        // Variants can only be asked for with a type, which is why the branches above return when
        // there is none.
        auto variants = lists->fetchVehicleVariants(QString::number(*typeId), variant);
        co_await std::move(variants);
        if (!self)
            co_return;
        vehicleVariantSuggestions.assignAll(lists->vehicleVariantList.get());
    } catch (...) {
        AppLogger::e(QStringLiteral("Error while setting vehicle selections: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
}

void GenericProductServiceController::onVehicleBrandChanged(const QString& text) {
    const QString search = text.trimmed();
    vehicleBrandValid.set(!search.isEmpty());
    vehicleBrandDebounce.run([this, search] {
        auto searching = searchVehicleBrands(search);
        platform::async::fireAndForget(std::move(searching), this);
    });
}

QCoro::Task<> GenericProductServiceController::searchVehicleBrands(QString text) {
    const QPointer<GenericProductServiceController> self(this);
    const std::shared_ptr<CustomListController> lists = customListController;
    auto fetching = lists->fetchVehicleCompanies(text);
    const bool applied = co_await std::move(fetching);
    // Copies the shared company list only after an applied answer; otherwise the suggestions on
    // show are kept.
    if (self && applied)
        vehicleBrandSuggestions.assignAll(lists->vehicleCompanyList.get());
}

void GenericProductServiceController::onVehicleBrandSuggestionTap(
    const FetchVehicleCompanyCompany& company) {
    vehicleBrandController.setText(textOr(company.name));
    vehicleBrandValid.set(!vehicleBrandController.text().isEmpty());
    vehicleBrandSuggestions.clear();
}

void GenericProductServiceController::onVehicleVariantChanged(const QString& text) {
    const QString search = text.trimmed();
    vehicleVariantValid.set(!search.isEmpty());
    const auto& type = customListController->selectedVehicleType.get();
    // The variant request needs a type id. Without one a waiting search is cancelled and old
    // suggestions are removed, as they would belong to another type.
    if (!type || !type->id) {
        vehicleVariantDebounce.cancel();
        vehicleVariantSuggestions.clear();
        return;
    }
    // The id is copied now and travels with the search, so a type picked during the wait does not
    // change what this text is looked up for.
    const QString typeId = QString::number(*type->id);
    vehicleVariantDebounce.run([this, typeId, search] {
        auto searching = searchVehicleVariants(typeId, search);
        platform::async::fireAndForget(std::move(searching), this);
    });
}

QCoro::Task<> GenericProductServiceController::searchVehicleVariants(QString typeId, QString text) {
    const QPointer<GenericProductServiceController> self(this);
    const std::shared_ptr<CustomListController> lists = customListController;
    auto fetching = lists->fetchVehicleVariants(typeId, text);
    const bool applied = co_await std::move(fetching);
    if (self && applied)
        vehicleVariantSuggestions.assignAll(lists->vehicleVariantList.get());
}

void GenericProductServiceController::onVehicleVariantSuggestionTap(
    const VehicleVariantVVariant& variant) {
    vehicleVariantController.setText(textOr(variant.name));
    vehicleVariantValid.set(!vehicleVariantController.text().isEmpty());
    vehicleVariantSuggestions.clear();
}

// Keeps the number, its text and its marks in step. No year empties all of them without an error,
// as the year is optional.
void GenericProductServiceController::onManufacturingYearSelected(std::optional<qint64> year) {
    if (!year) {
        manufacturingYear.set(std::nullopt);
        manufacturingYearController.clear();
        manufacturingYearError.set(false);
        manufacturingYearValid.set(false);
        return;
    }
    manufacturingYear.set(year);
    manufacturingYearController.setText(QString::number(*year));
    manufacturingYearError.set(false);
    manufacturingYearValid.set(true);
    if (validationStarted.get())
        validationStarted.set(false);
}

void GenericProductServiceController::onVehicleColorSelected(
    const std::optional<VehicleColorVehicleColor>& colour) {
    selectedVehicleColor.set(colour);
}

void GenericProductServiceController::onNumberPlateColorSelected(
    const std::optional<NumberPlateColorListNumberPlateColor>& colour) {
    selectedNumberPlateColor.set(colour);
}

} // namespace corvane

namespace corvane {

// ---- Checks and save ------------------------------------------------------------------------

namespace {

bool givenText(const QString& text) {
    return !text.trimmed().isEmpty();
}

QString idText(const std::optional<qint64>& id) {
    return id ? QString::number(*id) : QString();
}

template <typename T>
QString selectedIdText(const std::optional<T>& selected) {
    // No selection and a selection without an id both give an empty text, which productBody then
    // leaves out of the request.
    return selected ? idText(selected->id) : QString();
}

void putText(boost::json::object& body, const char* key, const QString& value) {
    body[key] = platform::json::toJsonString(value);
}

// Joins the filled rows with commas and skips the blank ones: "A1", " " and "B2" give "A1,B2".
// fillSerialRows splits the same form again when an item is loaded.
QString joinedRows(const QList<TextEditingController*>& rows) {
    QStringList texts;
    for (const TextEditingController* row : rows) {
        const QString text = row ? row->text().trimmed() : QString();
        if (!text.isEmpty())
            texts.append(text);
    }
    return texts.join(QLatin1Char(','));
}

// The texts of one kind of save.
struct SaveTexts {
    QString endpoint;
    QString success;
    QString failure;
};

// Builds the endpoint and both messages from the kind and the action: a service that is updated
// gives "service_update", "Service Updated" and "Service Update failed". The endpoint depends on
// these exact words, so changing them changes the request.
SaveTexts saveTexts(bool service, bool update) {
    const QString kind = service ? QStringLiteral("service") : QStringLiteral("product");
    const QString noun = service ? QStringLiteral("Service") : QStringLiteral("Product");
    if (update)
        return {kind + QStringLiteral("_update"), noun + QStringLiteral(" Updated"),
                noun + QStringLiteral(" Update failed")};
    return {kind + QStringLiteral("_create"), noun + QStringLiteral(" Created"),
            noun + QStringLiteral(" Creation failed")};
}

} // namespace

bool GenericProductServiceController::gstApplies() const {
    const std::shared_ptr<AccountSettingController> settings = accountSettings();
    return settings->isGstEnabled() && settings->isSubGstEnabled();
}

// Checks the form from top to bottom and stops at the first failure with a toast, so the user sees
// one message at a time. Fields below the failed one keep the marks they had. Fields that cannot
// fail only have their marks updated on the way.
bool GenericProductServiceController::validateFields() {
    KeyboardDismissHelper::dismiss(QApplication::focusWidget());
    validationStarted.set(true);
    const auto fail = [](const QString& message) {
        ModernToast::showError(message);
        return false;
    };
    const auto given = [](const TextEditingController& field) { return givenText(field.text()); };

    // 2. Vehicle fitment: nothing fails here.
    CustomListController& lists = *customListController;
    const bool vehicleFlow = shouldShowVehicleFields();
    vehicleNameError.set(false);
    vehicleBrandError.set(false);
    vehicleVariantError.set(false);
    vehicleNameValid.set(vehicleFlow && given(vehicleNameController));
    vehicleBrandValid.set(vehicleFlow && given(vehicleBrandController));
    vehicleVariantValid.set(vehicleFlow && given(vehicleVariantController));
    lists.vehicleCategoryError.set(false);
    lists.vehicleTypeError.set(false);
    lists.fuelTypeError.set(false);
    lists.gearTypeError.set(false);
    lists.vehicleCategoryValid.set(vehicleFlow && lists.selectedVehicleCategory.get().has_value());
    lists.vehicleTypeValid.set(vehicleFlow && lists.selectedVehicleType.get().has_value());
    lists.fuelTypeValid.set(vehicleFlow && lists.selectedFuelType.get().has_value());
    lists.gearTypeValid.set(vehicleFlow && lists.selectedGearType.get().has_value());

    // 3-4.
    serviceError.set(false);
    serviceValid.set(selectedService.get().has_value());
    const bool vehicleProduct = isCoreBusinessVehicleFlow() && !isService.get();
    productCategoryError.set(false);
    productCategoryValid.set(vehicleProduct);

    // 5. Name.
    const bool named = given(nameController);
    nameError.set(!named);
    nameValid.set(named);
    if (!named)
        return fail(isService.get() ? QStringLiteral("Please enter Service Name")
                                    : QStringLiteral("Please enter Part Name"));

    // 6.
    productTypeError.set(false);
    productTypeValid.set(selectedProductType.get().has_value() || given(productTypeController));
    brandManufacturerError.set(false);
    brandManufacturerValid.set(given(brandManufacturerController));

    const bool editing = isEdit.get();
    const bool marketplace = isSellProduct.get().toLower() == QLatin1String("yes");
    const auto positive = [](const QString& text) { return isPositivePrice(text); };

    // 7. MRP.
    {
        const QString text = mrpController.text();
        bool passed = true;
        // A blank MRP fails only for an item sold on the marketplace; a given one must be a
        // positive amount. The valid flag is set before the exemption for edits, so an edited item
        // with a wrong MRP passes but is not shown as valid.
        if (marketplace && !givenText(text))
            passed = false;
        else if (givenText(text))
            passed = positive(text);
        mrpValid.set(givenText(text) && passed);
        passed = passed || editing;
        mrpError.set(!passed);
        if (!passed)
            return fail(QStringLiteral("Please enter a valid MRP"));
    }

    // 8. Selling price.
    {
        // There is no exemption here: a new item and an edited one both need a positive selling
        // price.
        const bool passed = positive(sellingPriceController.text());
        sellingPriceError.set(!passed);
        sellingPriceValid.set(passed);
        if (!passed)
            return fail(QStringLiteral("Please enter a valid Selling Price"));
    }

    // 9. Stock quantity.
    {
        const bool stockGiven = given(stockQtyController);
        bool passed = true;
        if (marketplace && !stockGiven)
            passed = false;
        else if (stockGiven)
            passed = stockQty.get() >= 0.0;
        stockQtyValid.set(stockGiven && passed);
        passed = passed || editing;
        stockQtyError.set(!passed);
        if (!passed)
            return fail(QStringLiteral("Please enter Stock Quantity"));
    }

    // 10. Unit.
    {
        // An edited item may lack a unit, for instance one stored without it; only a new one has
        // to choose.
        const bool passed = editing || !unitOfMeasure.get().isEmpty();
        unitError.set(!passed);
        if (!passed)
            return fail(QStringLiteral("Please select Unit"));
    }

    // 11-12.
    skuError.set(false);
    skuValid.set(given(skuController));
    serviceError.set(false);
    serviceValid.set(selectedService.get().has_value());
    manufacturingYearError.set(false);
    manufacturingYearValid.set(true);

    // 13. HSN/SAC code picked from the suggestions (or loaded with the item).
    {
        const bool hsnGiven = given(hsnCodeController);
        // An empty code passes at this step, and whether one is required is decided next. A typed
        // code passes only if it was tapped in the suggestions or came with an item.
        const bool passed = !hsnGiven || isHsnCodeSelected.get();
        hsnCodeError.set(!passed);
        hsnCodeValid.set(hsnGiven && passed);
        if (!passed)
            return fail(QStringLiteral("Please select a valid HSN/SAC Code from suggestions"));
    }

    // 14. GST.
    if (gstApplies()) {
        if (!given(hsnCodeController)) {
            hsnCodeError.set(true);
            return fail(QStringLiteral("Please enter HSN/SAC Code"));
        }
        // A slab picked without a text supplies the rate, so the user is not asked for something
        // already chosen.
        if (!given(gstTaxController) && selectedGstTax.get())
            gstTaxController.setText(selectedGstTax.get()->gstPercentage.value_or(QString()));
        const bool gstGiven = given(gstTaxController);
        gstTaxError.set(!gstGiven);
        gstTaxValid.set(gstGiven);
        if (!gstGiven)
            return fail(QStringLiteral("Please enter GST Tax"));
    } else {
        gstTaxError.set(false);
        gstTaxValid.set(false);
    }

    // 15.
    serialNoError.set(false);
    serialNoValid.set(given(serialNoTextController));

    // 16-17. Any number, negative ones too.
    const auto numberRule = [&](TextEditingController& field, Rx<bool>& error, Rx<bool>& valid,
                                const QString& message) {
        if (!given(field)) {
            error.set(false);
            valid.set(false);
            return true;
        }
        const bool parses = decimalOf(field.text()).has_value();
        error.set(!parses);
        valid.set(parses);
        return parses ? true : fail(message);
    };
    if (!numberRule(minStockQtyController, minStockQtyError, minStockQtyValid,
                    QStringLiteral("Please enter a valid number for Min Stock Quantity")))
        return false;
    return numberRule(purchasePriceController, purchasePriceError, purchasePriceValid,
                      QStringLiteral("Please enter a valid number for Purchase Price"));
}

// The form keeps "Yes", "No" or empty, and the server gets lower case. An empty choice is sent as
// "no", so these keys always carry a value.
QString GenericProductServiceController::_mapBoolToApi(const QString& value) {
    return value.isEmpty() ? QStringLiteral("no") : value.toLower();
}

QString GenericProductServiceController::_getTaxValueForApi(const QString& mode) {
    const QString lower = mode.toLower();
    // "without" comes first for the same reason as in _normalizeTaxValueFromApi. A text with
    // neither word is passed on unchanged here instead of being replaced by the default.
    if (lower.contains(QLatin1String("without")))
        return kWithoutGst;
    if (lower.contains(QLatin1String("with")))
        return kWithGst;
    return mode;
}

QString GenericProductServiceController::productServiceSerialNoCsv() const {
    // With tracking off nothing is sent, even if rows still hold text.
    if (serialNoFlag.get() == QLatin1String("No"))
        return {};
    return joinedRows(serialNoControllers.get());
}

QString GenericProductServiceController::similarProductServiceNameCsv() const {
    return joinedRows(similarProductServiceNameControllers.get());
}

QString GenericProductServiceController::similarProductServiceSkuCsv() const {
    return joinedRows(similarProductServiceSkuControllers.get());
}

boost::json::array GenericProductServiceController::specificationsJson() const {
    boost::json::array rows;
    for (const SpecificationRow& row : specificationRows.get()) {
        const QString key = row.name ? row.name->text().trimmed() : QString();
        const QString value = row.value ? row.value->text().trimmed() : QString();
        // A row goes out only when both sides are filled in; a key without a value, or the
        // reverse, is skipped, and so is the blank row the form always shows.
        if (key.isEmpty() || value.isEmpty())
            continue;
        boost::json::object entry;
        putText(entry, "key", key);
        putText(entry, "value", value);
        rows.push_back(std::move(entry));
    }
    return rows;
}

// Sends each key even when its value is empty, in contrast to productBody. On an update service_id
// is the item itself.
boost::json::object GenericProductServiceController::serviceBody(bool update) const {
    boost::json::object body;
    if (update)
        putText(body, "service_id", productServiceId.get().value_or(QString()));
    putText(body, "name", nameController.text());
    putText(body, "mrp", mrpController.text());
    putText(body, "selling_price", sellingPriceController.text());
    putText(body, "selling_price_gst", _getTaxValueForApi(sellingPriceGstMode.get()));
    putText(body, "purchase_price", purchasePriceController.text());
    putText(body, "purchase_price_gst", _getTaxValueForApi(purchasePriceGstMode.get()));
    putText(body, "qty", platform::number::textWithPointZero(stockQty.get()));
    putText(body, "reverse_charge", _mapBoolToApi(reverseCharge.get()));
    putText(body, "unit_of_measure", unitOfMeasure.get());
    putText(body, "hsn_code", hsnCodeController.text());
    putText(body, "gst_tax", gstTaxController.text());
    putText(body, "description", descriptionController.text());
    // The rows travel as a JSON text inside a string, not as a nested array.
    putText(body, "specifications", platform::json::compactJson(specificationsJson()));
    putText(body, "similar_product_sku", similarProductServiceSkuCsv());
    putText(body, "is_gst", isGst.get() ? QStringLiteral("1") : QStringLiteral("0"));
    return body;
}

// Collects the full set of product keys first and removes the empty ones at the end, so the lines
// in between need no tests of their own. The item goes by product_id here, while service_id names
// the linked service.
boost::json::object GenericProductServiceController::productBody(bool update) const {
    boost::json::object body;
    if (update)
        putText(body, "product_id", productServiceId.get().value_or(QString()));
    putText(body, "name", nameController.text());
    putText(body, "sku_item_code_barcode", skuController.text());
    putText(body, "brand_manufacturer", brandManufacturerController.text());
    putText(body, "warranty", warrantyController.text());
    putText(body, "prod_des", descriptionController.text());
    putText(body, "mrp", mrpController.text());
    putText(body, "stock_quantity", platform::number::textWithPointZero(stockQty.get()));
    putText(body, "unit_of_measure", unitOfMeasure.get());
    // With no rows the text is "[]", which is not empty and so is still sent after the filter at
    // the end.
    putText(body, "specifications", platform::json::compactJson(specificationsJson()));
    putText(body, "hsn_code", hsnCodeController.text());
    putText(body, "similar_product_sku", similarProductServiceSkuCsv());
    putText(body, "similar_product_name", similarProductServiceNameCsv());
    putText(body, "opening_qty", openingQtyController.text());
    putText(body, "opening_amount", openingAmountController.text());
    putText(body, "stock_maintain", _mapBoolToApi(stockMaintain.get()));
    putText(body, "is_sell_product",
            isSellProduct.get().isEmpty() ? QString() : isSellProduct.get().toLower());
    putText(body, "gst_tax", gstTaxController.text());
    putText(body, "reverse_charge", _mapBoolToApi(reverseCharge.get()));
    putText(body, "serial_no", _mapBoolToApi(serialNoFlag.get()));
    putText(body, "product_serial_no", productServiceSerialNoCsv());
    putText(body, "min_stock_qty", minStockQtyController.text());
    putText(body, "selling_price", sellingPriceController.text());
    putText(body, "selling_price_gst", _getTaxValueForApi(sellingPriceGstMode.get()));
    putText(body, "purchase_price", purchasePriceController.text());
    putText(body, "purchase_price_gst", _getTaxValueForApi(purchasePriceGstMode.get()));
    putText(body, "is_gst", isGst.get() ? QStringLiteral("1") : QStringLiteral("0"));

    // Outside the vehicle flow these values are sent as empty and thus dropped, so texts left in
    // hidden fields do not reach the server.
    const bool vehicleFlow = shouldShowVehicleFields();
    const CustomListController& lists = *customListController;
    // Only the part before the first dash is the name: "Sedan - 2019" sends "Sedan". A name
    // without a dash is sent whole.
    putText(body, "vehicle_name",
            vehicleFlow ? vehicleNameController.text().section(QLatin1Char('-'), 0, 0).trimmed()
                        : QString());
    putText(body, "brand_name", vehicleFlow ? vehicleBrandController.text() : QString());
    putText(body, "model_name", vehicleFlow ? vehicleVariantController.text() : QString());
    putText(body, "category_id",
            vehicleFlow ? selectedIdText(lists.selectedVehicleCategory.get()) : QString());
    putText(body, "type_id",
            vehicleFlow ? selectedIdText(lists.selectedVehicleType.get()) : QString());
    putText(body, "fuel_type_id",
            vehicleFlow ? selectedIdText(lists.selectedFuelType.get()) : QString());
    putText(body, "gear_type_id",
            vehicleFlow ? selectedIdText(lists.selectedGearType.get()) : QString());
    putText(body, "product_type_id", selectedIdText(selectedProductType.get()));
    putText(body, "product_category_id", selectedIdText(selectedProductCategory.get()));
    putText(body, "manufacturing_year", idText(manufacturingYear.get()));
    putText(body, "service_id", selectedIdText(selectedService.get()));

    // Keeps all but the empty strings, so a key of this body is either filled or absent. A
    // separate object is built because erasing while iterating would disturb the loop.
    boost::json::object kept;
    for (const auto& entry : body) {
        if (!(entry.value().is_string() && entry.value().get_string().empty()))
            kept.emplace(entry.key(), entry.value());
    }
    return kept;
}

QCoro::Task<>
GenericProductServiceController::productServiceRegistration(QPointer<QWidget> context,
                                                            std::function<void()> onSaved) {
    auto saving = saveItem(false, std::move(context), std::move(onSaved));
    co_await std::move(saving);
}

QCoro::Task<> GenericProductServiceController::productServiceUpdate(QPointer<QWidget> context,
                                                                    std::function<void()> onSaved) {
    auto saving = saveItem(true, std::move(context), std::move(onSaved));
    co_await std::move(saving);
}

// The single path for creating and updating: check, count the serial numbers, send, judge the
// answer, then close the form and refresh the list. Once the busy flag is up, each way out has to
// lower the flags again, which finish does.
QCoro::Task<> GenericProductServiceController::saveItem(bool update, QPointer<QWidget> context,
                                                        std::function<void()> onSaved) {
    if (saving_)
        co_return; // one save at a time, from the call on
    // Raised before anything else, so a second tap during the check or the request does not save
    // the item twice.
    saving_ = true;
    const QPointer<GenericProductServiceController> self(this);
    // The form that saved, closed by identity once saved (another page may be on top then).
    const QPointer<QWidget> screen = context ? context : AppNavigation::currentScreen();
    // Lowers the flags on every way out while the controller lives.
    const auto finish = [self] {
        if (!self)
            return;
        self->saving_ = false;
        self->isLoading().set(false);
        self->isItemLoading.set(false);
    };

    if (!validateFields()) {
        // The busy flags are still down at this point, so only the guard is given back and not the
        // whole of finish run.
        saving_ = false;
        co_return;
    }

    if (serialNoFlag.get() == QLatin1String("Yes")) {
        const double units = stockQty.get() + openingQty.get();
        if (units > 0.0) {
            // Part units need no serial number: 2.5 in stock and 1 opening make 3.5, so 3 are
            // expected. The filled rows must come to exactly that count.
            const qint64 whole = qint64(std::trunc(units));
            qint64 entered = 0;
            for (const TextEditingController* row : serialNoControllers.get())
                if (row && givenText(row->text()))
                    ++entered;
            // The form marks the empty serial fields while this is up.
            serialNoError.set(entered != whole);
            if (entered != whole) {
                const QString n = QString::number(whole);
                ModernToast::showError(update
                                           ? QStringLiteral("Please enter all serial numbers (") +
                                                 n + QStringLiteral(")")
                                           : QStringLiteral("Please enter all ") + n +
                                                 QStringLiteral(" serial numbers"),
                                       context.data());
                saving_ = false;
                co_return;
            }
        }
    }

    isLoading().set(true);
    QStringList files;
    // Only pictures chosen on this device are uploaded; those already on the server are left out.
    for (const ProductServiceImage& image : images.get())
        if (image.isLocal())
            files.append(image.localPath);
    const bool service = isService.get();
    const SaveTexts texts = saveTexts(service, update);

    ApiCall call =
        ApiCall::post(texts.endpoint, service ? serviceBody(update) : productBody(update));
    // Files need the multipart form. Without any, the call keeps its default encoding.
    if (!files.isEmpty()) {
        call.encoding = ApiCall::Encoding::Multipart;
        call.fileField = QStringLiteral("image[]");
        call.files = files;
    }
    auto sending = ControllerRequest::send(this, std::move(call));
    const ApiResult result = co_await std::move(sending);
    // A destroyed owner ends the save silently: there is no form to close and no flag to lower.
    if (result.ownerGone() || !self)
        co_return;

    // The answer is judged in three stages: the request itself, the HTTP status, then the status
    // in the body. Each needs its own test, since a reply with a good HTTP status can still refuse
    // the item.
    if (result.failed()) {
        AppLogger::e(QStringLiteral("Error: ") + result.failureLog());
        // A failed save is said, not only logged: otherwise nothing seemed to happen.
        ModernToast::showError(texts.failure + QStringLiteral(": ") + result.failure());
        finish();
        co_return;
    }
    if (!result.isHttpOk()) {
        ModernToast::showError(texts.failure + QStringLiteral(": ") +
                               CustomAddUpdateController::reasonPhrase(result.httpStatus()));
        finish();
        co_return;
    }
    const auto entity = ControllerRequest::read(result, QStringLiteral("Error: "),
                                                &ProductRegistrationEntity::fromJson);
    if (!entity) {
        finish();
        co_return;
    }
    const QString message = entity->message.value_or(QString());
    // Only status 1 means saved; a missing status counts as a refusal too. The server's message is
    // preferred, and the fixed text stands in when it is empty.
    if (entity->status != 1) {
        ModernToast::showError(message.isEmpty() ? texts.failure : message);
        finish();
        co_return;
    }
    ModernToast::showSuccess(message.isEmpty() ? texts.success : message);
    // The sync reads the form's fields, so it has to run before the form is closed.
    auto syncing = syncHsnUpdates();
    co_await std::move(syncing);
    if (!self)
        co_return;
    if (onSaved)
        onSaved();
    else
        AppNavigation::close(screen, true);
    // The callback or the closing of the screen may have destroyed this controller, so it is
    // tested again before any member is used.
    if (!self)
        co_return;
    isLoading().set(false);
    // The form's busy flag is already down, but saving_ stays up until the list has been
    // refreshed, so a new save cannot start in between.
    auto refreshing = refreshProductServiceData();
    co_await std::move(refreshing);
    finish();
}

} // namespace corvane
