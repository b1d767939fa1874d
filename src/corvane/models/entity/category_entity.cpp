/*
 * Maps the root of the category and grade answers: status, message and a list of CategoryData
 * records. Nothing in the model tells which of the two lists it holds, so the caller has to know
 * what it asked for.
 */
#include "corvane/models/entity/category_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& CategoryEntity::modelSpec() {
    using M = CategoryEntity;
    static const ModelSpec spec = ModelBuilder<M>("CategoryEntity")
                                      .field(&M::status, "status", rules::numberAsInteger)
                                      .field(&M::message, "message", rules::anyAsText)
                                      .records(&M::data, "data", rules::recordListOrNull)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(CategoryEntity)

} // namespace corvane
