// The shop or garage that offers a catalogue entry: category, name, up to three phones with
// dialling codes, e-mail, location and address, photos, services and partners. No text form.
#pragma once

#include "corvane/models/entity/dashboard_shop_product_list_items_shop_details_business_services.h"
#include "corvane/models/entity/dashboard_shop_product_list_items_shop_details_images.h"
#include "corvane/models/entity/dashboard_shop_product_list_items_shop_details_partners.h"
#include "platform/json/model.h"

namespace corvane {

struct DashboardShopProductListItemsShopDetails final {
    std::optional<qint64> id{};
    std::optional<qint64> categoryId{};
    std::optional<QString> categoryName{};
    std::optional<qint64> subCategoryId{};
    std::optional<QString> subCategoryName{};
    std::optional<QString> businessName{};
    std::optional<QString> businessCountrycode{};
    std::optional<::platform::json::Json> businessPhoneno{};
    std::optional<QString> businessCountrycode2{};
    std::optional<::platform::json::Json> businessPhoneno2{};
    std::optional<QString> businessCountrycode3{};
    std::optional<::platform::json::Json> businessPhoneno3{};
    std::optional<::platform::json::Json> businessEmail{};
    std::optional<QString> location{};
    std::optional<::platform::json::Json> address{};
    std::optional<QString> city{};
    std::optional<QString> state{};
    std::optional<QString> country{};
    std::optional<QList<DashboardShopProductListItemsShopDetailsImages>> images{};
    std::optional<QList<DashboardShopProductListItemsShopDetailsBusinessServices>>
        businessServices{};
    std::optional<QList<DashboardShopProductListItemsShopDetailsPartners>> partners{};

    VELKORA_MODEL(DashboardShopProductListItemsShopDetails);
};

} // namespace corvane
