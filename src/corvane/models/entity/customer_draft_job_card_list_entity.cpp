/*
 * Describes the root of the draft list answer, whose rows under "jobsheet_list" are
 * CustomerDraftJobCardListJobsheetList records.
 */
#include "corvane/models/entity/customer_draft_job_card_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

// The page count is optional: an answer without "total_page" leaves it empty, which differs from a
// count of 0.
const ModelSpec& CustomerDraftJobCardListEntity::modelSpec() {
    using M = CustomerDraftJobCardListEntity;
    static const ModelSpec spec =
        ModelBuilder<M>("CustomerDraftJobCardListEntity")
            .records(&M::jobsheetList, "jobsheet_list", rules::recordListOrNull)
            .field(&M::totalPage, "total_page", rules::numberAsInteger)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(CustomerDraftJobCardListEntity)

} // namespace corvane
