/*
 * Maps the root of a catalogue answer, its status, message, page count and rows, between JSON and
 * the struct.
 */
#include "corvane/models/entity/account_service_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& AccountServiceListEntity::modelSpec() {
    using M = AccountServiceListEntity;
    // Both the page count and the rows can arrive under several keys. `writtenAs` and `tryEachKey`
    // apply to the field declared just before them, so moving a line changes which field they
    // affect.
    static const ModelSpec spec =
        ModelBuilder<M>("AccountServiceListEntity")
            .field(&M::status, "status", rules::tolerantInteger)
            .field(&M::message, "message", rules::anyAsText)
            .field(&M::totalPage, {"totalPages", "total_page"}, rules::tolerantInteger)
            .tryEachKey()
            .writtenAs("total_page")
            .records(&M::services, {"services", "service_list", "products"},
                     rules::recordListOrNull)
            .tryEachKey()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(AccountServiceListEntity)

} // namespace corvane
