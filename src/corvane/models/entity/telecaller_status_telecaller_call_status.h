// One call status; follow-ups store its `id`.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct TelecallerStatusTelecallerCallStatus final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<::platform::json::Json> position{};

    VELKORA_MODEL(TelecallerStatusTelecallerCallStatus);
};

} // namespace corvane
