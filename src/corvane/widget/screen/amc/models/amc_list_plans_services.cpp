/*
 * Binds the keys of one covered service to the members of AmcListPlansServices, the element type
 * of a plan's services list. The price goes through anyAsText and ends up as text, while the id
 * and the quantity are bound as integers.
 */
#include "corvane/widget/screen/amc/models/amc_list_plans_services.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& AmcListPlansServices::modelSpec() {
    using M = AmcListPlansServices;
    static const ModelSpec spec = ModelBuilder<M>("AmcListPlansServices")
                                      .field(&M::serviceId, "service_id", rules::integerOrNull)
                                      .field(&M::serviceName, "service_name", rules::textOrNull)
                                      .field(&M::quantity, "quantity", rules::integerOrNull)
                                      .field(&M::price, "price", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(AmcListPlansServices)

} // namespace corvane
