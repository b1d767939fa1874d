// One work type.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct WorkTypeListData final {
    std::optional<qint64> id{};
    std::optional<QString> name{};

    VELKORA_MODEL(WorkTypeListData);
};

} // namespace corvane
