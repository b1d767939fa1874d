// A customer tag of the business.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct TagData final {
    std::optional<qint64> id{};
    std::optional<QString> name{};

    VELKORA_MODEL(TagData);
};

} // namespace corvane
