// The activity log answers ("garage_shop_activity_list", "salesman_user_activity"): logged
// actions grouped by day. The salesman's visit history is converted into these classes by
// building them in code.
#pragma once

#include "corvane/models/entity/activity_card_list_data.h"
#include "platform/json/model.h"

namespace corvane {

// Root of the answer. Built in code with the day list and, optionally, the envelope fields:
// ActivityCardListEntity{.totalPage = pages, .currentPage = 1, .data = days}.
struct ActivityCardListEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<qint64> totalPage{};
    std::optional<qint64> currentPage{};
    std::optional<QList<ActivityCardListData>> data{};

    VELKORA_MODEL(ActivityCardListEntity);
};

} // namespace corvane
