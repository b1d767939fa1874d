#include "corvane/models/entity/lead_list_leads.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& LeadListLeads::modelSpec() {
    using M = LeadListLeads;
    static const ModelSpec spec =
        ModelBuilder<M>("LeadListLeads")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::profileId, "profile_id", rules::numberAsInteger)
            .field(&M::customerId, "customer_id", rules::numberAsInteger)
            .field(&M::inquiry, "inquiry", rules::anyAsText)
            .field(&M::followUp, "follow_up", rules::anyAsText)
            .field(&M::status, "status", rules::anyAsText)
            .field(&M::remark, "remark", rules::anyAsText)
            .field(&M::name, "name", rules::anyAsText)
            .field(&M::countryCode, "countryCode", rules::anyAsText)
            .field(&M::phoneno, "phoneno", rules::anyAsText)
            .field(&M::companyName, "company_name", rules::anyAsText)
            .field(&M::address, "address", rules::anyAsText)
            .field(&M::location, "location", rules::anyAsText)
            .field(&M::city, "city", rules::anyAsText)
            .field(&M::state, "state", rules::anyAsText)
            .field(&M::country, "country", rules::anyAsText)
            .field(&M::pinCode, "pin_code", rules::anyAsText)
            .field(&M::businessCountrycode, "business_countrycode", rules::anyAsText)
            .field(&M::businessPhoneno, "business_phoneno", rules::anyAsText)
            .field(&M::businessCountrycode2, "business_countrycode2", rules::anyAsText)
            .field(&M::businessPhoneno2, "business_phoneno2", rules::anyAsText)
            .field(&M::businessCountrycode3, "business_countrycode3", rules::anyAsText)
            .field(&M::businessPhoneno3, "business_phoneno3", rules::anyAsText)
            .field(&M::email, "email", rules::anyAsText)
            .field(&M::timeAgo, "time_ago", rules::anyAsText)
            .records(&M::vehicleList, "vehicle_list", rules::recordListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(LeadListLeads)

} // namespace corvane
