#include "corvane/models/entity/customer_choice.h"

#include "corvane/models/entity/customer_profile.h"
#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::JsonObject;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

namespace {

// A company name in the profile (present and not null) wins over the record's own.
void applyProfile(CustomerChoice& m, const JsonObject& json) {
    const JsonObject* profile = customerProfileOf(json);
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
                                      .custom("", &checkCustomerProfile<CustomerChoice>, nullptr)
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
