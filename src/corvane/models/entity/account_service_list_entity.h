// The "service_list" answer as the products and services catalogue reads it: services as
// catalogue items. Rows accept the keys of both the service and the product catalogue.
#pragma once

#include "corvane/models/entity/account_service.h"
#include "platform/json/model.h"

namespace corvane {

// Root of the answer. Rows come under "services", else "service_list", else "products", and
// are written under "services"; the page count is written under "total_page".
struct AccountServiceListEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<qint64> totalPage{};
    std::optional<QList<AccountService>> services{};

    VELKORA_MODEL(AccountServiceListEntity);
};

} // namespace corvane
