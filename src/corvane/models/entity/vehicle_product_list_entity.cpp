#include "corvane/models/entity/vehicle_product_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& VehicleProductListEntity::modelSpec() {
    using M = VehicleProductListEntity;
    static const ModelSpec spec =
        ModelBuilder<M>("VehicleProductListEntity")
            .field(&M::status, "status", rules::parsedInteger)
            .records(&M::vehicleParts, {"vehicle_parts", "products"}, rules::recordListOrNull)
            .field(&M::totalPages, {"totalPages", "total_page"}, rules::parsedInteger)
            .writtenAs("total_page")
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(VehicleProductListEntity)

} // namespace corvane
