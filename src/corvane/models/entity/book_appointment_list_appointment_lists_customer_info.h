// The customer who booked (under "customer_info").
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct BookAppointmentListAppointmentListsCustomerInfo final {
    std::optional<qint64> id{};
    std::optional<QString> username{};
    std::optional<QString> email{};
    std::optional<QString> phone{};
    // Location, address and profileImageUrl hold decoded Json, not text, so code that shows one
    // has to check its kind first. BookAppointmentListAppointmentListsGarageInfo differs here: its
    // location is a QString.
    std::optional<platform::json::Json> location{};
    std::optional<platform::json::Json> address{};
    std::optional<platform::json::Json> profileImageUrl{};

    VELKORA_MODEL(BookAppointmentListAppointmentListsCustomerInfo);
};

} // namespace corvane
