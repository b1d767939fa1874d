/*
 * Maps the read-only answer shared by the fabric, service and delivery lists: a status and the
 * entries. Entries go through the CommonDropdownEntity table, so its check of "image" belongs to
 * reading this list too.
 */
#include "corvane/models/entity/common_dropdown_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& CommonDropdownListEntity::modelSpec() {
    using M = CommonDropdownListEntity;
    static const ModelSpec spec = ModelBuilder<M>("CommonDropdownListEntity")
                                      .field(&M::status, "status", rules::integerOrNull)
                                      .records(&M::data, "data", rules::recordListOrNull)
                                      .noToJson()
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE_READ_ONLY(CommonDropdownListEntity)

} // namespace corvane
