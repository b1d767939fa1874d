// The "work_type_list" answer: the work types offered in profile forms.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// One work type.
struct WorkTypeListData final {
    std::optional<qint64> id;
    std::optional<QString> name;

    VELKORA_MODEL(WorkTypeListData);
};

struct WorkTypeListEntity final {
    std::optional<qint64> status;
    std::optional<QString> message;
    std::optional<QList<WorkTypeListData>> data;

    VELKORA_MODEL(WorkTypeListEntity);
};

} // namespace corvane
