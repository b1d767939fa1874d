// The answer of "gst_tax_list": the GST slabs. Strict; "data" is left out of the JSON form while
// null. No text form.
#pragma once

#include "corvane/models/entity/gst_tax_data.h"
#include "platform/json/model.h"

namespace corvane {

struct GstTaxEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<QList<GstTaxData>> data{};

    VELKORA_MODEL(GstTaxEntity);
};

} // namespace corvane
