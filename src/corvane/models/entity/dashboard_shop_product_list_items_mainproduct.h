// The main-product master row of a catalogue entry; unlike its two siblings its "sequence" is an
// integer and its "created_by" a text.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct DashboardShopProductListItemsMainproduct final {
    std::optional<qint64> id{};
    std::optional<qint64> sequence{};
    std::optional<QString> name{};
    std::optional<qint64> subCategoryId{};
    std::optional<QString> status{};
    std::optional<QString> createdBy{};
    std::optional<::platform::json::Json> updatedBy{};
    std::optional<QString> createdDevice{};
    std::optional<QString> createdPlatform{};
    std::optional<::platform::json::Json> updateDevice{};
    std::optional<::platform::json::Json> updatePlatform{};
    std::optional<QString> createdAt{};
    std::optional<QString> updatedAt{};
    std::optional<::platform::json::Json> deletedAt{};

    VELKORA_MODEL(DashboardShopProductListItemsMainproduct);
};

} // namespace corvane
