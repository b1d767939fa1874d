// The answer of the account group list ("group_name_list") and of the registration type list.
// `data` is never null after a read: the groups arrive flat or grouped by main group.
#pragma once

#include "corvane/models/entity/account_master_data.h"
#include "platform/json/model.h"

namespace corvane {

struct AccountMasterEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<QList<AccountMasterData>> data{};
    std::optional<qint64> totalPage{};

    VELKORA_MODEL(AccountMasterEntity);
};

} // namespace corvane
