/*
 * Ties the terms answer and its single terms to JSON, one table for each type, with the list table
 * passing its elements to the table of the term.
 */
#include "corvane/models/entity/invoice_terms_and_condition_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& InvoiceTermsAndConditionData::modelSpec() {
    using M = InvoiceTermsAndConditionData;
    // The approval mark is an integer while the status is text: a 1 under both keys gives the
    // number 1 and the text "1".
    static const ModelSpec spec =
        ModelBuilder<M>("InvoiceTermsAndConditionData")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::termsAndConditions, "terms_and_conditions", rules::anyAsText)
            .field(&M::status, "status", rules::anyAsText)
            .field(&M::isApproved, "is_approved", rules::numberAsInteger)
            .field(&M::profileId, "profile_id", rules::numberAsInteger)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(InvoiceTermsAndConditionData)

const ModelSpec& InvoiceTermsAndConditionListEntity::modelSpec() {
    using M = InvoiceTermsAndConditionListEntity;
    // The key "terms_and_conditions" occurs at two levels: here it holds the list of records,
    // inside a record it holds the wording of one term. The two bindings need different rules and
    // must not be swapped.
    static const ModelSpec spec =
        ModelBuilder<M>("InvoiceTermsAndConditionListEntity")
            .field(&M::status, "status", rules::numberAsInteger)
            .field(&M::message, "message", rules::anyAsText)
            .records(&M::termsAndConditions, "terms_and_conditions", rules::recordListOrNull)
            .field(&M::totalPage, "total_page", rules::numberAsInteger)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(InvoiceTermsAndConditionListEntity)

} // namespace corvane
