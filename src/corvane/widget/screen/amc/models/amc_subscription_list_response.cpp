/*
 * Maps the list of sold packages together with its totals. The three subscription counts are
 * integers, total_revenue is kept as text, and amc_list is bound with records(), so each element
 * is read by the spec of AmcSubscriptionListPackages, which in turn reads the services inside it.
 */
#include "corvane/widget/screen/amc/models/amc_subscription_list_response.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& AmcSubscriptionListResponse::modelSpec() {
    using M = AmcSubscriptionListResponse;
    static const ModelSpec spec =
        ModelBuilder<M>("AmcSubscriptionListResponse")
            .field(&M::status, "status", rules::integerOrNull)
            .field(&M::message, "message", rules::textOrNull)
            .field(&M::totalSubscriptions, "total_subscriptions", rules::integerOrNull)
            .field(&M::activeSubscriptions, "active_subscriptions", rules::integerOrNull)
            .field(&M::expiredSubscriptions, "expired_subscriptions", rules::integerOrNull)
            .field(&M::totalRevenue, "total_revenue", rules::anyAsText)
            .records(&M::amcList, "amc_list", rules::recordListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(AmcSubscriptionListResponse)

} // namespace corvane
