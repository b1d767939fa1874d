// A sample WhatsApp message template with its placeholders' sample values. Keys are matched with
// their blanks removed. Read only: it has no JSON form.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct SampleTemplate final {
    std::optional<qint64> id{};
    std::optional<QString> templateName{};
    std::optional<QString> templateBody{};
    std::optional<QString> templateFooter{};
    std::optional<QString> headerParameter{};
    std::optional<QList<QString>> bodySamples{};

    VELKORA_MODEL_READ_ONLY(SampleTemplate);
};

} // namespace corvane
