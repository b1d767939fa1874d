// The state of one catalogue item form: a service (SAC code, hour or visit units, reverse
// charge) or a product (HSN code, stock and opening stock, serial numbers, marketplace listing,
// vehicle fitment, product attributes, pictures), with its GST modes, row lists, quantity values,
// serial-number rows and field marks. The same controller drives the list of its kind (the
// shared own-product or service list of CustomListController): reload, paging, search, delete,
// and the master data every catalogue form needs.
//
// Created by the catalogue manage screen (two unregistered ones, onInit called by the screen),
// by the item selection sheet (registered under a tag per opened form) and by the stock report
// (registered without a tag). Each creator sets `isEdit` and `isService` after construction.
//
//     auto products = std::make_shared<GenericProductServiceController>(loadCoreBusiness);
//     products->initialize();
//     co_await products->refreshProductServiceData();
#pragma once

#include "corvane/models/entity/dashboard_shop_product_list_items.h"
#include "corvane/models/entity/fetch_vehicle_company_company.h"
#include "corvane/models/entity/fetch_vehicle_name_v_name.h"
#include "corvane/models/entity/gst_tax_data.h"
#include "corvane/models/entity/hsn_code_data.h"
#include "corvane/models/entity/number_plate_color_list_number_plate_color.h"
#include "corvane/models/entity/product_brand.h"
#include "corvane/models/entity/shop_product_category_list_product_type.h"
#include "corvane/models/entity/shop_product_type_list_product_type.h"
#include "corvane/models/entity/sub_category_service_list_data.h"
#include "corvane/models/entity/vehicle_color_vehicle_color.h"
#include "corvane/models/entity/vehicle_variant_v_variant.h"
#include "corvane/utils/helper/debounce_helper.h"
#include "corvane/utils/validation_rx_bool.h"
#include "corvane/widget/screen/productservice/controllers/product_service_image.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

#include <qcoro/qcorotask.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace corvane {

class AccountSettingController;
class CustomListController;

class GenericProductServiceController final : public platform::state::Controller {
    Q_OBJECT

public:
    // Fills the core-business name, id and text from the business profile; started, not
    // awaited, by onInit.
    using LoadCoreBusiness = std::function<QCoro::Task<>(GenericProductServiceController*)>;

    // One product attribute row: the attribute name and its value.
    struct SpecificationRow {
        TextEditingController* name = nullptr;
        TextEditingController* value = nullptr;
        bool operator==(const SpecificationRow&) const = default;
    };

    static inline const QString kWithGst = QStringLiteral("With GST");
    static inline const QString kWithoutGst = QStringLiteral("Without GST");
    // Businesses whose products record the vehicle they fit.
    static inline const QStringList kVehicleFlowKeys = {
        QStringLiteral("TYRE SHOP"), QStringLiteral("BATTERY SHOP"),
        QStringLiteral("ACCESSORIES SHOP"), QStringLiteral("PUNCTURE REPAIR SERVICE")};
    // The form offers the last five to services and the first six to products.
    static inline const QStringList unitOptions = {
        QStringLiteral("Piece"), QStringLiteral("Set"),    QStringLiteral("Box"),
        QStringLiteral("Pack"),  QStringLiteral("Meter"),  QStringLiteral("Kg"),
        QStringLiteral("Hour"),  QStringLiteral("Day"),    QStringLiteral("Visit"),
        QStringLiteral("Job"),   QStringLiteral("Service")};
    // At most this many serial-number fields: a stock typed as 100000 must not build 100000
    // text fields. The save still refuses an item whose serial numbers do not match its stock.
    static constexpr int kMaxSerialNoRows = 500;

    explicit GenericProductServiceController(LoadCoreBusiness onLoadCoreBusiness = {});
    ~GenericProductServiceController() override;

    // --- Identity and mode ---------------------------------------------------------------------
    std::shared_ptr<CustomListController> customListController;
    platform::state::Rx<bool> isEdit{false};
    platform::state::Rx<bool> isService{false};
    platform::state::Rx<std::optional<QString>> productServiceId;
    platform::state::Rx<bool> isItemLoading{false};
    ValidationRxBool validationStarted{false};
    platform::state::Rx<QString> coreBusinessName;
    platform::state::Rx<std::optional<qint64>> coreBusinessId;
    TextEditingController coreBusinessController;
    LoadCoreBusiness onLoadCoreBusiness;

