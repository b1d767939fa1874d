// A partner of the shop. No text form.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct DashboardShopProductListItemsShopDetailsPartners final {
    std::optional<qint64> id{};
    std::optional<QString> username{};
    std::optional<QString> countryCode{};
    std::optional<QString> phoneno{};

    VELKORA_MODEL(DashboardShopProductListItemsShopDetailsPartners);
};

} // namespace corvane
