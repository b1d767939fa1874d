// The answer of "hsn_code_search": matching HSN and SAC codes. Strict: a value of another kind
// fails the read; "data" is left out of the JSON form while null. No text form.
#pragma once

#include "corvane/models/entity/hsn_code_data.h"
#include "platform/json/model.h"

namespace corvane {

struct HsnCodeEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<QList<HsnCodeData>> data{};
    std::optional<qint64> totalPages{};

    VELKORA_MODEL(HsnCodeEntity);
};

} // namespace corvane
