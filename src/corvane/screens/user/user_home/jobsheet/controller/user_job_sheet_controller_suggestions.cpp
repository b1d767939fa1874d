// The booking form's product name and brand suggestions, and its business category,
// sub-category and service ticks with the texts and marks they produce.
#include "corvane/screens/user/user_home/jobsheet/controller/user_job_sheet_controller.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"

#include <QPointer>
#include <QStringList>

namespace corvane {

namespace {

// A selection list is kept when it is not empty and as long as its shared list; otherwise it
// starts over with one false per shared entry.
void sizeTicks(platform::state::RxList<bool>& ticks, qsizetype sharedCount) {
    // An empty shared list falls through as well and leaves the ticks empty. With 3 ticks and 5
    // shared entries, all five restart at false and the earlier ticks are not carried over.
    if (!ticks.isEmpty() && ticks.size() == sharedCount)
        return;
    ticks.assignAll(QList<bool>(sharedCount, false));
}

// The names of the ticked entries, in list order (an entry without a name gives "").
template <typename T>
QStringList tickedNames(const QList<T>& entries, const QList<bool>& ticks) {
    QStringList names;
    // The two lists are filled at different times, so their lengths can differ; with 5 entries and
    // 3 ticks only indexes 0 to 2 are read, which keeps at() in range.
    const qsizetype n = std::min(entries.size(), ticks.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (ticks.at(i))
            names.append(entries.at(i).name.value_or(QString()));
    }
    return names;
}

} // namespace

// ---- Product name suggestions ----

void UserJobSheetController::onProductNameChanged(const QString& text) {
    isTypingProductName().set(true);
    productNameError().set(false);
    const QString trimmed = text.trimmed();
    // Blank text drops the pick and the suggestions and starts no search.
    if (trimmed.isEmpty()) {
        selectedProduct().set(std::nullopt);
        productSuggestions().clear();
        // A search still running belongs to the text just deleted.
        nameSuggestionRequests_.invalidate();
        return;
    }
    if (const auto& picked = selectedProduct().get()) {
        // The comparison ignores case and outer spaces: a picked "Oil Filter" survives the text "
        // oil filter " but is dropped at "oil filte", so a kept pick always matches the visible
        // name.
        const QString pickedName = picked->name.value_or(QString()).trimmed().toLower();
        if (pickedName != trimmed.toLower())
            selectedProduct().set(std::nullopt);
    }
    platform::async::fireAndForget(runNameSuggestions(trimmed), this);
}

QCoro::Task<> UserJobSheetController::runNameSuggestions(QString query) {
    // The controller can be destroyed while the search is suspended, so this guarded pointer is
    // tested before any member is touched after the co_await.
    QPointer<UserJobSheetController> self(this);
    // Searches are not debounced: only the newest one fills the suggestions.
    const auto ticket = nameSuggestionRequests_.next();
    auto searching = searchProductServiceList(ProductServiceSearch{.query = query});
    co_await std::move(searching);
    // The order matters: the ticket check reads a member, so self has to be tested first.
    if (!self || !nameSuggestionRequests_.isCurrent(ticket))
        co_return;
    // The search returns no value; its result is read from productList(). A one-letter query has
    // emptied that list, so the suggestions become empty too.
    productSuggestions().assignAll(productList().get());
}

QCoro::Task<> UserJobSheetController::searchProductServiceList(ProductServiceSearch search) {
    const QString query = search.query.value_or(QString()).trimmed();
    // The minimum length applies only when a query was given: "a" empties the list without a
    // request, "ab" is sent, and a search by service id alone passes because its query is absent.
    // fetchAll has no effect beyond skipping this check.
    if (!search.fetchAll && search.query && query.size() < 2) {
        productList().clear();
        co_return;
    }
    // An absent query is sent as an empty string, and the request asks for page 1.
    auto fetching = customListController->fetchDashboardProductServiceList(
        true, DashboardProductQuery{.page = 1,
                                    .search = query,
                                    .productId = search.productId,
                                    .serviceId = search.serviceId});
    co_await std::move(fetching);
}

QCoro::Task<> UserJobSheetController::searchProductServiceList(QString serviceId) {
    auto searching = searchProductServiceList(ProductServiceSearch{.serviceId = serviceId});
    co_await std::move(searching);
}

QCoro::Task<> UserJobSheetController::fetchAllItems(QString serviceId) {
    auto searching =
        searchProductServiceList(ProductServiceSearch{.fetchAll = true, .serviceId = serviceId});
    co_await std::move(searching);
}

void UserJobSheetController::onProductNameSuggestionTap(
    const DashboardShopProductListItems& product) {
    selectProduct(product);
}

void UserJobSheetController::selectProduct(const DashboardShopProductListItems& product) {
    // The product is stored before the text is set, so if the text change leads back to
    // onProductNameChanged, the names match and the pick is kept.
    selectedProduct().set(product);
    productNameController().setText(product.name.value_or(QString()));
    productNameError().set(false);
    productNameSuccess().set(true);
    QString brand = product.brandManufacturer.value_or(QString()).trimmed();
    // The manufacturer takes precedence, and brandName is used only when it is missing or blank.
    // If both are blank, the brand field and its marks stay as they were.
    if (brand.isEmpty())
        brand = product.brandName.value_or(QString()).trimmed();
    if (brand.isEmpty())
        return;
    productBrandController().setText(brand);
    productBrandError().set(false);
    productBrandSuccess().set(true);
}

// ---- Brand suggestions ----

void UserJobSheetController::onProductBrandChanged(const QString& text) {
    isTypingProductBrand().set(true);
    // Once validation has been triggered, typing alone no longer takes the brand error away.
    if (!isValidationTriggered.get())
        productBrandError().set(false);
    // Each keystroke restarts the delay, so a request starts only after typing pauses.
    if (productBrandDebounceTimer)
        productBrandDebounceTimer->cancel();
    // Blank text is not cut short as it is for the product name; it goes through the same delay
    // and request.
    const QString trimmed = text.trimmed();
    productBrandDebounceTimer = platform::async::Clock::instance().callAfter(
        kBrandSuggestionDelayMs, this, [this, trimmed] {
            productBrandDebounceTimer.reset();
            platform::async::fireAndForget(runBrandSuggestions(trimmed), this);
        });
}

QCoro::Task<> UserJobSheetController::runBrandSuggestions(QString text) {
    QPointer<UserJobSheetController> self(this);
    // Brand requests have their own ticket counter, so a product name search does not outdate
    // them.
    const auto ticket = brandSuggestionRequests_.next();
    // Stays false when the fetch throws, which sends a failure down the same early exit as a false
    // result.
    bool fetched = false;
    try {
        auto fetching = customListController->fetchProductBrandSuggestion(text);
        fetched = co_await std::move(fetching);
    } catch (...) {
        if (self)
            AppLogger::e(QStringLiteral("Error fetching product brand suggestions: ") +
                         ControllerRequest::errorText(std::current_exception()));
    }
    // A failed request keeps the suggestions; an overtaken one fills nothing.
    if (!self || !fetched || !brandSuggestionRequests_.isCurrent(ticket))
        co_return;
    brandSuggestions.assignAll(customListController->productBrandList.get());
}

void UserJobSheetController::onProductBrandSuggestionTap(const ProductBrand& brand) {
    const QString name = brand.brandManufacturer.value_or(QString()).trimmed();
    if (name.isEmpty())
        return;
    productBrandController().setText(name);
    productBrandError().set(false);
    productBrandSuccess().set(true);
}

// ---- Categories, sub-categories and services ----

QCoro::Task<> UserJobSheetController::fetchBusinessCategories() {
    QPointer<UserJobSheetController> self(this);
    // Every path on which the controller still exists has to set this back to false, including the
    // one that rethrows to the caller.
    isLoading.set(true);
    try {
        auto loading = customListController->fetchBusinessCategories();
        co_await std::move(loading);
    } catch (...) {
        if (self)
            isLoading.set(false);
        throw;
    }
    if (!self)
        co_return;
    // The ticks are sized before isLoading drops, so whoever waits for the end of loading finds
    // one tick per category.
    _initializeCategorySelectionList();
    isLoading.set(false);
}

QCoro::Task<> UserJobSheetController::fetchBusinessSubCategories(qint64 categoryId) {
    QPointer<UserJobSheetController> self(this);
    isLoading.set(true);
    try {
        auto loading = customListController->fetchBusinessSubCategories(categoryId);
        co_await std::move(loading);
    } catch (...) {
        if (self)
            isLoading.set(false);
        throw;
    }
    if (!self)
        co_return;
    _initializeSubCategorySelectionList();
    isLoading.set(false);
}

QCoro::Task<> UserJobSheetController::fetchBusinessServices(qint64 subCategoryId) {
    QPointer<UserJobSheetController> self(this);
    isLoading.set(true);
    try {
        auto loading = customListController->fetchBusinessServices(subCategoryId);
        co_await std::move(loading);
    } catch (...) {
        if (self)
            isLoading.set(false);
        throw;
    }
    if (!self)
        co_return;
    _initializeServiceSelectionList();
    // Needs the freshly loaded state and runs before isLoading drops, so the marks are settled
    // when loading ends.
    _validateServiceNameAfterFetch();
    isLoading.set(false);
}

void UserJobSheetController::_initializeCategorySelectionList() {
    sizeTicks(categorySelectionList, customListController->businessCategoryList.size());
}

void UserJobSheetController::_initializeSubCategorySelectionList() {
    sizeTicks(subCategorySelectionList, customListController->businessSubCategoryList.size());
}

void UserJobSheetController::_initializeServiceSelectionList() {
    sizeTicks(serviceSelectionList, customListController->businessServiceList.size());
}

void UserJobSheetController::updateNatureOfBusinessController() {
    const QStringList names =
        tickedNames(customListController->businessCategoryList.get(), categorySelectionList.get());
    natureOfBusinessController.setText(names.join(QStringLiteral(", ")));
    // With nothing ticked the text becomes empty and the success mark goes off, but no error is
    // raised here.
    natureOfBusinessSuccess.set(!names.isEmpty());
    natureOfBusinessError.set(false);
}

void UserJobSheetController::updateCoreBusinessController() {
    // Names follow list order, not the order of ticking, so names.first() below is the topmost
    // ticked entry.
    const QStringList names = tickedNames(customListController->businessSubCategoryList.get(),
                                          subCategorySelectionList.get());
    coreBusinessController.setText(names.join(QStringLiteral(", ")));
    coreBusinessSuccess.set(!names.isEmpty());
    coreBusinessError.set(false);
    // The first ticked sub-category is the core business: it decides the form's flow.
    coreBusiness.set(names.isEmpty() ? QString() : names.first());
}

void UserJobSheetController::updateServiceNameController() {
    // This field is built from the chosen ids, not from serviceSelectionList.
    const QList<qint64> chosen = selectedServiceIds.get();
    if (!chosen.isEmpty()) {
        QStringList names;
        for (const SubCategoryServiceListData& service :
             customListController->businessServiceList.get()) {
            // A service without an id can never match.
            if (service.id && chosen.contains(*service.id))
                names.append(service.name.value_or(QString()));
        }
        serviceNameController.setText(names.join(QStringLiteral(", ")));
        serviceNameSuccess.set(true);
        serviceNameError.set(false);
        // The draft takes the first id in selection order, while the text follows list order: with
        // ids 7, 3 and a list holding 3 before 7, the text starts with service 3 and the draft is
        // 7.
        draftServiceId = chosen.first();
        return;
    }
    // Has to be read before the clear below; the error is raised only if that clear removed
    // visible text.
    const bool hadText = !serviceNameController.text().trimmed().isEmpty();
    serviceNameController.clear();
    serviceNameSuccess.set(false);
    draftServiceId.reset();
    serviceNameError.set(hadText);
}

// Sets only the two marks; unlike updateServiceNameController it leaves the text and
// draftServiceId alone.
void UserJobSheetController::_validateServiceNameAfterFetch() {
    if (!selectedServiceIds.isEmpty()) {
        serviceNameError.set(false);
        serviceNameSuccess.set(true);
    } else if (!serviceNameController.text().trimmed().isEmpty()) {
        // Text without a chosen id counts as an error, since no service stands behind it.
        serviceNameError.set(true);
        serviceNameSuccess.set(false);
    } else {
        serviceNameError.set(false);
        serviceNameSuccess.set(false);
    }
}

} // namespace corvane
