/*
 * Describes the root of the complaint list answer, whose rows under "complaints" are read as
 * ComplainListComplaints records, each by that type's own table.
 */
#include "corvane/models/entity/complain_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& ComplainListEntity::modelSpec() {
    using M = ComplainListEntity;
    // A new row key belongs in the ComplainListComplaints table; only keys of the root go here.
    static const ModelSpec spec =
        ModelBuilder<M>("ComplainListEntity")
            .field(&M::status, "status", rules::numberAsInteger)
            .records(&M::complaints, "complaints", rules::recordListOrNull)
            .field(&M::totalPage, "total_page", rules::numberAsInteger)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(ComplainListEntity)

} // namespace corvane
