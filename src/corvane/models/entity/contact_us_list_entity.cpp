/*
 * Ties the three nested records of the contact answer to their keys, each of them being described
 * by its own type's table.
 */
#include "corvane/models/entity/contact_us_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

// Each part is optional on its own, so a page without a relationship manager can still show the
// helpline.
const ModelSpec& ContactUsListEntity::modelSpec() {
    using M = ContactUsListEntity;
    static const ModelSpec spec =
        ModelBuilder<M>("ContactUsListEntity")
            .record(&M::officeHelpline, "office_helpline", rules::recordOrNull)
            .record(&M::relationshipManager, "relationship_manager", rules::recordOrNull)
            .record(&M::user, "user", rules::recordOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(ContactUsListEntity)

} // namespace corvane