    // Set by the item selection sheet for the form it opens; read by nobody here.
    QString employeeId;
    bool isNamePrefilled = false;
    bool isHsnSet = false;

    // --- Texts ---------------------------------------------------------------------------------
    TextEditingController nameController;
    TextEditingController skuController;
    TextEditingController brandManufacturerController;
    TextEditingController mrpController;
    TextEditingController sellingPriceController;
    TextEditingController purchasePriceController;
    TextEditingController stockQtyController;
    TextEditingController openingQtyController;
    TextEditingController openingAmountController;
    TextEditingController minStockQtyController;
    TextEditingController warrantyController;
    TextEditingController descriptionController;
    TextEditingController hsnCodeController;
    TextEditingController gstTaxController;
    TextEditingController productTypeController;
    TextEditingController productCategoryController;
    TextEditingController manufacturingYearController;
    TextEditingController vehicleNameController;
    TextEditingController vehicleBrandController;
    TextEditingController vehicleVariantController;
    TextEditingController serialNoTextController;

    // --- Choices -------------------------------------------------------------------------------
    platform::state::Rx<QString> unitOfMeasure;
    platform::state::Rx<QString> stockMaintain{QStringLiteral("Yes")};
    platform::state::Rx<QString> isSellProduct;
    platform::state::Rx<QString> serialNoFlag;
    platform::state::Rx<QString> reverseCharge;
    platform::state::Rx<QString> sellingPriceGstMode;
    platform::state::Rx<QString> purchasePriceGstMode;
    platform::state::Rx<bool> isGst{true};
    platform::state::Rx<double> stockQty{0.0};
    platform::state::Rx<double> openingQty{0.0};
    platform::state::Rx<double> minStockQty{0.0};
    platform::state::Rx<std::optional<qint64>> manufacturingYear;
    platform::state::Rx<std::optional<GstTaxData>> selectedGstTax;
    platform::state::Rx<std::optional<ShopProductTypeListProductType>> selectedProductType;
    platform::state::Rx<std::optional<ShopProductCategoryListProductType>> selectedProductCategory;
    platform::state::RxList<SubCategoryServiceListData> serviceList;
    platform::state::Rx<std::optional<SubCategoryServiceListData>> selectedService;
    platform::state::Rx<std::optional<VehicleColorVehicleColor>> selectedVehicleColor;
    platform::state::Rx<std::optional<NumberPlateColorListNumberPlateColor>>
        selectedNumberPlateColor;

    // --- HSN state -----------------------------------------------------------------------------
    platform::state::Rx<QString> hsnDescription;
    platform::state::Rx<bool> isHsnCodeSelected{false};
    platform::state::Rx<std::optional<qint64>> selectedHsnId;
    // The picked HSN record's own description; set and cleared with selectedHsnId.
    platform::state::Rx<std::optional<QString>> selectedHsnDescription;
    platform::state::Rx<bool> hsnIsUpdated{true};
    platform::state::Rx<QString> hsnType{QStringLiteral("Goods")};
    QString hsnCodeAtLoad;
    QString gstTaxAtLoad;

    // --- Rows (every text controller in them is owned by this controller) ----------------------
    platform::state::RxList<SpecificationRow> specificationRows;
    platform::state::RxList<TextEditingController*> similarProductServiceSkuControllers;
    platform::state::RxList<TextEditingController*> similarProductServiceNameControllers;
    platform::state::RxList<TextEditingController*> serialNoControllers;
    platform::state::RxList<ProductServiceImage> images;

