#include "corvane/widget/controllers/custom_list_controller.h"

namespace corvane {

platform::state::Rx<std::optional<ProfileSettingListProfileSetting>>
    CustomListController::profileSetting;
platform::state::Rx<bool> CustomListController::isCustomerImport{false};
platform::state::Rx<bool> CustomListController::isVehicleImport{false};
platform::state::Rx<bool> CustomListController::isComplaintImport{false};
platform::state::Rx<bool> CustomListController::isServiceImport{false};
platform::state::Rx<bool> CustomListController::isProductImport{false};

struct CustomListController::Private {};

CustomListController::CustomListController(QObject* parent)
    : platform::state::Controller(parent)
    , d_(std::make_unique<Private>()) {}

CustomListController::~CustomListController() = default;

void CustomListController::resetProfileSettings() {}

QCoro::Task<bool> CustomListController::fetchVehicleCategories() {
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchVehicleTypes(QString vehicleCategoryId) {
    Q_UNUSED(vehicleCategoryId);
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchFuelTypes() {
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchGearTypes() {
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchVehicleColors() {
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchVehicleNoPlateColors() {
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchVehicleCompanies(QString query) {
    Q_UNUSED(query);
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchVehicleVariants(QString vehicleTypeId, QString query) {
    Q_UNUSED(vehicleTypeId);
    Q_UNUSED(query);
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchVehicleName(QString search) {
    Q_UNUSED(search);
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchReminderMonths() {
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchReminderKm() {
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchWorkTypes(bool silent) {
    Q_UNUSED(silent);
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchJobCardTypeList() {
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchDeliveryTypes() {
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchServiceTypes() {
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchFabricTypes() {
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchColors() {
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchGarments() {
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchTelecallerStatus() {
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchBusinessCategories() {
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchBusinessSubCategories(qint64 categoryId) {
    Q_UNUSED(categoryId);
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchBusinessServices(qint64 subCategoryId) {
    Q_UNUSED(subCategoryId);
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchFilterCategories(bool silent) {
    Q_UNUSED(silent);
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchFilterSubCategories(qint64 categoryId) {
    Q_UNUSED(categoryId);
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchFilterServices(qint64 subCategoryId) {
    Q_UNUSED(subCategoryId);
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchCustomerGrades(bool silent) {
    Q_UNUSED(silent);
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchGroupNameList(QString search, bool silent) {
    Q_UNUSED(search);
    Q_UNUSED(silent);
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchGstTaxList() {
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchShopProductCategories() {
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchShopProductServiceTypes(QString query) {
    Q_UNUSED(query);
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchProfileSettings() {
    co_return false;
}

QCoro::Task<> CustomListController::fetchTags() {
    co_return;
}

void CustomListController::clearAllLists() {}

void CustomListController::resetFilterSelections() {}

void CustomListController::resetServiceListCache() {}

QCoro::Task<bool> CustomListController::fetchCustomers(int page, bool reset, QString type,
                                                       CustomerListFilters filters) {
    Q_UNUSED(page);
    Q_UNUSED(reset);
    Q_UNUSED(type);
    Q_UNUSED(filters);
    co_return false;
}

QCoro::Task<QList<CustomerListData>>
CustomListController::fetchCustomersList(QString query, int page, QString type) {
    Q_UNUSED(query);
    Q_UNUSED(page);
    Q_UNUSED(type);
    co_return {};
}

QCoro::Task<bool> CustomListController::fetchVehicleList(bool reset, VehicleListQuery options) {
    Q_UNUSED(reset);
    Q_UNUSED(options);
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchEmployeeList(EmployeeListQuery options) {
    Q_UNUSED(options);
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchemployee(EmployeeListQuery options) {
    Q_UNUSED(options);
    co_return false;
}

void CustomListController::updateSearchEmployee(const QString& text) {
    Q_UNUSED(text);
}

QCoro::Task<bool> CustomListController::loadMoreEmployees() {
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchDuePaymentList(int page, QString search, bool reset) {
    Q_UNUSED(page);
    Q_UNUSED(search);
    Q_UNUSED(reset);
    co_return false;
}

QCoro::Task<bool> CustomListController::loadMoreDuePaymentList(QString search) {
    Q_UNUSED(search);
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchProductServiceList(int page, bool reset,
                                                                std::optional<QString> search) {
    Q_UNUSED(page);
    Q_UNUSED(reset);
    Q_UNUSED(search);
    co_return false;
}

QCoro::Task<bool> CustomListController::loadMoreProductServiceList(std::optional<QString> search) {
    Q_UNUSED(search);
    co_return false;
}

QCoro::Task<bool>
CustomListController::fetchDashboardProductServiceList(bool reset, DashboardProductQuery options) {
    Q_UNUSED(reset);
    Q_UNUSED(options);
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchDashboardSimpleProductList(QString coreServiceId,
                                                                        QString search) {
    Q_UNUSED(coreServiceId);
    Q_UNUSED(search);
    co_return false;
}

QCoro::Task<QList<DashboardShopProductListItems>>
CustomListController::searchDashboardSimpleProducts(QString coreServiceId, QString search) {
    Q_UNUSED(coreServiceId);
    Q_UNUSED(search);
    co_return {};
}

QCoro::Task<bool> CustomListController::fetchAccountServiceList(int page, bool reset,
                                                                AccountServiceQuery options) {
    Q_UNUSED(page);
    Q_UNUSED(reset);
    Q_UNUSED(options);
    co_return false;
}

QCoro::Task<QList<DashboardShopProductListItems>>
CustomListController::searchAccountServices(QString search, QString ownerTag) {
    Q_UNUSED(search);
    Q_UNUSED(ownerTag);
    co_return {};
}

QCoro::Task<bool> CustomListController::fetchWishlistProductList(int page) {
    Q_UNUSED(page);
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchCartProductList(int page, bool reset) {
    Q_UNUSED(page);
    Q_UNUSED(reset);
    co_return false;
}

QCoro::Task<bool> CustomListController::toggleWishlist(DashboardShopProductListItems item) {
    Q_UNUSED(item);
    co_return false;
}

QCoro::Task<bool> CustomListController::toggleCart(DashboardShopProductListItems item,
                                                   int quantity) {
    Q_UNUSED(item);
    Q_UNUSED(quantity);
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchShopUnderProductServiceList(QString shopId) {
    Q_UNUSED(shopId);
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchSimilarProducts(QString categoryId, QString productId,
                                                             QString shopId) {
    Q_UNUSED(categoryId);
    Q_UNUSED(productId);
    Q_UNUSED(shopId);
    co_return false;
}

QCoro::Task<std::optional<DashboardShopProductListItems>>
CustomListController::fetchProductServiceDetail(QString id, bool isService) {
    Q_UNUSED(id);
    Q_UNUSED(isService);
    co_return std::nullopt;
}

QCoro::Task<bool> CustomListController::fetchHsnCodeList(QString search, QString type) {
    Q_UNUSED(search);
    Q_UNUSED(type);
    co_return false;
}

QCoro::Task<> CustomListController::handleHsnGstSync(QString description, QString gstRate,
                                                     QString hsnCode, QString hsnCodeId,
                                                     QString gstRateAsLoaded,
                                                     QString hsnCodeAsLoaded, QString type) {
    Q_UNUSED(description);
    Q_UNUSED(gstRate);
    Q_UNUSED(hsnCode);
    Q_UNUSED(hsnCodeId);
    Q_UNUSED(gstRateAsLoaded);
    Q_UNUSED(hsnCodeAsLoaded);
    Q_UNUSED(type);
    co_return;
}

QCoro::Task<bool> CustomListController::updateHsnCode(QString description, QString gstRate,
                                                      QString hsnCode, QString hsnCodeId,
                                                      QString type) {
    Q_UNUSED(description);
    Q_UNUSED(gstRate);
    Q_UNUSED(hsnCode);
    Q_UNUSED(hsnCodeId);
    Q_UNUSED(type);
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchProductBrandSuggestion(QString search,
                                                                    QString coreServiceId) {
    Q_UNUSED(search);
    Q_UNUSED(coreServiceId);
    co_return false;
}

QCoro::Task<QList<DashboardShopProductListItems>>
CustomListController::fetchProductSkuSuggestion(QString search) {
    Q_UNUSED(search);
    co_return {};
}

QCoro::Task<> CustomListController::prefetchProductServiceMasterData(bool isService,
                                                                     bool sellsVehicleParts) {
    Q_UNUSED(isService);
    Q_UNUSED(sellsVehicleParts);
    co_return;
}
} // namespace corvane
