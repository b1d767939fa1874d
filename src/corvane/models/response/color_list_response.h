// The "color_list" answer: the garment colours of a laundry job sheet.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// One colour.
struct ColorListEntity final {
    std::optional<qint64> id;
    std::optional<QString> name;
    std::optional<QString> status;
    std::optional<QString> hexCode;
    std::optional<QString> sequence;

    VELKORA_MODEL(ColorListEntity);
};

// Root of the answer; the colour list is never null after a read.
struct ColorListResponse final {
    std::optional<qint64> status;
    std::optional<QList<ColorListEntity>> data;

    VELKORA_MODEL(ColorListResponse);
};

} // namespace corvane