    // --- Field marks ---------------------------------------------------------------------------
    platform::state::Rx<bool> vehicleNameError{false}, vehicleNameValid{false};
    platform::state::Rx<bool> vehicleBrandError{false}, vehicleBrandValid{false};
    platform::state::Rx<bool> vehicleVariantError{false}, vehicleVariantValid{false};
    platform::state::Rx<bool> nameError{false}, nameValid{false};
    platform::state::Rx<bool> skuError{false}, skuValid{false};
    platform::state::Rx<bool> brandManufacturerError{false}, brandManufacturerValid{false};
    platform::state::Rx<bool> mrpError{false}, mrpValid{false};
    platform::state::Rx<bool> sellingPriceError{false}, sellingPriceValid{false};
    platform::state::Rx<bool> stockQtyError{false}, stockQtyValid{false};
    platform::state::Rx<bool> unitError{false}, unitValid{false};
    platform::state::Rx<bool> serviceError{false}, serviceValid{false};
    platform::state::Rx<bool> productTypeError{false}, productTypeValid{false};
    platform::state::Rx<bool> productCategoryError{false}, productCategoryValid{false};
    platform::state::Rx<bool> manufacturingYearError{false}, manufacturingYearValid{false};
    platform::state::Rx<bool> hsnCodeError{false}, hsnCodeValid{false};
    platform::state::Rx<bool> gstTaxError{false}, gstTaxValid{false};
    platform::state::Rx<bool> openingQtyError{false}, openingQtyValid{false};
    platform::state::Rx<bool> openingAmountError{false}, openingAmountValid{false};
    platform::state::Rx<bool> serialNoError{false}, serialNoValid{false};
    platform::state::Rx<bool> minStockQtyError{false}, minStockQtyValid{false};
    platform::state::Rx<bool> purchasePriceError{false}, purchasePriceValid{false};

    // --- Suggestions -----------------------------------------------------------------------------
    platform::state::RxList<DashboardShopProductListItems> nameSuggestions;
    platform::state::RxList<DashboardShopProductListItems> skuSuggestions;
    platform::state::RxList<ProductBrand> brandSuggestions;
    platform::state::RxList<FetchVehicleCompanyCompany> vehicleBrandSuggestions;
    platform::state::RxList<VehicleVariantVVariant> vehicleVariantSuggestions;
    platform::state::Rx<bool> isSkuSuggestionLoading{false};
    platform::state::Rx<bool> isNameSuggestionLoading{false};
    platform::state::Rx<bool> isBrandSuggestionLoading{false};
    // One restartable wait per typing handler.
    DebounceHelper vehicleNameDebounce;
    DebounceHelper vehicleBrandDebounce;
    DebounceHelper vehicleVariantDebounce;
    DebounceHelper skuDebounce;
    DebounceHelper nameDebounce;
    DebounceHelper brandDebounce;
    DebounceHelper hsnDebounce;

    // --- List side -----------------------------------------------------------------------------
    // The text of the last search; the next page carries it.
    platform::state::Rx<QString> searchQuery;

    // --- Mode and defaults ---------------------------------------------------------------------
    // "With GST" when the account settings have GST and sub-GST on, else "Without GST".
    [[nodiscard]] QString defaultGstMode();
    [[nodiscard]] QString _coreBusinessKey() const;
    [[nodiscard]] bool isCoreBusinessVehicleFlow() const;
    [[nodiscard]] bool shouldShowVehicleFields() const;
    // 5.0 gives "5", 5.5 gives "5.50".
    [[nodiscard]] static QString _formatDouble(double value);
    void _normalizeTaxTypes();

    // --- Resets ----------------------------------------------------------------------------------
    void resetForm();
    void _resetValidationOnly();
    void resetErrorStates();
    void resetSuccessStates();
    // The first validation pass: marks the required fields of a fresh form. Does nothing while
    // an item loads.
    void applyInitialValidation();

    // --- Rows ------------------------------------------------------------------------------------
    void addSpecificationRow();
    void removeSpecificationRow(qsizetype index);
    void addSimilarProductServiceNameRow();
    void removeSimilarProductServiceNameRow(qsizetype index);
    void addSimilarProductServiceSkuRow();
    void removeSimilarProductServiceSkuRow(qsizetype index);
    // Releases a text controller of a row; never fails outward.
    void _safeDisposeController(TextEditingController* controller);

    // --- Quantities and serial numbers -----------------------------------------------------------
    void updateStockQtyFromText(const QString& text);
    void updateOpeningQtyFromText(const QString& text);
    void updateMinStockQtyFromText(const QString& text);
    void _updateQuantityCore(platform::state::Rx<bool>& errorFlag,
                             platform::state::Rx<bool>& validFlag,
                             platform::state::Rx<double>& value, const QString& text,
                             bool triggerSerialSync = false);
    void syncSerialNoControllers();
    // Selects the GST slab of a percentage text ("18" meets a slab "18.00").
    void setGstTaxByPercentage(const std::optional<QString>& percentage);

