// The "complaint_list" answer: the complaints offered in the service and part selection sheet.
#pragma once

#include "corvane/models/entity/complain_list_complaints.h"
#include "platform/json/model.h"

namespace corvane {

// Root of the answer; it carries no message.
struct ComplainListEntity final {
    std::optional<qint64> status{};
    std::optional<QList<ComplainListComplaints>> complaints{};
    std::optional<qint64> totalPage{};

    VELKORA_MODEL(ComplainListEntity);
};

} // namespace corvane
