#include "corvane/widget/controllers/catalogue_lists.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/page_rules.h"
#include "corvane/models/entity/account_service_list_entity.h"
#include "corvane/models/entity/dashboard_shop_product_list_entity.h"
#include "corvane/widget/controllers/catalogue_item_mapping.h"
#include "corvane/widget/controllers/list_requests.h"
#include "platform/json/json.h"
#include "platform/json/rules.h"
#include "platform/json/text_forms.h"

namespace corvane {

using listrequests::answerObject;
using listrequests::postJson;
using listrequests::requestKey;
using listrequests::text;
using platform::json::Json;
using platform::json::JsonObject;
using platform::state::RxList;
namespace rules = platform::json::rules;
using Items = QList<DashboardShopProductListItems>;

namespace {

Items catalogueRows(const JsonObject& answer) {
    return DashboardShopProductListEntity::fromJson(answer).items.value_or(Items());
}

// The product list of a suggestion answer, read row by row (rows that fail to read are left out).
Items simpleProductRows(const JsonObject& answer) {
    return catalogue::readableItems(catalogue::productRows(answer));
}

// The services of a service list answer as catalogue items.
Items serviceRows(const JsonObject& answer) {
    Items items;
    for (const AccountService& service :
         AccountServiceListEntity::fromJson(answer).services.value_or(QList<AccountService>()))
        items.append(catalogue::serviceToItem(service));
    return items;
}

} // namespace

CatalogueLists::CatalogueLists(QObject* parent)
    : platform::state::Controller(parent)
    , productServices(this, {.logPrefix = QStringLiteral("Error fetching product list: "),
                             .rows = catalogueRows,
                             .hasMore = PageRules::rowsBrought()})
    , dashboardProducts(this,
                        {.logPrefix = QStringLiteral("Error fetching dashboard product list: "),
                         .rows = catalogueRows,
                         .hasMore = PageRules::rowsBrought()})
    , accountServices(this, {.logPrefix = QStringLiteral("Error fetching account service list: "),
                             .rows = serviceRows,
                             .hasMore = PageRules::belowTotal({"totalPages", "total_page"},
                                                              rules::tolerantInteger, 1),
                             .accept = isStatusOneOrTrue})
    , similarProducts(this, {.logPrefix = QStringLiteral("Error fetching similar items: "),
                             .rows = catalogueRows,
                             .hasMore = PageRules::belowTotal({"totalPages", "total_page"},
                                                              rules::lenientInteger, 0)})
    , shopUnderProducts(this,
                        {.logPrefix = QStringLiteral("Error fetching shop under product list: "),
                         .rows = catalogueRows,
                         .hasMore = PageRules::rowsBrought()}) {}

CatalogueLists::~CatalogueLists() = default;

void CatalogueLists::clear() {
    productServices.clear();
    dashboardProducts.clear();
    similarProducts.clear();
    shopUnderProducts.clear();
    productServiceSearch.set(QString());
    shopUnderProductSearch.set(QString());
}

QCoro::Task<bool> CatalogueLists::fetchProductServiceList(int page, bool reset,
                                                          std::optional<QString> search) {
    const bool firstPage = page == 1 || reset;
    const QString searchText = search ? *search : productServiceSearch.get();
    const QString tag = ownerTag.get();
    const QString key = requestKey({searchText, tag});
    if (firstPage ? productServices.isLoadingFirstPage(key) : isProductServiceLoadingMore.get())
        co_return false;
    JsonObject body;
    if (!searchText.isEmpty())
        body["search"] = text(searchText);
    body["page"] = page;
    body["owner_tag"] = text(tag);
    auto fetching = productServices.fetch(
        {.call =
             ApiCall::post(QStringLiteral("garage_customer_shop_product_list"), std::move(body)),
         .page = page,
         .firstPage = firstPage,
         .key = key});
    const bool applied = co_await std::move(fetching);
    co_return applied;
}

QCoro::Task<bool> CatalogueLists::loadMoreProductServiceList(std::optional<QString> search) {
    if (isProductServiceLoadingMore.get() || !hasMoreProductServices.get())
        co_return false;
    auto pending = fetchProductServiceList(productServicePage.get() + 1, false, std::move(search));
    const bool loaded = co_await std::move(pending);
    co_return loaded;
}

namespace {

JsonObject dashboardPageBody(const DashboardProductQuery& options, const QString& tag) {
    JsonObject body;
    const std::pair<const char*, const QString*> optional[] = {
        {"search", &options.search},
        {"product_id", &options.productId},
        {"service_id", &options.serviceId},
        {"core_service_id", &options.coreServiceId}};
    for (const auto& [name, value] : optional)
        if (!value->isEmpty())
            body[name] = text(*value);
    body["page"] = options.page;
    body["owner_tag"] = text(tag);
    return body;
}

} // namespace

QCoro::Task<bool> CatalogueLists::fetchDashboardProductServiceList(bool reset,
                                                                   DashboardProductQuery options) {
    const int page = options.page;
    const bool firstPage = page == 1 || reset;
    const QString tag = options.ownerTag ? *options.ownerTag : ownerTag.get();
    const QString key = requestKey({QStringLiteral("list"), options.search, options.productId,
                                    options.serviceId, options.coreServiceId, tag});
    if (firstPage ? dashboardProducts.isLoadingFirstPage(key) : isDashboardProductLoadingMore.get())
        co_return false;
    auto fetching = dashboardProducts.fetch(
        {.call = ApiCall::post(QStringLiteral("product_list"), dashboardPageBody(options, tag)),
         .page = page,
         .firstPage = firstPage,
         .key = key});
    const bool applied = co_await std::move(fetching);
    co_return applied;
}

namespace {

JsonObject simpleProductBody(const QString& coreServiceId, const QString& search) {
    JsonObject body;
    body["page"] = 1;
    if (!search.isEmpty())
        body["search"] = text(search);
    if (!coreServiceId.isEmpty())
        body["core_service_id"] = text(coreServiceId);
    return body;
}

} // namespace

QCoro::Task<bool> CatalogueLists::fetchDashboardSimpleProductList(QString coreServiceId,
                                                                  QString search) {
    const QString key = requestKey({QStringLiteral("simple"), coreServiceId, search});
    if (dashboardProducts.isLoadingFirstPage(key))
        co_return false;
    auto fetching =
        dashboardProducts.fetch({.call = ApiCall::post(QStringLiteral("product_list"),
                                                       simpleProductBody(coreServiceId, search)),
                                 .page = 1,
                                 .firstPage = true,
                                 .key = key,
                                 .rows = simpleProductRows,
                                 .marksFetched = false});
    const bool applied = co_await std::move(fetching);
    co_return applied;
}

QCoro::Task<QList<DashboardShopProductListItems>>
CatalogueLists::searchDashboardSimpleProducts(QString coreServiceId, QString search) {
    Items items;
    try {
        const ApiResult response = co_await postJson(QStringLiteral("product_list"),
                                                     simpleProductBody(coreServiceId, search));
        if (response.isHttpOk())
            items = catalogue::readableItems(catalogue::productRows(answerObject(response)));
    } catch (...) {
        ControllerRequest::logCaught(QStringLiteral("Error fetching simple product list: "));
    }
    co_return items;
}

namespace {

JsonObject serviceListBody(int page, const QString& search, const QString& ownerTag) {
    JsonObject body;
    body["page"] = page;
    if (!search.isEmpty())
        body["search"] = text(search);
    if (!ownerTag.isEmpty())
        body["owner_tag"] = text(ownerTag);
    return body;
}

} // namespace

QCoro::Task<bool> CatalogueLists::fetchAccountServiceList(int page, bool reset,
                                                          AccountServiceQuery options) {
    const bool firstPage = page == 1 || reset;
    const QString key = requestKey({options.search, options.ownerTag});
    if (firstPage ? accountServices.isLoadingFirstPage(key) : isAccountServiceLoadingMore.get())
        co_return false;
    auto fetching = accountServices.fetch(
        {.call = ApiCall::post(QStringLiteral("service_list"),
                               serviceListBody(page, options.search, options.ownerTag)),
         .page = page,
         .firstPage = firstPage,
         .key = key});
    const bool applied = co_await std::move(fetching);
    co_return applied;
}

QCoro::Task<QList<DashboardShopProductListItems>>
CatalogueLists::searchAccountServices(QString search, QString ownerTag) {
    Items items;
    try {
        const ApiResult response =
            co_await postJson(QStringLiteral("service_list"), serviceListBody(1, search, ownerTag));
        if (response.isHttpOk() && isStatusOneOrTrue(answerObject(response)))
            items = serviceRows(answerObject(response));
    } catch (...) {
        ControllerRequest::logCaught(QStringLiteral("Error fetching account service list: "));
    }
    co_return items;
}

QCoro::Task<bool> CatalogueLists::fetchShopUnderProductServiceList(QString shopId) {
    const QString search = shopUnderProductSearch.get();
    const QString key = requestKey({shopId, search});
    if (shopUnderProducts.isLoadingFirstPage(key))
        co_return false;
    JsonObject body;
    body["shop_id"] = text(shopId);
    body["search"] = text(search);
    body["status"] = text(QString(QLatin1String("")));
    body["page"] = 1;
    if (search.trimmed().isEmpty())
        body["owner_tag"] = text(QStringLiteral("All"));
    auto fetching = shopUnderProducts.fetch(
        {.call = ApiCall::post(QStringLiteral("shop_under_product_list"), std::move(body)),
         .page = 1,
         .firstPage = true,
         .key = key});
    const bool applied = co_await std::move(fetching);
    co_return applied;
}

QCoro::Task<bool> CatalogueLists::fetchSimilarProducts(QString categoryId, QString productId,
                                                       QString shopId) {
    const QString key = requestKey({categoryId, productId, shopId});
    if (similarProducts.isLoadingFirstPage(key))
        co_return false;
    if (categoryId.isEmpty()) {
        // No category, no similar items: an older request's answer no longer lands either.
        similarProducts.invalidate();
        isSimilarProductLoading.set(false);
        hasMoreSimilarProducts.set(false);
        co_return false;
    }
    JsonObject body;
    if (!shopId.isEmpty())
        body["shop_id"] = text(shopId);
    body["category_id"] = text(categoryId);
    body["page"] = 1;
    // The product on show is left out of its similar items.
    auto rowsWithout = [productId](const JsonObject& answer) {
        Items items = catalogueRows(answer);
        items.removeIf([&productId](const DashboardShopProductListItems& row) {
            return row.id && QString::number(*row.id) == productId;
        });
        return items;
    };
    auto fetching = similarProducts.fetch(
        {.call = ApiCall::post(QStringLiteral("similar_product_list"), std::move(body)),
         .page = 1,
         .firstPage = true,
         .key = key,
         .rows = rowsWithout,
         .whenNotApplied = [this] { hasMoreSimilarProducts.set(false); }});
    const bool applied = co_await std::move(fetching);
    co_return applied;
}

QCoro::Task<std::optional<DashboardShopProductListItems>>
CatalogueLists::fetchProductServiceDetail(QString id, bool isService) {
    try {
        JsonObject body;
        body[isService ? "service_id" : "product_id"] = text(id);
        body["page"] = 1;
        const ApiResult response = co_await postJson(isService ? QStringLiteral("service_list")
                                                               : QStringLiteral("product_list"),
                                                     std::move(body));
        if (!response.isHttpOk())
            co_return std::nullopt;
        const JsonObject answer = answerObject(response);
        if (isService) {
            if (!isStatusOneOrTrue(answer))
                co_return std::nullopt;
            const auto entity = AccountServiceListEntity::fromJson(answer);
            for (const AccountService& service : entity.services.value_or(QList<AccountService>()))
                if (service.id && QString::number(*service.id) == id)
                    co_return catalogue::serviceToItem(service);
            co_return std::nullopt;
        }
        const Json* rows = catalogue::productRows(answer);
        if (rows && rows->is_array()) {
            for (const Json& row : rows->get_array()) {
                if (!row.is_object())
                    continue;
                const Json* rowId = platform::json::find(row.get_object(), "id");
                if (rowId && !rowId->is_null() && platform::json::anyAsText(*rowId) == id)
                    co_return DashboardShopProductListItems::fromJson(row.get_object());
            }
        }
    } catch (...) {
        ControllerRequest::logCaught(QStringLiteral("Error fetching product/service detail: "));
    }
    co_return std::nullopt;
}

QCoro::Task<> CatalogueLists::handleHsnGstSync(QString description, QString gstRate,
                                               QString hsnCode, QString hsnCodeId,
                                               QString gstRateAsLoaded, QString hsnCodeAsLoaded,
                                               QString type) {
    if (hsnCode.isEmpty() || hsnCodeId.isEmpty())
        co_return;
    // Null loaded values count as empty texts (QString compares them so).
    if (hsnCode == hsnCodeAsLoaded && gstRate == gstRateAsLoaded)
        co_return;
    auto pending = updateHsnCode(description, gstRate, hsnCode, hsnCodeId, type);
    co_await std::move(pending);
}

QCoro::Task<bool> CatalogueLists::updateHsnCode(QString description, QString gstRate,
                                                QString hsnCode, QString hsnCodeId, QString type) {
    try {
        JsonObject body;
        body["hsn_code_id"] = text(hsnCodeId);
        body["hsn_code"] = text(hsnCode);
        body["type"] = text(type);
        body["description"] = text(description.isNull() ? QString(QLatin1String("")) : description);
        if (!gstRate.isEmpty())
            body["gst"] = text(gstRate);
        const ApiResult response =
            co_await postJson(QStringLiteral("hsn_code_add_update"), std::move(body));
        if (!response.isHttpOk())
            co_return false;
        co_return isStatusOne(answerObject(response));
    } catch (...) {
        ControllerRequest::logCaught(QStringLiteral("Error updating HSN code: "));
    }
    co_return false;
}

QCoro::Task<QList<DashboardShopProductListItems>>
CatalogueLists::fetchProductSkuSuggestion(QString search) {
    Items items;
    try {
        JsonObject body;
        if (!search.isEmpty())
            body["search"] = text(search);
        const ApiResult response =
            co_await postJson(QStringLiteral("product_sku_suggestion"), std::move(body));
        if (response.isHttpOk()) {
            const JsonObject answer = answerObject(response);
            const Json* skus = platform::json::find(answer, "product_sku");
            if (isStatusOne(answer) && skus && skus->is_array()) {
                for (const Json& element : skus->get_array()) {
                    if (!element.is_object())
                        continue;
                    const Json* sku = platform::json::find(element.get_object(), "product_sku");
                    if (!sku || sku->is_null())
                        continue;
                    const QString skuText = platform::json::anyAsText(*sku);
                    if (skuText.isEmpty())
                        continue;
                    DashboardShopProductListItems item;
                    item.skuProductCodeBarcode = skuText;
                    items.append(std::move(item));
                }
            }
        }
    } catch (...) {
        ControllerRequest::logCaught(QStringLiteral("Error fetching SKU suggestions: "));
        items.clear();
    }
    co_return items;
}

} // namespace corvane
