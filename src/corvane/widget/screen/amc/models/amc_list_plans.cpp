/*
 * Ties each JSON key of an AMC plan to its member in AmcListPlans, with the rule that reads the
 * value. Keys and members are paired by hand, so a key that changes on the server has to change
 * here too. Services go through records() because their elements are models with a spec of their
 * own, while images stay a list of raw values.
 */
#include "corvane/widget/screen/amc/models/amc_list_plans.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& AmcListPlans::modelSpec() {
    using M = AmcListPlans;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid; the language makes this first initialization thread-safe.
    static const ModelSpec spec =
        ModelBuilder<M>("AmcListPlans")
            .field(&M::id, "id", rules::integerOrNull)
            .field(&M::name, "name", rules::textOrNull)
            .field(&M::description, "description", rules::rawValue)
            .field(&M::priceInr, "price_inr", rules::anyAsText)
            .field(&M::offerPriceInr, "offer_price_inr", rules::anyAsText)
            .field(&M::effectivePrice, "effective_price", rules::anyAsText)
            .field(&M::isOnOffer, "is_on_offer", rules::booleanOrNull)
            .field(&M::offerStartDate, "offer_start_date", rules::rawValue)
            .field(&M::offerEndDate, "offer_end_date", rules::rawValue)
            .field(&M::includedServices, "included_services", rules::textOrNull)
            .field(&M::excludedServices, "excluded_services", rules::textOrNull)
            .field(&M::status, "status", rules::textOrNull)
            .field(&M::amcTypes, "amc_types", rules::textOrNull)
            .records(&M::services, "services", rules::recordListOrNull)
            .field(&M::images, "images", rules::rawListOrNull)
            .field(&M::isActive, "is_active", rules::integerOrNull)
            .field(&M::customerActivePlan, "customer_active_plan", rules::textOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(AmcListPlans)

} // namespace corvane
