// The acting user (under "user_info").
#pragma once

#include "platform/json/model.h"

namespace corvane {

// The phone number and its country code are separate fields, and either can be missing without the
// other.
struct ActivityCardListDataActivitiesUserInfo final {
    std::optional<qint64> id{};
    std::optional<QString> username{};
    std::optional<QString> phoneno{};
    std::optional<QString> countryCode{};
    std::optional<QString> email{};

    VELKORA_MODEL(ActivityCardListDataActivitiesUserInfo);
};

} // namespace corvane
