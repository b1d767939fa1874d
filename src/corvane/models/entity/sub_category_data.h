// A sub-category of a business category; `categoryId` is its parent.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct SubCategoryData final {
    std::optional<qint64> id{};
    std::optional<qint64> categoryId{};
    std::optional<QString> name{};
    std::optional<QString> status{};
    std::optional<qint64> createdBy{};
    std::optional<qint64> updatedBy{};
    std::optional<QString> createdDevice{};
    std::optional<QString> createdPlatform{};
    std::optional<QString> updateDevice{};
    std::optional<QString> updatePlatform{};
    std::optional<QString> createdAt{};
    std::optional<QString> updatedAt{};
    std::optional<::platform::json::Json> deletedAt{};

    VELKORA_MODEL(SubCategoryData);
};

} // namespace corvane
