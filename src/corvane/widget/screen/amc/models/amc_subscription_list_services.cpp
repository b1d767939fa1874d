/*
 * Binds the usage figures of one covered service, the element type of a sold package's services
 * list. Total, used and remaining quantity are three separate keys, and nothing here derives one
 * from the others or checks that they add up; is_available is likewise taken as sent.
 */
#include "corvane/widget/screen/amc/models/amc_subscription_list_services.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& AmcSubscriptionListServices::modelSpec() {
    using M = AmcSubscriptionListServices;
    static const ModelSpec spec =
        ModelBuilder<M>("AmcSubscriptionListServices")
            .field(&M::serviceId, "service_id", rules::integerOrNull)
            .field(&M::serviceName, "service_name", rules::textOrNull)
            .field(&M::totalQuantity, "total_quantity", rules::integerOrNull)
            .field(&M::usedQuantity, "used_quantity", rules::integerOrNull)
            .field(&M::remainingQuantity, "remaining_quantity", rules::integerOrNull)
            .field(&M::isAvailable, "is_available", rules::booleanOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(AmcSubscriptionListServices)

} // namespace corvane
