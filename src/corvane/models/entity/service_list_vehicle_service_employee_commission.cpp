#include "corvane/models/entity/service_list_vehicle_service_employee_commission.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& ServiceListVehicleServiceEmployeeCommission::modelSpec() {
    using M = ServiceListVehicleServiceEmployeeCommission;
    static const ModelSpec spec =
        ModelBuilder<M>("ServiceListVehicleServiceEmployeeCommission")
            .field(&M::id, "id", rules::tolerantIntegerWithDecimalText)
            .field(&M::employeeId, "employee_id", rules::tolerantIntegerWithDecimalText)
            .field(&M::employeeName, "employee_name", rules::anyAsText)
            .field(&M::commission, "commission", rules::anyAsText)
            .noToString()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(ServiceListVehicleServiceEmployeeCommission)

} // namespace corvane
