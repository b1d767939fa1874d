// The answer of "privacy-policy".
#pragma once

#include "corvane/models/entity/privacy_policy_data.h"
#include "platform/json/model.h"

namespace corvane {

struct PrivacyPolicyEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<PrivacyPolicyData> data{};

    VELKORA_MODEL(PrivacyPolicyEntity);
};

} // namespace corvane