    // --- List side -------------------------------------------------------------------------------
    // The shared observables of this controller's kind (own products, or services).
    [[nodiscard]] platform::state::RxList<DashboardShopProductListItems>& productServiceList();
    // The kind's first-page flag; also this controller's busy flag (save, item reload).
    [[nodiscard]] platform::state::Rx<bool>& isLoading();
    [[nodiscard]] platform::state::Rx<bool>& isLoadingMoreProductServices();
    // The business's chosen service ids joined by ","; none when there are none.
    [[nodiscard]] std::optional<QString> _getProfileCoreServiceId() const;

    QCoro::Task<> refreshProductServiceData(std::optional<QString> ownerTag = std::nullopt);
    QCoro::Task<> loadMoreProductServices(QString ownerTag);
    // Starts page 1 of the search and returns at once.
    void updateSearchProductService(const QString& text,
                                    std::optional<QString> ownerTag = std::nullopt);
    // Confirms, deletes, reports and reloads. A second call while one runs does nothing.
    QCoro::Task<> deleteProductService(DashboardShopProductListItems item);
    QCoro::Task<> ensureMasterDataLoaded();
    // Completes at once without a request.
    QCoro::Task<> fetchServices(qint64 subCategoryId);

    // --- Loading an item into the form ----------------------------------------------------------
    // Fills the form from a list row for editing (the row as the list shows it).
    QCoro::Task<> populateFieldsFromProductService(DashboardShopProductListItems item);
    // Refills the form from the server's current record of the item; the busy flag is up
    // meanwhile. Without a record nothing is filled. An older load, or one overtaken by
    // resetForm, writes nothing after its next wait.
    QCoro::Task<> fetchShopListDetail(QString id);
    // "With GST" or "Without GST" for a mode text as the server sends it.
    [[nodiscard]] QString _normalizeTaxValueFromApi(const QString& text);
    // "Yes" for "yes" or "1", "No" for "no" or "0" (any letter case, no trimming), else the
    // default.
    [[nodiscard]] static QString
    _normalizeBoolFromApi(const std::optional<QString>& text,
                          const QString& defaultValue = QStringLiteral("No"));
    // "18.00" gives "18", "12.50" gives "12.5"; a text that is no number stays.
    [[nodiscard]] static QString _formatNumericString(const QString& text);

    // --- Suggestions and lookups -----------------------------------------------------------------
    void onNameChanged(const QString& text);
    QCoro::Task<> onNameSuggestionTap(DashboardShopProductListItems item);
    void onSkuProductServiceCodeBarcodeChanged(const QString& text);
    QCoro::Task<> onSkuProductServiceCodeBarcodeSuggestionTap(DashboardShopProductListItems item);
    // Fills the form from an existing item (a name or SKU suggestion). The item-loading flag,
    // the edit flag and the item id are left alone.
    QCoro::Task<> fillFromExistingItem(DashboardShopProductListItems item);
    void onBrandManufacturerChanged(const QString& text, bool isFromTap = false);
    void onBrandManufacturerTap();
    void onBrandManufacturerSuggestionTap(const ProductBrand& brand);
    void onHsnCodeChanged(const QString& text);
    void onHsnCodeSuggestionTap(const HsnCodeData& code);
    // After a successful save: writes a picked HSN code back with the GST the item ended with.
    QCoro::Task<> syncHsnUpdates();
    void onVehicleNameChanged(const QString& text);
    QCoro::Task<> onVehicleNameSuggestionTap(FetchVehicleNameVName vehicleName);
    void onVehicleBrandChanged(const QString& text);
    void onVehicleBrandSuggestionTap(const FetchVehicleCompanyCompany& company);
    void onVehicleVariantChanged(const QString& text);
    void onVehicleVariantSuggestionTap(const VehicleVariantVVariant& variant);
    void onManufacturingYearSelected(std::optional<qint64> year);
    void onVehicleColorSelected(const std::optional<VehicleColorVehicleColor>& colour);
    void
    onNumberPlateColorSelected(const std::optional<NumberPlateColorListNumberPlateColor>& colour);
    void triggerInitialValidation() { applyInitialValidation(); }

