// The answer of "terms-conditions".
#pragma once

#include "corvane/models/entity/terms_data.h"
#include "platform/json/model.h"

namespace corvane {

struct TermsEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<TermsData> data{};

    VELKORA_MODEL(TermsEntity);
};

} // namespace corvane
