// The "job_card_type_list" answer: the job card types a job sheet can take.
#pragma once

#include "corvane/models/entity/job_card_type_data.h"
#include "platform/json/model.h"

namespace corvane {

// Root of the answer; toJson leaves "data" out while the list is null.
struct JobCardTypeListEntity final {
    std::optional<qint64> status{};
    std::optional<QList<JobCardTypeData>> data{};

    VELKORA_MODEL(JobCardTypeListEntity);
};

} // namespace corvane
