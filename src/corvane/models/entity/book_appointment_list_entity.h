// The appointment list answers ("customer_garage_book_appointment_list" for the customer,
// "garage_shop_book_appointment_list" for the business): bookings made for draft job sheets.
#pragma once

#include "corvane/models/entity/book_appointment_list_appointment_lists.h"
#include "platform/json/model.h"

namespace corvane {

// Root of both answers. The page count is not part of the model: the business side reads it
// from the decoded answer.
struct BookAppointmentListEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<QList<BookAppointmentListAppointmentLists>> appointmentLists{};

    VELKORA_MODEL(BookAppointmentListEntity);
};

} // namespace corvane
