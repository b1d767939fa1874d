#include "corvane/models/entity/fetch_branch_name_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& FetchBranchNameEntity::modelSpec() {
    using M = FetchBranchNameEntity;
    static const ModelSpec spec = ModelBuilder<M>("FetchBranchNameEntity")
                                      .field(&M::status, "status", rules::numberAsInteger)
                                      .records(&M::bank, "bank", rules::recordListOrNull)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(FetchBranchNameEntity)

} // namespace corvane
