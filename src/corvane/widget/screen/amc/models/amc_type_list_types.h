// One AMC type a plan can be filed under, an element of the "amc_type_list" answer.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct AmcTypeListTypes final {
    std::optional<qint64> id{};
    std::optional<QString> name{};

    VELKORA_MODEL(AmcTypeListTypes);
};

} // namespace corvane
