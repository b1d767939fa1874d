// The "job_card_type_list" answer: the job card types a job sheet can take.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// One job card type.
struct JobCardTypeData final {
    std::optional<qint64> id;
    std::optional<QString> name;
    std::optional<QString> status;
    std::optional<QString> sequence;

    VELKORA_MODEL(JobCardTypeData);
};

// Root of the answer; toJson leaves "data" out while the list is null.
struct JobCardTypeListEntity final {
    std::optional<qint64> status;
    std::optional<QList<JobCardTypeData>> data;

    VELKORA_MODEL(JobCardTypeListEntity);
};

} // namespace corvane
