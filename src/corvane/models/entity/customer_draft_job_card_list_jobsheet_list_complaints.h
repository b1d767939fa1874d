// A complaint of the draft (elements of "complaints").
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct CustomerDraftJobCardListJobsheetListComplaints final {
    std::optional<qint64> id{};
    std::optional<QString> complaintName{};

    VELKORA_MODEL(CustomerDraftJobCardListJobsheetListComplaints);
};

} // namespace corvane
