// The "bank_suggestion" answer: bank names suggested while a bank is typed.
#pragma once

#include "corvane/models/entity/fetch_branch_name_bank.h"
#include "platform/json/model.h"

namespace corvane {

struct FetchBranchNameEntity final {
    std::optional<qint64> status{};
    std::optional<QList<FetchBranchNameBank>> bank{};

    VELKORA_MODEL(FetchBranchNameEntity);
};

} // namespace corvane
