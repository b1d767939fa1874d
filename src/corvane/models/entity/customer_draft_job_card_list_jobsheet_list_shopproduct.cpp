/*
 * Maps the product chosen for a draft. The vehicle-related keys, the category and the type are
 * kept as raw JSON, the product's own descriptive keys become text, and the pictures are read as
 * records of their own type.
 */
#include "corvane/models/entity/customer_draft_job_card_list_jobsheet_list_shopproduct.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

// "category_id" and "category_name" also occur in the job sheet around this product, but there
// they are an integer and a text, while here both are raw. Code written for one can't be used on
// the other unchanged. The elements of "product_specification" stay raw JSON too, so their shape
// is checked only by the code that uses them.
const ModelSpec& CustomerDraftJobCardListJobsheetListShopproduct::modelSpec() {
    using M = CustomerDraftJobCardListJobsheetListShopproduct;
    static const ModelSpec spec =
        ModelBuilder<M>("CustomerDraftJobCardListJobsheetListShopproduct")
            .field(&M::vehicleName, "vehicle_name", rules::rawValue)
            .field(&M::brandName, "brand_name", rules::rawValue)
            .field(&M::modelName, "model_name", rules::rawValue)
            .field(&M::categoryId, "category_id", rules::rawValue)
            .field(&M::typeId, "type_id", rules::rawValue)
            .field(&M::fuelTypeId, "fuel_type_id", rules::rawValue)
            .field(&M::gearTypeId, "gear_type_id", rules::rawValue)
            .field(&M::name, "name", rules::anyAsText)
            .field(&M::skuItemCodeBarcode, "sku_item_code_barcode", rules::anyAsText)
            .field(&M::brandManufacturer, "brand_manufacturer", rules::anyAsText)
            .field(&M::warranty, "warranty", rules::anyAsText)
            .field(&M::description, "description", rules::anyAsText)
            .field(&M::categoryName, "category_name", rules::rawValue)
            .field(&M::typeName, "type_name", rules::rawValue)
            .field(&M::fuelTypeName, "fuel_type_name", rules::rawValue)
            .field(&M::gearTypeName, "gear_type_name", rules::rawValue)
            .records(&M::productImage, "product_image", rules::recordListOrNull)
            .field(&M::productSpecification, "product_specification", rules::rawListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(CustomerDraftJobCardListJobsheetListShopproduct)

} // namespace corvane
