#include "corvane/models/entity/sales_garage_add_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& SalesGarageAddListEntity::modelSpec() {
    using M = SalesGarageAddListEntity;
    static const ModelSpec spec = ModelBuilder<M>("SalesGarageAddListEntity")
                                      .field(&M::status, "status", rules::numberAsInteger)
                                      .field(&M::message, "message", rules::anyAsText)
                                      .field(&M::totalPage, "total_page", rules::numberAsInteger)
                                      .records(&M::garage, "garage", rules::recordListOrNull)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(SalesGarageAddListEntity)

} // namespace corvane
