// A photo of a business.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct SalesGarageAddListGarageBusinessImage final {
    std::optional<qint64> id{};
    std::optional<QString> imageUrl{};
    std::optional<QString> status{};

    VELKORA_MODEL(SalesGarageAddListGarageBusinessImage);
};

} // namespace corvane
