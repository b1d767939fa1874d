#include "corvane/models/entity/reffral_point_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& ReffralPointListEntity::modelSpec() {
    using M = ReffralPointListEntity;
    static const ModelSpec spec =
        ModelBuilder<M>("ReffralPointListEntity")
            .field(&M::status, "status", rules::numberAsInteger)
            .field(&M::message, "message", rules::anyAsText)
            .records(&M::referralPointList, "referral_point_list", rules::recordListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(ReffralPointListEntity)

} // namespace corvane
