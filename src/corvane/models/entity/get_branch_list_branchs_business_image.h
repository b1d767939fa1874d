// An image of a branch or of its documents; `status` is its kind ("gst", "pan", "light_bill", ...).
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct GetBranchListBranchsBusinessImage final {
    std::optional<qint64> id{};
    std::optional<QString> imageUrl{};
    std::optional<QString> status{};

    VELKORA_MODEL(GetBranchListBranchsBusinessImage);
};

} // namespace corvane
