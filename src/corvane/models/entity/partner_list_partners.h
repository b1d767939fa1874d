// A partner of the business with contact data, verification flags and images as sent.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct PartnerListPartners final {
    std::optional<qint64> id{};
    std::optional<qint64> bussinessProfileId{};
    std::optional<QString> username{};
    std::optional<QString> countryCode{};
    std::optional<QString> phoneno{};
    std::optional<qint64> verifySms{};
    std::optional<qint64> verifyEmail{};
    std::optional<QString> email{};
    std::optional<qint64> registerStatus{};
    std::optional<QList<::platform::json::Json>> userImages{};

    VELKORA_MODEL(PartnerListPartners);
};

} // namespace corvane
