// One appointment.
#pragma once

#include "corvane/models/entity/book_appointment_list_appointment_lists_customer_info.h"
#include "corvane/models/entity/book_appointment_list_appointment_lists_draft_job_sheet.h"
#include "corvane/models/entity/book_appointment_list_appointment_lists_garage_info.h"
#include "platform/json/model.h"

namespace corvane {

// The ids and the nested records are separate fields, and nothing here ties them together: a
// customer id can be present while `customerInfo` is null, and the other way round.
struct BookAppointmentListAppointmentLists final {
    std::optional<qint64> id{};
    std::optional<qint64> customerId{};
    std::optional<qint64> draftJobsheetId{};
    std::optional<qint64> garageId{};
    // Text here, not the integer status that the answer roots carry.
    std::optional<QString> status{};
    std::optional<QString> timeAgo{};
    // When the booking was made ("yyyy-MM-dd HH:mm:ss") and the customer's remark with it.
    std::optional<QString> createdAt{};
    std::optional<QString> remark{};
    // This and the two records below are held by value, so copying an appointment copies them too.
    std::optional<BookAppointmentListAppointmentListsCustomerInfo> customerInfo{};
    std::optional<BookAppointmentListAppointmentListsGarageInfo> garageInfo{};
    std::optional<BookAppointmentListAppointmentListsDraftJobSheet> draftJobSheet{};

    VELKORA_MODEL(BookAppointmentListAppointmentLists);
};

} // namespace corvane
