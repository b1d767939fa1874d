#include "corvane/models/response/color_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& ColorListEntity::modelSpec() {
    using M = ColorListEntity;
    static const ModelSpec spec = ModelBuilder<M>("ColorListEntity")
                                      .field(&M::id, "id", rules::integerOrNull)
                                      .field(&M::name, "name", rules::textOrNull)
                                      .field(&M::status, "status", rules::textOrNull)
                                      .field(&M::hexCode, "hex_code", rules::textOrNull)
                                      .field(&M::sequence, "sequence", rules::textOrNull)
                                      .noToString()
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(ColorListEntity)

} // namespace corvane
