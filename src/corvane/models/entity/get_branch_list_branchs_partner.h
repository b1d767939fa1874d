// A partner of a branch.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct GetBranchListBranchsPartner final {
    std::optional<qint64> id{};
    std::optional<QString> username{};
    std::optional<QString> countryCode{};
    std::optional<QString> phoneno{};
    std::optional<QString> email{};
    // Both dates are plain text, so comparing them follows character order unless the text is
    // parsed first.
    std::optional<QString> anniversaryDate{};
    std::optional<QString> birthdayDate{};

    VELKORA_MODEL(GetBranchListBranchsPartner);
};

} // namespace corvane
