#include "corvane/models/entity/dashboard_shop_product_list_items_shop_details.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& DashboardShopProductListItemsShopDetails::modelSpec() {
    using M = DashboardShopProductListItemsShopDetails;
    static const ModelSpec spec =
        ModelBuilder<M>("DashboardShopProductListItemsShopDetails")
            .field(&M::id, "id", rules::lenientInteger)
            .field(&M::categoryId, "category_id", rules::lenientInteger)
            .field(&M::categoryName, "category_name", rules::anyAsText)
            .field(&M::subCategoryId, "sub_category_id", rules::lenientInteger)
            .field(&M::subCategoryName, "sub_category_name", rules::anyAsText)
            .field(&M::businessName, "business_name", rules::anyAsText)
            .field(&M::businessCountrycode, "business_countrycode", rules::anyAsText)
            .field(&M::businessPhoneno, "business_phoneno", rules::rawValue)
            .field(&M::businessCountrycode2, "business_countrycode2", rules::anyAsText)
            .field(&M::businessPhoneno2, "business_phoneno2", rules::rawValue)
            .field(&M::businessCountrycode3, "business_countrycode3", rules::anyAsText)
            .field(&M::businessPhoneno3, "business_phoneno3", rules::rawValue)
            .field(&M::businessEmail, "business_email", rules::rawValue)
            .field(&M::location, "location", rules::anyAsText)
            .field(&M::address, "address", rules::rawValue)
            .field(&M::city, "city", rules::anyAsText)
            .field(&M::state, "state", rules::anyAsText)
            .field(&M::country, "country", rules::anyAsText)
            .records(&M::images, "images", rules::recordListOrNull)
            .records(&M::businessServices, "business_services", rules::recordListOrNull)
            .records(&M::partners, "partners", rules::recordListOrNull)
            .noToString()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(DashboardShopProductListItemsShopDetails)

} // namespace corvane
