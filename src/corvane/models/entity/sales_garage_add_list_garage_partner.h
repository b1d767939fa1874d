// A partner (owner) of a business with contact data and identity documents.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct SalesGarageAddListGaragePartner final {
    std::optional<qint64> id{};
    std::optional<QString> username{};
    std::optional<QString> countryCode{};
    std::optional<QString> phoneno{};
    std::optional<QString> email{};
    std::optional<::platform::json::Json> address{};
    std::optional<::platform::json::Json> location{};
    std::optional<::platform::json::Json> city{};
    std::optional<::platform::json::Json> state{};
    std::optional<::platform::json::Json> country{};
    std::optional<::platform::json::Json> aadharNumber{};
    std::optional<::platform::json::Json> panNumber{};
    std::optional<::platform::json::Json> lightBillNumber{};
    std::optional<::platform::json::Json> drivingLicenceNumber{};
    // "yyyy-MM-dd" texts as the lead form sends them.
    std::optional<QString> birthdayDate{};
    std::optional<QString> anniversaryDate{};
    std::optional<QList<::platform::json::Json>> userImages{};

    VELKORA_MODEL(SalesGarageAddListGaragePartner);
};

} // namespace corvane
