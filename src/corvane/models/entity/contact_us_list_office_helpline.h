// The office helpline of the contact page. The keys are the server's, capitals and blanks included;
// "Contact Phone" may hold several numbers separated by ", ".
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct ContactUsListOfficeHelpline final {
    std::optional<QString> contactPhone{};
    std::optional<QString> whatsappNo{};
    std::optional<QString> contactEmail{};
    std::optional<QString> address{};
    std::optional<QString> openingHours{};

    VELKORA_MODEL(ContactUsListOfficeHelpline);
};

} // namespace corvane
