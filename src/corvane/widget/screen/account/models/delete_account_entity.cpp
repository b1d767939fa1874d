/*
 * Ties the two keys of the deletion answer to the struct's optional fields through one field
 * table, built on the first call and returned by reference to later callers.
 */
#include "corvane/widget/screen/account/models/delete_account_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;

const platform::json::ModelSpec& DeleteAccountEntity::modelSpec() {
    using M = DeleteAccountEntity;
    static const platform::json::ModelSpec spec =
        platform::json::ModelBuilder<M>("DeleteAccountEntity")
            .field(&M::success, "success", rules::booleanOrNull)
            .field(&M::message, "message", rules::anyAsText)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(DeleteAccountEntity)

} // namespace corvane
