// The signed-in user's contact data that prefills the contact form.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct ContactUsListUser final {
    std::optional<QString> name{};
    std::optional<QString> countryCode{};
    std::optional<QString> phoneno{};
    std::optional<QString> email{};

    VELKORA_MODEL(ContactUsListUser);
};

} // namespace corvane
