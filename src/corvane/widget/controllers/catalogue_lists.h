// The catalogue lists: the marketplace of the shop screen, the business's own products and
// services, a shop's products and the similar items of a product on show, with the catalogue
// form's suggestions and the HSN code update. One part of the list cache (CustomListController).
#pragma once

#include "corvane/api/paged_list.h"
#include "corvane/models/entity/dashboard_shop_product_list_items.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvane {

// Arguments of a page of the business's own product list. Without `ownerTag` the controller's
// `ownerTag` is sent.
struct DashboardProductQuery {
    int page = 1;
    QString search{};
    QString productId{};
    QString serviceId{};
    QString coreServiceId{};
    std::optional<QString> ownerTag{};
};

// Arguments of a page of the business's service list.
struct AccountServiceQuery {
    QString search{};
    QString ownerTag{};
};

class CatalogueLists final : public platform::state::Controller {
    Q_OBJECT

public:
    explicit CatalogueLists(QObject* parent = nullptr);
    ~CatalogueLists() override;

    // The marketplace list of the shop screen.
    PagedList<DashboardShopProductListItems> productServices;
    platform::state::RxList<DashboardShopProductListItems>& productServiceList =
        productServices.items;
    platform::state::Rx<bool>& isProductServiceLoading = productServices.loading;
    platform::state::Rx<bool>& isProductServiceLoadingMore = productServices.loadingMore;
    platform::state::Rx<int>& productServicePage = productServices.page;
    platform::state::Rx<bool>& hasMoreProductServices = productServices.hasMore;
    // The trimmed search text of the shop screen.
    platform::state::Rx<QString> productServiceSearch;
    // Shared by the marketplace and the business's own product list ("All", "Own").
    platform::state::Rx<QString> ownerTag{QStringLiteral("All")};

    // The business's own products.
    PagedList<DashboardShopProductListItems> dashboardProducts;
    platform::state::RxList<DashboardShopProductListItems>& dashboardProductList =
        dashboardProducts.items;
    platform::state::Rx<bool>& isDashboardProductLoading = dashboardProducts.loading;
    platform::state::Rx<bool>& isDashboardProductLoadingMore = dashboardProducts.loadingMore;
    platform::state::Rx<int>& dashboardProductPage = dashboardProducts.page;
    platform::state::Rx<bool>& hasMoreDashboardProducts = dashboardProducts.hasMore;
    platform::state::Rx<bool>& hasFetchedDashboardProducts = dashboardProducts.hasFetched;

    // The business's services, as catalogue items.
    PagedList<DashboardShopProductListItems> accountServices;
    platform::state::RxList<DashboardShopProductListItems>& accountServiceList =
        accountServices.items;
    platform::state::Rx<bool>& isAccountServiceLoading = accountServices.loading;
    platform::state::Rx<bool>& isAccountServiceLoadingMore = accountServices.loadingMore;
    platform::state::Rx<int>& accountServicePage = accountServices.page;
    platform::state::Rx<bool>& hasMoreAccountServices = accountServices.hasMore;
    platform::state::Rx<bool>& hasFetchedAccountServices = accountServices.hasFetched;

    PagedList<DashboardShopProductListItems> similarProducts;
    platform::state::RxList<DashboardShopProductListItems>& similarProductList =
        similarProducts.items;
    platform::state::Rx<bool>& isSimilarProductLoading = similarProducts.loading;
    platform::state::Rx<bool>& isSimilarProductLoadingMore = similarProducts.loadingMore;
    platform::state::Rx<int>& similarProductPage = similarProducts.page;
    platform::state::Rx<bool>& hasMoreSimilarProducts = similarProducts.hasMore;

    PagedList<DashboardShopProductListItems> shopUnderProducts;
    platform::state::RxList<DashboardShopProductListItems>& shopUnderProductList =
        shopUnderProducts.items;
    platform::state::Rx<bool>& isShopUnderProductLoading = shopUnderProducts.loading;
    platform::state::Rx<bool>& isShopUnderProductLoadingMore = shopUnderProducts.loadingMore;
    platform::state::Rx<int>& shopUnderProductPage = shopUnderProducts.page;
    platform::state::Rx<bool>& hasMoreShopUnderProducts = shopUnderProducts.hasMore;
    platform::state::Rx<QString> shopUnderProductSearch;

    // Without `search` the kept productServiceSearch is sent; an empty `search` sends none.
    QCoro::Task<bool> fetchProductServiceList(int page, bool reset,
                                              std::optional<QString> search = std::nullopt);
    QCoro::Task<bool> loadMoreProductServiceList(std::optional<QString> search = std::nullopt);
    QCoro::Task<bool> fetchDashboardProductServiceList(bool reset,
                                                       DashboardProductQuery options = {});
    // The catalogue form's product name suggestions, into dashboardProductList (page 1).
    QCoro::Task<bool> fetchDashboardSimpleProductList(QString coreServiceId, QString search);
    // The same suggestions handed back without touching dashboardProductList (so a product list
    // on show keeps its rows). Any failure gives an empty list.
    QCoro::Task<QList<DashboardShopProductListItems>>
    searchDashboardSimpleProducts(QString coreServiceId, QString search);
    QCoro::Task<bool> fetchAccountServiceList(int page, bool reset,
                                              AccountServiceQuery options = {});
    // Service name suggestions (page 1) handed back without touching accountServiceList. Any
    // failure gives an empty list.
    QCoro::Task<QList<DashboardShopProductListItems>> searchAccountServices(QString search,
                                                                            QString ownerTag = {});
    QCoro::Task<bool> fetchShopUnderProductServiceList(QString shopId);
    // Leaves out the product on show (`productId`).
    QCoro::Task<bool> fetchSimilarProducts(QString categoryId, QString productId, QString shopId);
    // One item for the catalogue form to edit; none when not found or on failure.
    QCoro::Task<std::optional<DashboardShopProductListItems>>
    fetchProductServiceDetail(QString id, bool isService);
    // Posts the HSN code with its rate when the code or the rate differs from the one the item
    // was loaded with (null loaded values count as empty).
    QCoro::Task<> handleHsnGstSync(QString description, QString gstRate, QString hsnCode,
                                   QString hsnCodeId, QString gstRateAsLoaded,
                                   QString hsnCodeAsLoaded, QString type);
    // True when the answer's status is 1.
    QCoro::Task<bool> updateHsnCode(QString description, QString gstRate, QString hsnCode,
                                    QString hsnCodeId, QString type);
    // Items holding only the suggested SKU (`skuProductCodeBarcode`), in answer order; stores
    // nothing. Any failure gives an empty list.
    QCoro::Task<QList<DashboardShopProductListItems>> fetchProductSkuSuggestion(QString search);

    // The session ends: the marketplace, own product, similar and shop lists and their search
    // texts go (the business's services stay until they are asked for again).
    void clear();
};

} // namespace corvane
