// The "work_type_list" answer: the work types offered in profile forms.
#pragma once

#include "corvane/models/entity/work_type_list_data.h"
#include "platform/json/model.h"

namespace corvane {

struct WorkTypeListEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<QList<WorkTypeListData>> data{};

    VELKORA_MODEL(WorkTypeListEntity);
};

} // namespace corvane
