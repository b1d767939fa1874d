#include "corvane/models/entity/product_registration_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& ProductRegistrationEntity::modelSpec() {
    using M = ProductRegistrationEntity;
    static const ModelSpec spec = ModelBuilder<M>("ProductRegistrationEntity")
                                      .field(&M::status, "status", rules::numberAsInteger)
                                      .field(&M::message, "message", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(ProductRegistrationEntity)

} // namespace corvane
