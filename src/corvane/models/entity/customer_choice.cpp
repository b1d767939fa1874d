#include "corvane/models/entity/customer_choice.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::JsonObject;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;
using platform::json::ModelTypeError;

namespace {

// The nested profile of a record, as the full customer record takes it: null when
// "profile_data" is absent or null; any other kind than an object fails the read.
const JsonObject* profileOf(const JsonObject& json) {
    const platform::json::Json* value = platform::json::find(json, "profile_data");
    if (!value || value->is_null())
        return nullptr;
    if (!value->is_object()) {
        ModelTypeError error("an object", platform::json::kindName(platform::json::kindOf(*value)));
        error.prependKey("profile_data");
        throw error;
    }
    return &value->get_object();
}

void checkProfile(CustomerChoice&, const JsonObject& json) {
    (void)profileOf(json);
}

// A company name in the profile (present and not null) wins over the record's own.
void applyProfile(CustomerChoice& m, const JsonObject& json) {
    const JsonObject* profile = profileOf(json);
    if (!profile)
        return;
    const platform::json::Json* company = platform::json::find(*profile, "company_name");
    if (company && !company->is_null())
        m.companyName = rules::anyAsText(*company);
}

} // namespace

const ModelSpec& CustomerChoice::modelSpec() {
    using M = CustomerChoice;
    static const ModelSpec spec = ModelBuilder<M>("CustomerChoice")
                                      .custom("", &checkProfile, nullptr)
                                      .field(&M::id, "id", rules::numberAsInteger)
                                      .field(&M::phoneno, {"phoneno", "mobile"}, rules::anyAsText)
                                      .field(&M::username, {"username", "name"}, rules::anyAsText)
                                      .field(&M::companyName, "company_name", rules::anyAsText)
                                      .field(&M::countryCode, "countryCode", rules::anyAsText)
                                      .afterRead(&applyProfile)
                                      .noToJson()
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE_READ_ONLY(CustomerChoice)

const ModelSpec& CustomerChoicePage::modelSpec() {
    using M = CustomerChoicePage;
    static const ModelSpec spec =
        ModelBuilder<M>("CustomerChoicePage")
            .records(&M::data, {"data", "customer_list"}, rules::recordListOrNull)
            .noToJson()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE_READ_ONLY(CustomerChoicePage)

} // namespace corvane
