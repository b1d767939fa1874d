// A business category (or a customer grade).
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct CategoryData final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<QString> sequence{};
    // This is a text of its own, separate from the integer id above, so the two can't be compared
    // without a conversion.
    std::optional<QString> idCode{};
    std::optional<QString> status{};
    std::optional<qint64> createdBy{};
    std::optional<qint64> updatedBy{};
    std::optional<QString> createdDevice{};
    std::optional<QString> createdPlatform{};
    std::optional<QString> updateDevice{};
    std::optional<QString> updatePlatform{};
    std::optional<QString> createdAt{};
    std::optional<QString> updatedAt{};
    std::optional<QString> color{};
    // Kept as decoded Json, unlike the QString times above. The leading :: starts the lookup at
    // the global namespace, whatever corvane itself declares.
    std::optional<::platform::json::Json> deletedAt{};

    VELKORA_MODEL(CategoryData);
};

} // namespace corvane
