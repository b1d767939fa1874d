// One job card type.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct JobCardTypeData final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<QString> status{};
    std::optional<QString> sequence{};

    VELKORA_MODEL(JobCardTypeData);
};

} // namespace corvane
