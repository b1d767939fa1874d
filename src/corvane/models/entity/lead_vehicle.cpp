#include "corvane/models/entity/lead_vehicle.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& LeadVehicle::modelSpec() {
    using M = LeadVehicle;
    static const ModelSpec spec =
        ModelBuilder<M>("LeadVehicle")
            .field(&M::vehicleNumber, "vehicle_number", rules::anyAsText)
            .field(&M::vehicleName, "vehicle_name", rules::anyAsText)
            .field(&M::companyBrand, "company_brand", rules::anyAsText)
            .field(&M::vehicleVariant, "vehicle_variant", rules::anyAsText)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(LeadVehicle)

} // namespace corvane
