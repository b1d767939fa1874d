// An image of the business; `status` "logo" (in any letter case) marks the business logo.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct GetAllProfileProfileBussinessProfileDataBusinessImages final {
    std::optional<qint64> id{};
    std::optional<QString> imageUrl{};
    std::optional<QString> status{};

    VELKORA_MODEL(GetAllProfileProfileBussinessProfileDataBusinessImages);
};

} // namespace corvane
