#include "corvane/models/entity/service_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& ServiceListEntity::modelSpec() {
    using M = ServiceListEntity;
    static const ModelSpec spec =
        ModelBuilder<M>("ServiceListEntity")
            .field(&M::status, "status", rules::tolerantIntegerWithDecimalText)
            .field(&M::message, "message", rules::anyAsText)
            .records(&M::services, {"services", "vehicle_service"}, rules::recordListOrNull)
            .writtenAs("vehicle_service")
            .field(&M::totalPages, {"totalPages", "total_page"},
                   rules::tolerantIntegerWithDecimalText)
            .tryEachKey()
            .writtenAs("total_page")
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(ServiceListEntity)

} // namespace corvane
