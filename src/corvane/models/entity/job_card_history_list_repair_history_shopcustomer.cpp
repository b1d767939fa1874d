/*
 * Ties the customer of a past job sheet to its JSON keys; the job sheet's own table reaches it
 * through "shopcustomer".
 */
#include "corvane/models/entity/job_card_history_list_repair_history_shopcustomer.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& JobCardHistoryListRepairHistoryShopcustomer::modelSpec() {
    using M = JobCardHistoryListRepairHistoryShopcustomer;
    // The phone number is held as text, so a leading zero or plus sign that the server sends as
    // text is kept. "countryCode" is in camel case and must match the key exactly.
    static const ModelSpec spec = ModelBuilder<M>("JobCardHistoryListRepairHistoryShopcustomer")
                                      .field(&M::username, "username", rules::anyAsText)
                                      .field(&M::countryCode, "countryCode", rules::anyAsText)
                                      .field(&M::phoneno, "phoneno", rules::anyAsText)
                                      .field(&M::email, "email", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(JobCardHistoryListRepairHistoryShopcustomer)

} // namespace corvane
