/*
 * Gives the JSON table for one entry of a branch's businessService list, pairing the entry's own
 * id with a service's id and name.
 */
#include "corvane/models/entity/get_branch_list_branchs_business_service.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& GetBranchListBranchsBusinessService::modelSpec() {
    using M = GetBranchListBranchsBusinessService;
    // serviceId is filled through anyAsText, so it is text even though id next to it is an
    // integer; don't mix the two in lookups.
    static const ModelSpec spec = ModelBuilder<M>("GetBranchListBranchsBusinessService")
                                      .field(&M::id, "id", rules::numberAsInteger)
                                      .field(&M::serviceId, "service_id", rules::anyAsText)
                                      .field(&M::serviceName, "service_name", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GetBranchListBranchsBusinessService)

} // namespace corvane
