// One colour.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct ColorListEntity final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<QString> status{};
    std::optional<QString> hexCode{};
    std::optional<QString> sequence{};

    VELKORA_MODEL(ColorListEntity);
};

} // namespace corvane
