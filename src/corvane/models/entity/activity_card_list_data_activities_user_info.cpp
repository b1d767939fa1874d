/*
 * Maps the user attached to a logged action between JSON and the struct. The id is read as an
 * integer and the other fields as text.
 */
#include "corvane/models/entity/activity_card_list_data_activities_user_info.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& ActivityCardListDataActivitiesUserInfo::modelSpec() {
    using M = ActivityCardListDataActivitiesUserInfo;
    // The phone number is text, which can hold a leading zero or a plus sign. The key
    // "countryCode" is in camel case, unlike "user_info" around it, and must keep that spelling to
    // match.
    static const ModelSpec spec = ModelBuilder<M>("ActivityCardListDataActivitiesUserInfo")
                                      .field(&M::id, "id", rules::numberAsInteger)
                                      .field(&M::username, "username", rules::anyAsText)
                                      .field(&M::phoneno, "phoneno", rules::anyAsText)
                                      .field(&M::countryCode, "countryCode", rules::anyAsText)
                                      .field(&M::email, "email", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(ActivityCardListDataActivitiesUserInfo)

} // namespace corvane
