// The business booked with (under "garage_info").
#pragma once

#include "corvane/models/entity/book_appointment_list_appointment_lists_garage_info_images.h"
#include "platform/json/model.h"

namespace corvane {

struct BookAppointmentListAppointmentListsGarageInfo final {
    std::optional<qint64> id{};
    std::optional<QString> username{};
    std::optional<QString> email{};
    std::optional<QString> phone{};
    std::optional<QString> location{};
    // Unlike the text members around it, this one needs a look at its kind before it can be shown.
    std::optional<platform::json::Json> address{};
    std::optional<QString> businessName{};
    std::optional<QString> city{};
    std::optional<QString> state{};
    std::optional<QString> country{};
    // An unset list and a set but empty one are different states; code that takes the first photo
    // must rule out both.
    std::optional<QList<BookAppointmentListAppointmentListsGarageInfoImages>> images{};

    VELKORA_MODEL(BookAppointmentListAppointmentListsGarageInfo);
};

} // namespace corvane
