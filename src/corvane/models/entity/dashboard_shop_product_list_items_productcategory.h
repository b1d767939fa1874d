// The product-category master row of a catalogue entry.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct DashboardShopProductListItemsProductcategory final {
    std::optional<qint64> id{};
    std::optional<QString> sequence{};
    std::optional<QString> name{};
    std::optional<qint64> subCategoryId{};
    std::optional<QString> status{};
    std::optional<qint64> createdBy{};
    std::optional<::platform::json::Json> updatedBy{};
    std::optional<QString> createdDevice{};
    std::optional<QString> createdPlatform{};
    std::optional<::platform::json::Json> updateDevice{};
    std::optional<::platform::json::Json> updatePlatform{};
    std::optional<QString> createdAt{};
    std::optional<QString> updatedAt{};
    std::optional<::platform::json::Json> deletedAt{};

    VELKORA_MODEL(DashboardShopProductListItemsProductcategory);
};

} // namespace corvane
