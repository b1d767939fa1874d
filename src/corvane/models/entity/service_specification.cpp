#include "corvane/models/entity/service_specification.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& ServiceSpecification::modelSpec() {
    using M = ServiceSpecification;
    static const ModelSpec spec = ModelBuilder<M>("ServiceSpecification")
                                      .field(&M::id, "id", rules::tolerantIntegerWithDecimalText)
                                      .field(&M::key, "key", rules::anyAsText)
                                      .field(&M::specifications, "specifications", rules::anyAsText)
                                      .noToString()
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(ServiceSpecification)

} // namespace corvane
