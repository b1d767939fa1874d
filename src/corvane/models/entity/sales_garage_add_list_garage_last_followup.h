// The salesman's latest follow-up of a business; "call_status" holds call-status ids separated by
// commas.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct SalesGarageAddListGarageLastFollowup final {
    std::optional<QString> assignedEmployee{};
    std::optional<::platform::json::Json> lastVisitDate{};
    std::optional<::platform::json::Json> followUpDate{};
    std::optional<QString> remark{};
    std::optional<QString> callStatus{};
    std::optional<::platform::json::Json> daysSinceLastVisit{};

    VELKORA_MODEL(SalesGarageAddListGarageLastFollowup);
};

} // namespace corvane
