/*
 * Gives the JSON table for the branch list answer: a status, a message and the branches
 * themselves.
 */
#include "corvane/models/entity/get_branch_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& GetBranchListEntity::modelSpec() {
    using M = GetBranchListEntity;
    // branchs takes its element type from the member pointer. Since the member is an optional
    // list, readers must handle no list as well as an empty one.
    static const ModelSpec spec = ModelBuilder<M>("GetBranchListEntity")
                                      .field(&M::status, "status", rules::numberAsInteger)
                                      .field(&M::message, "message", rules::anyAsText)
                                      .records(&M::branchs, "branchs", rules::recordListOrNull)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GetBranchListEntity)

} // namespace corvane
