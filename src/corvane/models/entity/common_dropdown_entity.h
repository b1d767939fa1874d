// One fabric, service or delivery type. An "image" key must be a text or null, though it is
// not kept.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct CommonDropdownEntity final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<QString> status{};
    std::optional<QString> imageUrl{};

    VELKORA_MODEL_READ_ONLY(CommonDropdownEntity);
};

} // namespace corvane
