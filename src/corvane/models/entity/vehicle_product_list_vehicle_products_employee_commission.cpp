#include "corvane/models/entity/vehicle_product_list_vehicle_products_employee_commission.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& VehicleProductListVehicleProductsEmployeeCommission::modelSpec() {
    using M = VehicleProductListVehicleProductsEmployeeCommission;
    static const ModelSpec spec =
        ModelBuilder<M>("VehicleProductListVehicleProductsEmployeeCommission")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::employeeId, "employee_id", rules::numberAsInteger)
            .field(&M::employeeName, "employee_name", rules::anyAsText)
            .field(&M::commission, "commission", rules::anyAsText)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(VehicleProductListVehicleProductsEmployeeCommission)

} // namespace corvane
