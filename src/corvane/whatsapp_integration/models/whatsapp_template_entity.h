// The answer of a template create or update: "status" before "success" (the other order from
// the list answer), the message, and a "data" object that must be an object when present; it
// is read as the saved template's short record and then dropped.
#pragma once

#include "platform/json/model.h"

#include <QString>

#include <optional>

namespace corvane {

// The saved template as the create or update answer names it.
struct WhatsAppTemplateData final {
    std::optional<QString> id{};
    std::optional<QString> name{};
    std::optional<QString> status{};

    VELKORA_MODEL_READ_ONLY(WhatsAppTemplateData);
};

struct WhatsAppTemplateEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};

    VELKORA_MODEL_READ_ONLY(WhatsAppTemplateEntity);
};

} // namespace corvane
