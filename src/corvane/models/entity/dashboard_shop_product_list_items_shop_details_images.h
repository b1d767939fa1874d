// A photo of the shop. No text form.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct DashboardShopProductListItemsShopDetailsImages final {
    std::optional<qint64> id{};
    std::optional<QString> imageUrl{};
    std::optional<QString> status{};

    VELKORA_MODEL(DashboardShopProductListItemsShopDetailsImages);
};

} // namespace corvane
