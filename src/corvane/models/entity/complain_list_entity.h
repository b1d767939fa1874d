// The "complaint_list" answer: the complaints offered in the service and part selection sheet.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// One complaint; also built in code for complaints added on the device and those of a loaded
// job sheet.
struct ComplainListComplaints final {
    std::optional<qint64> id;
    std::optional<QString> name;
    std::optional<qint64> sequence;
    std::optional<QString> isFavourite;

    VELKORA_MODEL(ComplainListComplaints);
};

// Root of the answer; it carries no message.
struct ComplainListEntity final {
    std::optional<qint64> status;
    std::optional<QList<ComplainListComplaints>> complaints;
    std::optional<qint64> totalPage;

    VELKORA_MODEL(ComplainListEntity);
};

} // namespace corvane
