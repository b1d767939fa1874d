#include "corvane/models/entity/customer_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& CustomerListEntity::modelSpec() {
    using M = CustomerListEntity;
    static const ModelSpec spec =
        ModelBuilder<M>("CustomerListEntity")
            .field(&M::status, "status", rules::numberAsInteger)
            .field(&M::message, "message", rules::anyAsText)
            .records(&M::data, {"data", "customer_list"}, rules::recordListOrNull)
            .field(&M::totalPage, "total_page", rules::numberAsInteger)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(CustomerListEntity)

} // namespace corvane
