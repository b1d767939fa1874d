/*
 * Puts one controller in front of seven list parts and ties them to the registry and to logout.
 * The constructor takes each part from the registry or makes it; onInit registers those that have
 * no registration yet and keeps a removal for each, which onClose runs. In between, a fetch or
 * change goes straight to the one part that holds the list, and clearAllLists is the only call
 * that reaches several. The static initialiser hands LogoutCleanup the steps for the facade and
 * for each part, so no other code here has to set logout up.
 */
#include "corvane/widget/controllers/custom_list_controller.h"

#include "corvane/utils/logout_cleanup.h"
#include "platform/state/registry.h"

#include <utility>

namespace corvane {

namespace {

// The registered part of type Part, else a new one from `make`.
template <typename Part, typename Make>
std::shared_ptr<Part> registeredOr(Make make) {
    // The lookup goes by type alone, and the shared_ptr it gives makes the facade a co-owner of
    // the found part.
    if (std::shared_ptr<Part> found = platform::state::Registry::instance().tryFind<Part>())
        return found;
    // `make` runs only on this path, so a part that is already registered costs no second
    // construction.
    return make();
}

// Registers `part` when no Part is registered; gives the removal of that registration, or
// nothing. The removal leaves the part open: holders of the facade keep using it after the
// facade's registration went, as they did when the parts were the facade's alone.
template <typename Part>
std::function<void()> registerPart(const std::shared_ptr<Part>& part) {
    // Called from onInit and not from the constructor, so a facade that is built but never
    // initialised leaves the registry as it was.
    auto& registry = platform::state::Registry::instance();
    // A part that the constructor found is normally still registered here. It belongs to whoever
    // registered it, so the empty function tells onInit that there is nothing to take back.
    if (registry.isRegistered<Part>())
        return {};
    registry.put<Part>(part, QString(), true);
    // The weak_ptr keeps the removal from prolonging the part's life: when the part is already
    // gone, lock() gives null and the call does nothing. Passing the part itself to forget names
    // the one registration meant, not whatever holds the type by then.
    return [held = std::weak_ptr<Part>(part)] {
        if (const std::shared_ptr<Part> part = held.lock())
            platform::state::Registry::instance().forget<Part>(part);
    };
}

// A part registered without a facade is emptied and removed by the logout on its own.
template <typename Part>
void listPart(const char* name) {
    // The lambda converts to a plain callback because it captures nothing; the part to empty
    // arrives as its argument. `name` is read as Latin-1, so keep it to that character set.
    LogoutCleanup::addAccountController<Part>(QString::fromLatin1(name), QString(),
                                              [](Part& part) { part.clear(); });
}

// A logout empties the shared lists first, then removes the controller (which takes back the
// registrations of its parts).
[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing([] {
    // The facade's step covers the six parts that clearAllLists empties. A new list family needs
    // an entry in this listing as well as a place in the constructor, onInit and, if it belongs
    // there, clearAllLists.
    LogoutCleanup::bindStep<CustomListController>(
        LogoutCleanup::Step::CustomList,
        [](CustomListController& lists) { lists.clearAllLists(); });
    // ShelfLists is missing from clearAllLists, so this entry is the only place in this code that
    // calls its clear.
    listPart<ShelfLists>("ShelfLists");
    listPart<CatalogueLists>("CatalogueLists");
    listPart<DuePaymentLists>("DuePaymentLists");
    listPart<EmployeeLists>("EmployeeLists");
    listPart<VehicleLists>("VehicleLists");
    listPart<CustomerLists>("CustomerLists");
    listPart<MasterDataLists>("MasterDataLists");
});

} // namespace

// Members are built in the order the header declares them, whatever the order written here.
// cataloguePart must stay declared before shelfPart, because the last lambda reads it through
// `this`; the other way round it would copy a pointer not yet built. A ShelfLists found in the
// registry is used as it is, and only a new one is given this facade's cataloguePart. With just
// CustomerLists registered, for example, that one is shared and six parts are made.
CustomListController::CustomListController(QObject* parent)
    : platform::state::Controller(parent)
    , masterDataPart(
          registeredOr<MasterDataLists>([] { return std::make_shared<MasterDataLists>(); }))
    , customerPart(registeredOr<CustomerLists>([] { return std::make_shared<CustomerLists>(); }))
    , vehiclePart(registeredOr<VehicleLists>([] { return std::make_shared<VehicleLists>(); }))
    , employeePart(registeredOr<EmployeeLists>([] { return std::make_shared<EmployeeLists>(); }))
    , duePaymentPart(
          registeredOr<DuePaymentLists>([] { return std::make_shared<DuePaymentLists>(); }))
    , cataloguePart(registeredOr<CatalogueLists>([] { return std::make_shared<CatalogueLists>(); }))
    , shelfPart(registeredOr<ShelfLists>(
          [this] { return std::make_shared<ShelfLists>(cataloguePart); })) {}

// Destruction only drops the facade's shares in the parts and leaves registrations alone; taking
// those back is onClose's work. The reference members point into the parts, so a reference copied
// from the facade stays valid only while somebody still owns that part.
CustomListController::~CustomListController() = default;

// Runs after the constructor has filled the part pointers, which are const and so cannot change
// between registration and removal.
void CustomListController::onInit() {
    // The braces evaluate the calls from left to right, so all seven parts have been offered to
    // the registry before the first removal is stored.
    const std::function<void()> removals[] = {
        registerPart(masterDataPart), registerPart(customerPart),   registerPart(vehiclePart),
        registerPart(employeePart),   registerPart(duePaymentPart), registerPart(cataloguePart),
        registerPart(shelfPart),
    };
    // Empty functions are dropped because onClose calls each entry unchecked, and calling an empty
    // std::function throws. If CustomerLists and VehicleLists were already registered, five
    // removals are kept.
    for (const std::function<void()>& removal : removals)
        if (removal)
            partRemovals_.push_back(removal);
}

void CustomListController::onClose() {
    // The list is moved out before any removal runs, so partRemovals_ is already empty if a
    // removal leads back here, and a second close finds nothing to do.
    const std::vector<std::function<void()>> removals = std::exchange(partRemovals_, {});
    for (const std::function<void()>& removal : removals)
        removal();
}

// Clears in place: the part objects stay the same, so the references held by screens remain valid.
// A part shared through the registry is emptied for its other holders too. selectedIndex belongs
// to the facade and keeps its value.
void CustomListController::clearAllLists() {
    employeePart->clear();
    customerPart->clear();
    vehiclePart->clear();
    cataloguePart->clear();
    duePaymentPart->clear();
    masterDataPart->clear();
}

// Like the other forwards that return a task, this is an ordinary function and not a coroutine. It
// hands back the part's own task, so no coroutine frame here refers to the facade while the
// request runs.
QCoro::Task<bool> CustomListController::fetchVehicleCategories() {
    return masterDataPart->fetchVehicleCategories();
}

// Text arguments are taken by value and moved on, so the caller's string need not outlive the
// call. Do not read a parameter after its std::move.
QCoro::Task<bool> CustomListController::fetchVehicleTypes(QString vehicleCategoryId) {
    return masterDataPart->fetchVehicleTypes(std::move(vehicleCategoryId));
}

QCoro::Task<bool> CustomListController::fetchFuelTypes() {
    return masterDataPart->fetchFuelTypes();
}

QCoro::Task<bool> CustomListController::fetchGearTypes() {
    return masterDataPart->fetchGearTypes();
}

QCoro::Task<bool> CustomListController::fetchVehicleColors() {
    return masterDataPart->fetchVehicleColors();
}

QCoro::Task<bool> CustomListController::fetchVehicleNoPlateColors() {
    return masterDataPart->fetchVehicleNoPlateColors();
}

QCoro::Task<bool> CustomListController::fetchVehicleCompanies(QString query) {
    return masterDataPart->fetchVehicleCompanies(std::move(query));
}

QCoro::Task<bool> CustomListController::fetchVehicleVariants(QString vehicleTypeId, QString query) {
    return masterDataPart->fetchVehicleVariants(std::move(vehicleTypeId), std::move(query));
}

QCoro::Task<bool> CustomListController::fetchVehicleName(QString search) {
    return masterDataPart->fetchVehicleName(std::move(search));
}

QCoro::Task<bool> CustomListController::fetchReminderMonths() {
    return masterDataPart->fetchReminderMonths();
}

QCoro::Task<bool> CustomListController::fetchReminderKm() {
    return masterDataPart->fetchReminderKm();
}

// The default for `silent` comes from the facade's declaration and is always passed on explicitly,
// so a different default in the part would have no effect on callers of the facade.
QCoro::Task<bool> CustomListController::fetchWorkTypes(bool silent) {
    return masterDataPart->fetchWorkTypes(silent);
}

QCoro::Task<bool> CustomListController::fetchJobCardTypeList() {
    return masterDataPart->fetchJobCardTypeList();
}

QCoro::Task<bool> CustomListController::fetchDeliveryTypes() {
    return masterDataPart->fetchDeliveryTypes();
}

QCoro::Task<bool> CustomListController::fetchServiceTypes() {
    return masterDataPart->fetchServiceTypes();
}

QCoro::Task<bool> CustomListController::fetchFabricTypes() {
    return masterDataPart->fetchFabricTypes();
}

QCoro::Task<bool> CustomListController::fetchColors() {
    return masterDataPart->fetchColors();
}

QCoro::Task<bool> CustomListController::fetchGarments() {
    return masterDataPart->fetchGarments();
}

QCoro::Task<bool> CustomListController::fetchTelecallerStatus() {
    return masterDataPart->fetchTelecallerStatus();
}

QCoro::Task<bool> CustomListController::fetchBusinessCategories() {
    return masterDataPart->fetchBusinessCategories();
}

QCoro::Task<bool> CustomListController::fetchBusinessSubCategories(qint64 categoryId) {
    return masterDataPart->fetchBusinessSubCategories(categoryId);
}

QCoro::Task<bool> CustomListController::fetchBusinessServices(qint64 subCategoryId) {
    return masterDataPart->fetchBusinessServices(subCategoryId);
}

QCoro::Task<bool> CustomListController::fetchFilterCategories(bool silent) {
    return masterDataPart->fetchFilterCategories(silent);
}

QCoro::Task<bool> CustomListController::fetchFilterSubCategories(qint64 categoryId) {
    return masterDataPart->fetchFilterSubCategories(categoryId);
}

QCoro::Task<bool> CustomListController::fetchFilterServices(qint64 subCategoryId) {
    return masterDataPart->fetchFilterServices(subCategoryId);
}

QCoro::Task<bool> CustomListController::fetchCustomerGrades(bool silent) {
    return masterDataPart->fetchCustomerGrades(silent);
}

QCoro::Task<bool> CustomListController::fetchGroupNameList(QString search, bool silent) {
    return masterDataPart->fetchGroupNameList(std::move(search), silent);
}

QCoro::Task<bool> CustomListController::fetchGstTaxList() {
    return masterDataPart->fetchGstTaxList();
}

QCoro::Task<bool> CustomListController::fetchShopProductCategories() {
    return masterDataPart->fetchShopProductCategories();
}

QCoro::Task<bool> CustomListController::fetchShopProductServiceTypes(QString query) {
    return masterDataPart->fetchShopProductServiceTypes(std::move(query));
}

QCoro::Task<bool> CustomListController::fetchProfileSettings() {
    return masterDataPart->fetchProfileSettings();
}

QCoro::Task<> CustomListController::fetchTags() {
    return masterDataPart->fetchTags();
}

// Returning a void expression is legal only while the part's method returns void as well; giving
// that one a result would stop this line from compiling.
void CustomListController::resetFilterSelections() {
    return masterDataPart->resetFilterSelections();
}

void CustomListController::resetServiceListCache() {
    return masterDataPart->resetServiceListCache();
}

// `page` and `reset` convert into each other silently: fetchCustomers(true, 2, type) compiles and
// asks for page 1 with reset true.
QCoro::Task<bool> CustomListController::fetchCustomers(int page, bool reset, QString type,
                                                       CustomerListFilters filters) {
    return customerPart->fetchCustomers(page, reset, std::move(type), std::move(filters));
}

void CustomListController::customersChanged() {
    customerPart->customersChanged();
}

// The const covers the facade's pointer, not the part behind it, so the part can still change
// between two calls.
bool CustomListController::changedSinceFirstPageAsked() const {
    return customerPart->changedSinceFirstPageAsked();
}

// The rows are the whole answer, so a caller cannot tell a failed search from one that matched
// nothing.
QCoro::Task<QList<CustomerListData>>
CustomListController::fetchCustomersList(QString query, int page, QString type) {
    return customerPart->fetchCustomersList(std::move(query), page, std::move(type));
}

// Here `reset` is an argument of its own while the page number travels inside `options`, unlike
// the customer list, which takes both separately.
QCoro::Task<bool> CustomListController::fetchVehicleList(bool reset, VehicleListQuery options) {
    return vehiclePart->fetchVehicleList(reset, std::move(options));
}

QCoro::Task<bool> CustomListController::fetchEmployeeList(EmployeeListQuery options) {
    return employeePart->fetchEmployeeList(std::move(options));
}

// Differs from fetchEmployeeList in name by little more than letter case and takes the same
// arguments, so a mix-up compiles. This is the one that may answer from the cached list.
QCoro::Task<bool> CustomListController::fetchemployee(EmployeeListQuery options) {
    return employeePart->fetchemployee(std::move(options));
}

// No task comes back, so a caller follows the outcome through the employee list's observable
// fields.
void CustomListController::updateSearchEmployee(const QString& text) {
    return employeePart->updateSearchEmployee(text);
}

QCoro::Task<bool> CustomListController::loadMoreEmployees() {
    return employeePart->loadMoreEmployees();
}

// The search text stands between `page` and `reset` here, whereas fetchProductServiceList takes it
// last.
QCoro::Task<bool> CustomListController::fetchDuePaymentList(int page, QString search, bool reset) {
    return duePaymentPart->fetchDuePaymentList(page, std::move(search), reset);
}

QCoro::Task<bool> CustomListController::loadMoreDuePaymentList(QString search) {
    return duePaymentPart->loadMoreDuePaymentList(std::move(search));
}

// The optional is passed on whole, because no value and an empty text mean different things to the
// part; a plain QString would merge the two. Moving from an optional without a value still gives
// one without a value.
QCoro::Task<bool> CustomListController::fetchProductServiceList(int page, bool reset,
                                                                std::optional<QString> search) {
    return cataloguePart->fetchProductServiceList(page, reset, std::move(search));
}

QCoro::Task<bool> CustomListController::loadMoreProductServiceList(std::optional<QString> search) {
    return cataloguePart->loadMoreProductServiceList(std::move(search));
}

QCoro::Task<bool>
CustomListController::fetchDashboardProductServiceList(bool reset, DashboardProductQuery options) {
    return cataloguePart->fetchDashboardProductServiceList(reset, std::move(options));
}

QCoro::Task<bool> CustomListController::fetchDashboardSimpleProductList(QString coreServiceId,
                                                                        QString search) {
    return cataloguePart->fetchDashboardSimpleProductList(std::move(coreServiceId),
                                                          std::move(search));
}

QCoro::Task<QList<DashboardShopProductListItems>>
CustomListController::searchDashboardSimpleProducts(QString coreServiceId, QString search) {
    return cataloguePart->searchDashboardSimpleProducts(std::move(coreServiceId),
                                                        std::move(search));
}

QCoro::Task<bool> CustomListController::fetchAccountServiceList(int page, bool reset,
                                                                AccountServiceQuery options) {
    return cataloguePart->fetchAccountServiceList(page, reset, std::move(options));
}

QCoro::Task<QList<DashboardShopProductListItems>>
CustomListController::searchAccountServices(QString search, QString ownerTag) {
    return cataloguePart->searchAccountServices(std::move(search), std::move(ownerTag));
}

QCoro::Task<bool> CustomListController::fetchWishlistProductList(int page) {
    return shelfPart->fetchWishlistProductList(page);
}

// A lone `true` is taken as the page: fetchCartProductList(true) asks for page 1 with reset false.
// To reset, pass both arguments.
QCoro::Task<bool> CustomListController::fetchCartProductList(int page, bool reset) {
    return shelfPart->fetchCartProductList(page, reset);
}

// The item is a copy of its own, so a caller may pass a row straight from a cached list even
// though the toggle changes those lists.
QCoro::Task<bool> CustomListController::toggleWishlist(DashboardShopProductListItems item) {
    return shelfPart->toggleWishlist(std::move(item));
}

QCoro::Task<bool> CustomListController::toggleCart(DashboardShopProductListItems item,
                                                   int quantity) {
    return shelfPart->toggleCart(std::move(item), quantity);
}

QCoro::Task<bool> CustomListController::fetchShopUnderProductServiceList(QString shopId) {
    return cataloguePart->fetchShopUnderProductServiceList(std::move(shopId));
}

// Three strings of the same type follow each other, so the compiler does not notice a swapped
// pair; the order is category, product, shop.
QCoro::Task<bool> CustomListController::fetchSimilarProducts(QString categoryId, QString productId,
                                                             QString shopId) {
    return cataloguePart->fetchSimilarProducts(std::move(categoryId), std::move(productId),
                                               std::move(shopId));
}

// An empty optional stands for both a missing item and a failure, so check it before use and do
// not read it as proof that the item is gone.
QCoro::Task<std::optional<DashboardShopProductListItems>>
CustomListController::fetchProductServiceDetail(QString id, bool isService) {
    return cataloguePart->fetchProductServiceDetail(std::move(id), isService);
}

// The search belongs to masterDataPart, while the two HSN updates below go to cataloguePart.
// Nothing in the facade reloads hsnCodeList after an update.
QCoro::Task<bool> CustomListController::fetchHsnCodeList(QString search, QString type) {
    return masterDataPart->fetchHsnCodeList(std::move(search), std::move(type));
}

// In both pairs the rate comes before the code. With rate "18" loaded and kept, but code "1001"
// changed to "1002", the code differs and the pair is posted; with both unchanged nothing is sent.
QCoro::Task<> CustomListController::handleHsnGstSync(QString description, QString gstRate,
                                                     QString hsnCode, QString hsnCodeId,
                                                     QString gstRateAsLoaded,
                                                     QString hsnCodeAsLoaded, QString type) {
    return cataloguePart->handleHsnGstSync(
        std::move(description), std::move(gstRate), std::move(hsnCode), std::move(hsnCodeId),
        std::move(gstRateAsLoaded), std::move(hsnCodeAsLoaded), std::move(type));
}

// Receives no loaded values, so the comparison made by handleHsnGstSync has no counterpart here;
// call that one when an unchanged code should not be posted.
QCoro::Task<bool> CustomListController::updateHsnCode(QString description, QString gstRate,
                                                      QString hsnCode, QString hsnCodeId,
                                                      QString type) {
    return cataloguePart->updateHsnCode(std::move(description), std::move(gstRate),
                                        std::move(hsnCode), std::move(hsnCodeId), std::move(type));
}

QCoro::Task<bool> CustomListController::fetchProductBrandSuggestion(QString search,
                                                                    QString coreServiceId) {
    return masterDataPart->fetchProductBrandSuggestion(std::move(search), std::move(coreServiceId));
}

// Hands the suggestions back as rows, while the brand suggestions above answer with a bool and
// leave their rows in productBrandList.
QCoro::Task<QList<DashboardShopProductListItems>>
CustomListController::fetchProductSkuSuggestion(QString search) {
    return cataloguePart->fetchProductSkuSuggestion(std::move(search));
}

// The task carries no result, so its completion does not say that every load succeeded; look at
// the lists themselves.
QCoro::Task<> CustomListController::prefetchProductServiceMasterData(bool isService,
                                                                     bool sellsVehicleParts) {
    return masterDataPart->prefetchProductServiceMasterData(isService, sellsVehicleParts);
}

} // namespace corvane
