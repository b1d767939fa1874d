/*
 * Pairs each member of a remark with its JSON key and the rule that reads it, in one table that
 * modelSpec() hands out.
 */
#include "corvane/models/entity/remark_garage_customer_list_data.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& RemarkGarageCustomerListData::modelSpec() {
    using M = RemarkGarageCustomerListData;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls rebuild nothing. The language runs this initialisation once even when
    // threads arrive together. Member type and rule belong together: `followUp` is an optional
    // Json under rawValue, the ids are optional integers under numberAsInteger, so changing one
    // side means changing the other.
    static const ModelSpec spec = ModelBuilder<M>("RemarkGarageCustomerListData")
                                      .field(&M::id, "id", rules::numberAsInteger)
                                      .field(&M::customerId, "customer_id", rules::numberAsInteger)
                                      .field(&M::remark, "remark", rules::anyAsText)
                                      .field(&M::status, "status", rules::anyAsText)
                                      .field(&M::profileId, "profile_id", rules::numberAsInteger)
                                      .field(&M::loginType, "login_type", rules::anyAsText)
                                      .field(&M::jobsheetId, "jobsheet_id", rules::numberAsInteger)
                                      .field(&M::timeAgo, "time_ago", rules::anyAsText)
                                      .field(&M::createdDate, "created_date", rules::anyAsText)
                                      .field(&M::followUp, "follow_up", rules::rawValue)
                                      .field(&M::customerName, "customer_name", rules::anyAsText)
                                      .field(&M::businessName, "business_name", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(RemarkGarageCustomerListData)

} // namespace corvane
