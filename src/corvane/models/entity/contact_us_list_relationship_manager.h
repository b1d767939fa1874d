// The user's relationship manager on the contact page.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct ContactUsListRelationshipManager final {
    std::optional<QString> name{};
    std::optional<QString> contactPhone{};

    VELKORA_MODEL(ContactUsListRelationshipManager);
};

} // namespace corvane
