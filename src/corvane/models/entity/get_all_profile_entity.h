// The answer of "getprofile": the signed-in user's profile with the user's personal data and
// business.
#pragma once

#include "corvane/models/entity/get_all_profile_profile.h"
#include "platform/json/model.h"

namespace corvane {

struct GetAllProfileEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<GetAllProfileProfile> profile{};

    VELKORA_MODEL(GetAllProfileEntity);
};

} // namespace corvane
