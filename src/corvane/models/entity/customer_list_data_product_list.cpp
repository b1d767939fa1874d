#include "corvane/models/entity/customer_list_data_product_list.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& CustomerListDataProductList::modelSpec() {
    using M = CustomerListDataProductList;
    static const ModelSpec spec =
        ModelBuilder<M>("CustomerListDataProductList")
            .field(&M::productId, "product_id", rules::numberAsInteger)
            .field(&M::name, "name", rules::anyAsText)
            .field(&M::brandManufacturer, {"brand_manufacturer", "company_name"}, rules::anyAsText)
            .field(&M::skuItemCodeBarcode, "sku_item_code_barcode", rules::anyAsText)
            .field(&M::prodDes, {"prod_des", "product_description"}, rules::anyAsText)
            .noToString()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(CustomerListDataProductList)

} // namespace corvane
