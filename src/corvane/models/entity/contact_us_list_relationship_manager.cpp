/*
 * Maps the relationship manager's name and phone from the contact answer, both kept as text.
 */
#include "corvane/models/entity/contact_us_list_relationship_manager.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

// The key here is "Name" with a capital, while ContactUsListUser in the same answer reads "name";
// swapping them would leave the field empty.
const ModelSpec& ContactUsListRelationshipManager::modelSpec() {
    using M = ContactUsListRelationshipManager;
    static const ModelSpec spec = ModelBuilder<M>("ContactUsListRelationshipManager")
                                      .field(&M::name, "Name", rules::anyAsText)
                                      .field(&M::contactPhone, "Contact Phone", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(ContactUsListRelationshipManager)

} // namespace corvane
