/*
 * Maps the user's own contact data from the contact answer to four text fields.
 */
#include "corvane/models/entity/contact_us_list_user.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

// The country code and the number stay two separate texts, so a leading plus or zero sent as text
// is kept. The keys mix spellings ("countryCode", "phoneno") and must stay as they are.
const ModelSpec& ContactUsListUser::modelSpec() {
    using M = ContactUsListUser;
    static const ModelSpec spec = ModelBuilder<M>("ContactUsListUser")
                                      .field(&M::name, "name", rules::anyAsText)
                                      .field(&M::countryCode, "countryCode", rules::anyAsText)
                                      .field(&M::phoneno, "phoneno", rules::anyAsText)
                                      .field(&M::email, "email", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(ContactUsListUser)

} // namespace corvane
