// The answer of "branch_list": the owner's branches (under the key "branchs").
#pragma once

#include "corvane/models/entity/get_branch_list_branchs.h"
#include "platform/json/model.h"

namespace corvane {

struct GetBranchListEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<QList<GetBranchListBranchs>> branchs{};

    VELKORA_MODEL(GetBranchListEntity);
};

} // namespace corvane
