// The "customer_job_draft_list" answer: the customer's draft job sheets (business category and
// service or product wanted, vehicle, complaints, reminders, insurance and photos).
#pragma once

#include "corvane/models/entity/customer_draft_job_card_list_jobsheet_list.h"
#include "platform/json/model.h"

namespace corvane {

// Root of the answer; it has no "status" or "message".
struct CustomerDraftJobCardListEntity final {
    std::optional<QList<CustomerDraftJobCardListJobsheetList>> jobsheetList{};
    std::optional<qint64> totalPage{};

    VELKORA_MODEL(CustomerDraftJobCardListEntity);
};

} // namespace corvane
