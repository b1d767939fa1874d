// The "color_list" answer: the garment colours of a laundry job sheet.
#pragma once

#include "corvane/models/response/color_list_entity.h"
#include "platform/json/model.h"

namespace corvane {

// Root of the answer; the colour list is never null after a read.
struct ColorListResponse final {
    std::optional<qint64> status{};
    std::optional<QList<ColorListEntity>> data{};

    VELKORA_MODEL(ColorListResponse);
};

} // namespace corvane
