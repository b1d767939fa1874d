// The "bank_suggestion" answer: bank names suggested while a bank is typed.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// One suggested bank.
struct FetchBranchNameBank final {
    std::optional<QString> name;

    VELKORA_MODEL(FetchBranchNameBank);
};

struct FetchBranchNameEntity final {
    std::optional<qint64> status;
    std::optional<QList<FetchBranchNameBank>> bank;

    VELKORA_MODEL(FetchBranchNameEntity);
};

} // namespace corvane
