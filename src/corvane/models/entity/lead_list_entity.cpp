#include "corvane/models/entity/lead_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& LeadListEntity::modelSpec() {
    using M = LeadListEntity;
    static const ModelSpec spec = ModelBuilder<M>("LeadListEntity")
                                      .field(&M::status, "status", rules::numberAsInteger)
                                      .field(&M::message, "message", rules::anyAsText)
                                      .records(&M::leads, "leads", rules::recordListOrNull)
                                      .field(&M::totalPage, "total_page", rules::numberAsInteger)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(LeadListEntity)

} // namespace corvane
