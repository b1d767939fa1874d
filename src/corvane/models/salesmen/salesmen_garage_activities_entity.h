// The answer of "salesman_user_history": the visits and calls a salesman recorded for one
// business, newest as the server orders them, page by page.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// One visit or call.
struct SalesmenGarageActivitiesSalesmanActivities final {
    std::optional<qint64> id{};
    std::optional<platform::json::Json> remark{};
    std::optional<QString> salesManName{};
    std::optional<platform::json::Json> nextFollowUpDate{};
    std::optional<QString> callstatus{};
    std::optional<QString> timeAgo{};
    std::optional<QString> visitedDate{};

    VELKORA_MODEL(SalesmenGarageActivitiesSalesmanActivities);
};

struct SalesmenGarageActivitiesEntity final {
    std::optional<QList<SalesmenGarageActivitiesSalesmanActivities>> salesmanActivities{};
    std::optional<qint64> totalPage{};

    VELKORA_MODEL(SalesmenGarageActivitiesEntity);
};

} // namespace corvane
