#include "corvane/models/entity/genaral_commission_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& GenaralCommissionListServiceCommission::modelSpec() {
    using M = GenaralCommissionListServiceCommission;
    static const ModelSpec spec = ModelBuilder<M>("GenaralCommissionListServiceCommission")
                                      .field(&M::id, "id", rules::numberAsInteger)
                                      .field(&M::profileId, "profile_id", rules::numberAsInteger)
                                      .field(&M::serviceId, "service_id", rules::numberAsInteger)
                                      .field(&M::productId, "product_id", rules::rawValue)
                                      .field(&M::commission, "commission", rules::numberAsDecimal)
                                      .field(&M::serviceName, "service_name", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GenaralCommissionListServiceCommission)

const ModelSpec& GenaralCommissionListProductCommission::modelSpec() {
    using M = GenaralCommissionListProductCommission;
    static const ModelSpec spec = ModelBuilder<M>("GenaralCommissionListProductCommission")
                                      .field(&M::id, "id", rules::numberAsInteger)
                                      .field(&M::profileId, "profile_id", rules::numberAsInteger)
                                      .field(&M::serviceId, "service_id", rules::rawValue)
                                      .field(&M::productId, "product_id", rules::numberAsInteger)
                                      .field(&M::commission, "commission", rules::numberAsDecimal)
                                      .field(&M::name, "name", rules::anyAsText)
                                      .field(&M::quantity, "quantity", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GenaralCommissionListProductCommission)

const ModelSpec& GenaralCommissionListEntity::modelSpec() {
    using M = GenaralCommissionListEntity;
    static const ModelSpec spec =
        ModelBuilder<M>("GenaralCommissionListEntity")
            .field(&M::status, "status", rules::numberAsInteger)
            .field(&M::message, "message", rules::anyAsText)
            .records(&M::serviceCommission, "service_commission", rules::recordListOrNull)
            .records(&M::productCommission, "product_commission", rules::recordListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GenaralCommissionListEntity)

} // namespace corvane
