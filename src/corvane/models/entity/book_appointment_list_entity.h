// The appointment list answers ("customer_garage_book_appointment_list" for the customer,
// "garage_shop_book_appointment_list" for the business): bookings made for draft job sheets.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// The customer who booked (under "customer_info").
struct BookAppointmentListAppointmentListsCustomerInfo final {
    std::optional<qint64> id;
    std::optional<QString> username;
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<platform::json::Json> location;
    std::optional<platform::json::Json> address;
    std::optional<platform::json::Json> profileImageUrl;

    VELKORA_MODEL(BookAppointmentListAppointmentListsCustomerInfo);
};

// A photo of the business (elements of "images").
struct BookAppointmentListAppointmentListsGarageInfoImages final {
    std::optional<qint64> id;
    std::optional<QString> imageUrl;
    std::optional<QString> status;

    VELKORA_MODEL(BookAppointmentListAppointmentListsGarageInfoImages);
};

// The business booked with (under "garage_info").
struct BookAppointmentListAppointmentListsGarageInfo final {
    std::optional<qint64> id;
    std::optional<QString> username;
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> location;
    std::optional<platform::json::Json> address;
    std::optional<QString> businessName;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> country;
    std::optional<QList<BookAppointmentListAppointmentListsGarageInfoImages>> images;

    VELKORA_MODEL(BookAppointmentListAppointmentListsGarageInfo);
};

// The draft's vehicle and items (under "draft_Job_Sheet"); its three lists keep their
// elements as decoded.
struct BookAppointmentListAppointmentListsDraftJobSheet final {
    std::optional<qint64> id;
    std::optional<QString> vehicleNumber;
    std::optional<QString> vehicleName;
    std::optional<QString> companyBrand;
    std::optional<QString> vehicleVariant;
    std::optional<platform::json::Json> vehicleType;
    std::optional<QString> vehicleCategory;
    std::optional<platform::json::Json> vehicleColor;
    std::optional<platform::json::Json> numberPlateColor;
    std::optional<QString> fuelType;
    std::optional<QString> gearType;
    std::optional<platform::json::Json> modelYear;
    std::optional<platform::json::Json> chassisNo;
    std::optional<platform::json::Json> engineNo;
    std::optional<platform::json::Json> reminderKmId;
    std::optional<platform::json::Json> reminderMonthId;
    std::optional<platform::json::Json> reminderKmName;
    std::optional<platform::json::Json> reminderMonthName;
    std::optional<QList<platform::json::Json>> draftJobsheetComplaint;
    std::optional<QList<platform::json::Json>> draftJobsheetServices;
    std::optional<QList<platform::json::Json>> draftJobsheetImage;

    VELKORA_MODEL(BookAppointmentListAppointmentListsDraftJobSheet);
};

// One appointment.
struct BookAppointmentListAppointmentLists final {
    std::optional<qint64> id;
    std::optional<qint64> customerId;
    std::optional<qint64> draftJobsheetId;
    std::optional<qint64> garageId;
    std::optional<QString> status;
    std::optional<QString> timeAgo;
    std::optional<BookAppointmentListAppointmentListsCustomerInfo> customerInfo;
    std::optional<BookAppointmentListAppointmentListsGarageInfo> garageInfo;
    std::optional<BookAppointmentListAppointmentListsDraftJobSheet> draftJobSheet;

    VELKORA_MODEL(BookAppointmentListAppointmentLists);
};

// Root of both answers. The page count is not part of the model: the business side reads it
// from the decoded answer.
struct BookAppointmentListEntity final {
    std::optional<qint64> status;
    std::optional<QString> message;
    std::optional<QList<BookAppointmentListAppointmentLists>> appointmentLists;

    VELKORA_MODEL(BookAppointmentListEntity);
};

} // namespace corvane
