// The customer's user account under "customer".
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct CustomerAddCustomer final {
    // Read from "user_id", a different key from the "id" that fills the last field; the two must
    // not be swapped.
    std::optional<qint64> userId{};
    std::optional<QString> countryCode{};
    std::optional<QString> mobileNumber{};
    std::optional<QString> email{};
    std::optional<QString> name{};
    std::optional<QString> appVersion{};
    std::optional<QString> device{};
    std::optional<QString> deviceName{};
    std::optional<QString> androidVersion{};
    // Both times are kept as the text that was sent, with no parsing into a date.
    std::optional<QString> updatedAt{};
    std::optional<QString> createdAt{};
    std::optional<qint64> id{};

    VELKORA_MODEL(CustomerAddCustomer);
};

} // namespace corvane
