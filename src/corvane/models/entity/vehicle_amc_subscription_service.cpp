#include "corvane/models/entity/vehicle_amc_subscription_service.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& VehicleAmcSubscriptionService::modelSpec() {
    using M = VehicleAmcSubscriptionService;
    static const ModelSpec spec =
        ModelBuilder<M>("VehicleAmcSubscriptionService")
            .field(&M::serviceId, "service_id", rules::numberAsInteger)
            .field(&M::serviceName, "service_name", rules::anyAsText)
            .field(&M::totalQuantity, "total_quantity", rules::numberAsInteger)
            .field(&M::usedQuantity, "used_quantity", rules::numberAsInteger)
            .field(&M::remainingQuantity, "remaining_quantity", rules::numberAsInteger)
            .noToString()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(VehicleAmcSubscriptionService)

} // namespace corvane
