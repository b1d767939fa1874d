// One suggested bank.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct FetchBranchNameBank final {
    std::optional<QString> name{};

    VELKORA_MODEL(FetchBranchNameBank);
};

} // namespace corvane
