// One lead: the inquiry with its follow-up date and status, the customer's contact, address,
// business phones and vehicles. The business home rewrites `status` after a status change.
#pragma once

#include "corvane/models/entity/lead_vehicle.h"
#include "platform/json/model.h"

namespace corvane {

struct LeadListLeads final {
    std::optional<qint64> id{};
    std::optional<qint64> profileId{};
    std::optional<qint64> customerId{};
    std::optional<QString> inquiry{};
    std::optional<QString> followUp{};
    std::optional<QString> status{};
    std::optional<QString> remark{};
    std::optional<QString> name{};
    std::optional<QString> countryCode{};
    std::optional<QString> phoneno{};
    std::optional<QString> companyName{};
    std::optional<QString> address{};
    std::optional<QString> location{};
    std::optional<QString> city{};
    std::optional<QString> state{};
    std::optional<QString> country{};
    std::optional<QString> pinCode{};
    std::optional<QString> businessCountrycode{};
    std::optional<QString> businessPhoneno{};
    std::optional<QString> businessCountrycode2{};
    std::optional<QString> businessPhoneno2{};
    std::optional<QString> businessCountrycode3{};
    std::optional<QString> businessPhoneno3{};
    std::optional<QString> email{};
    std::optional<QString> timeAgo{};
    std::optional<QList<LeadVehicle>> vehicleList{};

    VELKORA_MODEL(LeadListLeads);
};

} // namespace corvane