    // --- Checks and save ---------------------------------------------------------------------
    // The business charges GST and has sub-GST on.
    [[nodiscard]] bool gstApplies() const;
    // The full check of a submit: every field mark set, the first failure toasted.
    bool validateFields();
    // Check, then create or update the item. `context` takes the serial-number toast;
    // `onSaved`, when given, runs after a successful save instead of closing the screen. A call
    // while a save of this controller runs returns at once.
    QCoro::Task<> productServiceRegistration(QPointer<QWidget> context,
                                             std::function<void()> onSaved = {});
    QCoro::Task<> productServiceUpdate(QPointer<QWidget> context,
                                       std::function<void()> onSaved = {});
    // A save of this controller runs (from the call, before its check).
    [[nodiscard]] bool isSaving() const { return saving_; }

    [[nodiscard]] QString productServiceSerialNoCsv() const;
    [[nodiscard]] QString similarProductServiceNameCsv() const;
    [[nodiscard]] QString similarProductServiceSkuCsv() const;
    // The complete product attribute rows as {"key", "value"} maps, trimmed, in row order.
    [[nodiscard]] boost::json::array specificationsJson() const;
    // "no" for an empty text, else the text in lower case.
    [[nodiscard]] static QString _mapBoolToApi(const QString& value);
    // "Without GST" / "With GST" for a mode text holding "without" / "with"; else the text.
    [[nodiscard]] static QString _getTaxValueForApi(const QString& mode);
    // The save bodies, in key order (the id first for an update).
    [[nodiscard]] boost::json::object serviceBody(bool update) const;
    [[nodiscard]] boost::json::object productBody(bool update) const;

protected:
    void onInit() override;
    void onClose() override;

private:
    [[nodiscard]] std::shared_ptr<AccountSettingController> accountSettings() const;
    TextEditingController* newRowController(const QString& text = {});
    void releaseAllRows();
    void replaceWithOneEmptyRow(platform::state::RxList<TextEditingController*>& rows);
    void removeSimilarRow(platform::state::RxList<TextEditingController*>& rows, qsizetype index);

    // Loading helpers.
    [[nodiscard]] bool loadStillCurrent(const QPointer<GenericProductServiceController>& self,
                                        quint64 generation) const;
    void endItemLoad();
    // The shared vehicle selections of an item (awaiting the lists they need); false when the
    // load was overtaken meanwhile.
    QCoro::Task<bool> loadVehicleSelections(DashboardShopProductListItems item, quint64 generation);
    void fillSpecificationRows(const DashboardShopProductListItems& item);
    void fillSimilarRows(platform::state::RxList<TextEditingController*>& rows,
                         const std::optional<QList<QString>>& texts);
    // Serial rows from a list text split at ","; blank pieces are dropped.
    void fillSerialRows(const QString& source, bool trimPieces);
    QCoro::Task<> selectVehicleTypeLater(QString categoryId, std::optional<qint64> typeId,
                                         quint64 generation);
    QCoro::Task<> selectProductTypeLater(qint64 typeId, quint64 generation);
    QCoro::Task<> selectProductCategoryLater(qint64 categoryId, quint64 generation);
    QCoro::Task<> searchNames(QString text, quint64 ticket);
    QCoro::Task<> searchSkus(QString text, quint64 ticket);
    QCoro::Task<> searchBrands(QString text, quint64 ticket);
    QCoro::Task<> searchVehicleBrands(QString text);
    QCoro::Task<> searchVehicleVariants(QString typeId, QString text);
    QCoro::Task<> saveItem(bool update, QPointer<QWidget> context, std::function<void()> onSaved);

    std::map<const TextEditingController*, std::unique_ptr<TextEditingController>> ownedRows_;
    bool isDeleting_ = false;
    // One save at a time: set at the call, before the check.
    bool saving_ = false;
    // Every item load and every reset takes a new number; a load whose number is no longer
    // the newest writes nothing more.
    quint64 loadGeneration_ = 0;
    int itemLoads_ = 0;
    int detailLoads_ = 0;
    // The newest name, SKU and brand searches: an older answer is dropped.
    quint64 nameTicket_ = 0;
    quint64 skuTicket_ = 0;
    quint64 brandTicket_ = 0;
};

} // namespace corvane
