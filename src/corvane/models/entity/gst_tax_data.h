// A GST slab; its rate in percent is held as text. No text form.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct GstTaxData final {
    std::optional<qint64> id{};
    std::optional<QString> gstPercentage{};

    VELKORA_MODEL(GstTaxData);
};

} // namespace corvane
