// The answer of "user_registration_step": the user's registration step as text.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct StepCounterEntity final {
    std::optional<qint64> status{};
    std::optional<QString> registrationStep{};
    std::optional<QString> message{};

    VELKORA_MODEL(StepCounterEntity);
};

} // namespace corvane
