// Registrations of one business category with their amount in rupees (paise kept).
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct DashboardCountReportCategory final {
    std::optional<QString> name{};
    std::optional<qint64> count{};
    std::optional<double> comPrice{};

    VELKORA_MODEL(DashboardCountReportCategory);
};

} // namespace corvane
