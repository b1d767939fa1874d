#include "corvane/models/entity/fetch_branch_name_bank.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& FetchBranchNameBank::modelSpec() {
    using M = FetchBranchNameBank;
    static const ModelSpec spec =
        ModelBuilder<M>("FetchBranchNameBank").field(&M::name, "name", rules::anyAsText).build();
    return spec;
}
VELKORA_MODEL_DEFINE(FetchBranchNameBank)

} // namespace corvane
