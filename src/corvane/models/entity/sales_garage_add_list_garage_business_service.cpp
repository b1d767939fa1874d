#include "corvane/models/entity/sales_garage_add_list_garage_business_service.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& SalesGarageAddListGarageBusinessService::modelSpec() {
    using M = SalesGarageAddListGarageBusinessService;
    static const ModelSpec spec = ModelBuilder<M>("SalesGarageAddListGarageBusinessService")
                                      .field(&M::id, "id", rules::numberAsInteger)
                                      .field(&M::serviceId, "service_id", rules::anyAsText)
                                      .field(&M::serviceName, "service_name", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(SalesGarageAddListGarageBusinessService)

} // namespace corvane
