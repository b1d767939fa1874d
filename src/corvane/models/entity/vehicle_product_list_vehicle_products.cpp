#include "corvane/models/entity/vehicle_product_list_vehicle_products.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& VehicleProductListVehicleProducts::modelSpec() {
    using M = VehicleProductListVehicleProducts;
    static const ModelSpec spec =
        ModelBuilder<M>("VehicleProductListVehicleProducts")
            .field(&M::id, "id", rules::parsedInteger)
            .orDefault(0)
            .field(&M::name, {"name", "product_name"}, rules::anyAsText)
            .field(&M::sequence, "sequence", rules::parsedInteger)
            .orDefault(0)
            .field(&M::isFavourite, {"is_favourite", "is_favorite"}, rules::anyAsText)
            .field(&M::price, {"price", "selling_price"}, rules::parsedDecimal)
            .orDefault(0.0)
            .field(&M::quantity, {"quantity", "stock_quantity", "qty"}, rules::anyAsText)
            .orDefault("")
            .field(&M::hsnCode, "hsn_code", rules::anyAsText)
            .orDefault("")
            .field(&M::gstTax, "gst_tax", rules::anyAsText)
            .orDefault("")
            .field(&M::stockMaintain, "stock_maintain", rules::anyAsText)
            .orDefault("")
            .field(&M::purchasePrice, "purchase_price", rules::parsedDecimal)
            .orDefault(0.0)
            .field(&M::isGst, "is_gst", rules::parsedInteger)
            .orDefault(1)
            .records(&M::employeeCommission, {"employee_commission", "employee_product_commission"},
                     rules::recordListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(VehicleProductListVehicleProducts)

} // namespace corvane
