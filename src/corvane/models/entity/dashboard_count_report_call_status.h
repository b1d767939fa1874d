// Logged calls of one call status.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct DashboardCountReportCallStatus final {
    std::optional<QString> name{};
    std::optional<qint64> count{};

    VELKORA_MODEL(DashboardCountReportCallStatus);
};

} // namespace corvane
