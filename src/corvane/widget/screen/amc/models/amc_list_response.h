// The "amc_plan_list" answer: the business's AMC plans, each marked for the customer the list
// was asked for.
#pragma once

#include "corvane/widget/screen/amc/models/amc_list_plans.h"
#include "platform/json/model.h"

namespace corvane {

struct AmcListResponse final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    // Null when the answer has no "plans".
    std::optional<QList<AmcListPlans>> plans{};

    VELKORA_MODEL(AmcListResponse);
};

} // namespace corvane
