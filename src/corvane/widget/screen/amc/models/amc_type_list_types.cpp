/*
 * Binds the id and the name of one AMC type, the element type of the list in AmcTypeListResponse.
 * AmcForm shows one chip per element and compares them by id.
 */
#include "corvane/widget/screen/amc/models/amc_type_list_types.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& AmcTypeListTypes::modelSpec() {
    using M = AmcTypeListTypes;
    static const ModelSpec spec = ModelBuilder<M>("AmcTypeListTypes")
                                      .field(&M::id, "id", rules::integerOrNull)
                                      .field(&M::name, "name", rules::textOrNull)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(AmcTypeListTypes)

} // namespace corvane
