/*
 * Maps a draft's complaint to its id and text, using the table that modelSpec() builds once.
 */
#include "corvane/models/entity/customer_draft_job_card_list_jobsheet_list_complaints.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

// The text comes under "complaint_name", whereas ComplainListComplaints reads "name" from the
// complaint list, so a record of one kind does not fill the name of the other.
const ModelSpec& CustomerDraftJobCardListJobsheetListComplaints::modelSpec() {
    using M = CustomerDraftJobCardListJobsheetListComplaints;
    static const ModelSpec spec = ModelBuilder<M>("CustomerDraftJobCardListJobsheetListComplaints")
                                      .field(&M::id, "id", rules::numberAsInteger)
                                      .field(&M::complaintName, "complaint_name", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(CustomerDraftJobCardListJobsheetListComplaints)

} // namespace corvane
