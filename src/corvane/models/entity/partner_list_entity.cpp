#include "corvane/models/entity/partner_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& PartnerListEntity::modelSpec() {
    using M = PartnerListEntity;
    static const ModelSpec spec = ModelBuilder<M>("PartnerListEntity")
                                      .field(&M::status, "status", rules::numberAsInteger)
                                      .field(&M::message, "message", rules::anyAsText)
                                      .records(&M::partners, "partners", rules::recordListOrNull)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(PartnerListEntity)

} // namespace corvane
