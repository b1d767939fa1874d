#include "corvane/models/entity/customer_list_data_vehicle_list.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& CustomerListDataVehicleList::modelSpec() {
    using M = CustomerListDataVehicleList;
    static const ModelSpec spec =
        ModelBuilder<M>("CustomerListDataVehicleList")
            .field(&M::vehicleId, "vehicle_id", rules::numberAsInteger)
            .field(&M::vehicleNumber, "vehicle_number", rules::anyAsText)
            .field(&M::vehicleName, "vehicle_name", rules::anyAsText)
            .field(&M::companyBrand, "company_brand", rules::anyAsText)
            .field(&M::vehicleVariant, "vehicle_variant", rules::anyAsText)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(CustomerListDataVehicleList)

} // namespace corvane
