// The activities of one day.
#pragma once

#include "corvane/models/entity/activity_card_list_data_activities.h"
#include "platform/json/model.h"

namespace corvane {

struct ActivityCardListData final {
    std::optional<QString> dateLabel{};
    std::optional<QList<ActivityCardListDataActivities>> activities{};

    VELKORA_MODEL(ActivityCardListData);
};

} // namespace corvane
