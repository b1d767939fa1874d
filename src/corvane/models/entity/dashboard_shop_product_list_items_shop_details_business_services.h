// A service that the shop offers; the service id is held as text. No text form.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct DashboardShopProductListItemsShopDetailsBusinessServices final {
    std::optional<qint64> id{};
    std::optional<QString> serviceId{};
    std::optional<QString> serviceName{};

    VELKORA_MODEL(DashboardShopProductListItemsShopDetailsBusinessServices);
};

} // namespace corvane
