// An image of the business or of its documents.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct SalesGarageUpdateListGarageBusinessImage final {
    std::optional<qint64> id{};
    std::optional<QString> imageUrl{};
    std::optional<QString> status{};

    VELKORA_MODEL(SalesGarageUpdateListGarageBusinessImage);
};

} // namespace corvane
