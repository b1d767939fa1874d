// One catalogue entry (a product, or a service converted by other code): name, SKU, brand, vehicle
// fitment, prices, MRP, stock, tax, serial numbers, images, specifications, master rows, related
// SKUs and names, the owner tag, cart and wishlist state and the shop. Lenient: only the nested
// records and lists can fail the read.
#pragma once

#include "corvane/models/entity/dashboard_shop_product_list_items_mainproduct.h"
#include "corvane/models/entity/dashboard_shop_product_list_items_other_product_sku.h"
#include "corvane/models/entity/dashboard_shop_product_list_items_product_image.h"
#include "corvane/models/entity/dashboard_shop_product_list_items_product_specification.h"
#include "corvane/models/entity/dashboard_shop_product_list_items_productcategory.h"
#include "corvane/models/entity/dashboard_shop_product_list_items_producttype.h"
#include "corvane/models/entity/dashboard_shop_product_list_items_shop_details.h"
#include "platform/json/model.h"

namespace corvane {

struct DashboardShopProductListItems final {
    std::optional<qint64> id{};
    std::optional<qint64> profileId{};
    std::optional<QString> vehicleName{};
    std::optional<QString> brandName{};
    std::optional<QString> modelName{};
    std::optional<qint64> categoryId{};
    std::optional<qint64> typeId{};
    std::optional<qint64> fuelTypeId{};
    std::optional<qint64> gearTypeId{};
    std::optional<QString> name{};
    std::optional<QString> skuProductCodeBarcode{};
    std::optional<QString> brandManufacturer{};
    std::optional<QString> warranty{};
    std::optional<QString> description{};
    std::optional<qint64> productTypeId{};
    std::optional<qint64> productCategoryId{};
    std::optional<qint64> mainProductId{};
    std::optional<double> mrp{};
    std::optional<QString> serviceName{};
    std::optional<qint64> serviceId{};
    std::optional<QString> sellingPrice{};
    std::optional<QString> sellingPriceGst{};
    std::optional<QString> stockQuantity{};
    std::optional<QString> unitOfMeasure{};
    std::optional<qint64> manufacturingYear{};
    std::optional<QString> hsnCode{};
    std::optional<QString> openingQty{};
    std::optional<QString> openingAmount{};
    std::optional<QString> stockMaintain{};
    std::optional<QString> gstTax{};
    std::optional<QString> reverseCharge{};
    std::optional<qint64> isGst{};
    std::optional<QString> serialNo{};
    std::optional<QString> productSerialNo{};
    std::optional<QString> minStockQty{};
    std::optional<QString> purchasePrice{};
    std::optional<QString> purchasePriceGst{};
    std::optional<QList<QString>> similarProductSku{};
    std::optional<QList<QString>> similarProductName{};
    std::optional<QList<DashboardShopProductListItemsOtherProductSku>> otherProductSku{};
    std::optional<QString> ownerTag{};
    std::optional<::platform::json::Json> status{};
    std::optional<QString> categoryName{};
    std::optional<QString> typeName{};
    std::optional<QString> fuelTypeName{};
    std::optional<QString> gearTypeName{};
    std::optional<QString> productTypeName{};
    std::optional<QString> productCategoryName{};
    std::optional<QString> mainProductName{};
    std::optional<QString> timeAgo{};
    std::optional<QString> updateCheck{};
    std::optional<QString> shopUnderProductCheck{};
    std::optional<QList<DashboardShopProductListItemsProductImage>> productImage{};
    std::optional<QList<DashboardShopProductListItemsProductSpecification>> productSpecification{};
    std::optional<DashboardShopProductListItemsProducttype> producttype{};
    std::optional<DashboardShopProductListItemsProductcategory> productcategory{};
    std::optional<DashboardShopProductListItemsMainproduct> mainproduct{};
    std::optional<QString> distanceKm{};
    std::optional<QString> isSellProduct{};
    std::optional<bool> isCart = false;
    std::optional<qint64> cartQuantity = 0;
    std::optional<bool> isWishlist = false;
    std::optional<DashboardShopProductListItemsShopDetails> shopDetails{};

    VELKORA_MODEL(DashboardShopProductListItems);
};

} // namespace corvane
