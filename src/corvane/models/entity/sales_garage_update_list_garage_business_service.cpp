#include "corvane/models/entity/sales_garage_update_list_garage_business_service.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& SalesGarageUpdateListGarageBusinessService::modelSpec() {
    using M = SalesGarageUpdateListGarageBusinessService;
    static const ModelSpec spec = ModelBuilder<M>("SalesGarageUpdateListGarageBusinessService")
                                      .field(&M::id, "id", rules::numberAsInteger)
                                      .field(&M::serviceId, "service_id", rules::anyAsText)
                                      .field(&M::serviceName, "service_name", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(SalesGarageUpdateListGarageBusinessService)

} // namespace corvane
