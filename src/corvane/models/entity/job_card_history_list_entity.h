// The "repair_history_list" answer: the past job sheets of a vehicle or a customer.
#pragma once

#include "corvane/models/entity/job_card_history_list_repair_history.h"
#include "platform/json/model.h"

namespace corvane {

// Root of the answer; it has no "status".
struct JobCardHistoryListEntity final {
    std::optional<qint64> totalPage{};
    std::optional<QList<JobCardHistoryListRepairHistory>> repairHistory{};
    std::optional<QString> message{};

    VELKORA_MODEL(JobCardHistoryListEntity);
};

} // namespace corvane
