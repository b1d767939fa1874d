/*
 * Gives the JSON table for one person in a branch's partner list; apart from the integer id, the
 * values are kept as text.
 */
#include "corvane/models/entity/get_branch_list_branchs_partner.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& GetBranchListBranchsPartner::modelSpec() {
    using M = GetBranchListBranchsPartner;
    // The key countryCode is in camel case while anniversary_date and birthday_date use
    // underscores, so a key can't be worked out from its member's name by one fixed rule.
    static const ModelSpec spec =
        ModelBuilder<M>("GetBranchListBranchsPartner")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::username, "username", rules::anyAsText)
            .field(&M::countryCode, "countryCode", rules::anyAsText)
            .field(&M::phoneno, "phoneno", rules::anyAsText)
            .field(&M::email, "email", rules::anyAsText)
            .field(&M::anniversaryDate, "anniversary_date", rules::anyAsText)
            .field(&M::birthdayDate, "birthday_date", rules::anyAsText)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GetBranchListBranchsPartner)

} // namespace corvane
