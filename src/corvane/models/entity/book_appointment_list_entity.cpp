#include "corvane/models/entity/book_appointment_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& BookAppointmentListAppointmentListsCustomerInfo::modelSpec()
{
    using M = BookAppointmentListAppointmentListsCustomerInfo;
    static const ModelSpec spec =
        ModelBuilder<M>("BookAppointmentListAppointmentListsCustomerInfo")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::username, "username", rules::anyAsText)
            .field(&M::email, "email", rules::anyAsText)
            .field(&M::phone, "phone", rules::anyAsText)
            .field(&M::location, "location", rules::rawValue)
            .field(&M::address, "address", rules::rawValue)
            .field(&M::profileImageUrl, "profile_image_url", rules::rawValue)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(BookAppointmentListAppointmentListsCustomerInfo)

const ModelSpec& BookAppointmentListAppointmentListsGarageInfoImages::modelSpec()
{
    using M = BookAppointmentListAppointmentListsGarageInfoImages;
    static const ModelSpec spec =
        ModelBuilder<M>("BookAppointmentListAppointmentListsGarageInfoImages")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::imageUrl, "image_url", rules::anyAsText)
            .field(&M::status, "status", rules::anyAsText)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(BookAppointmentListAppointmentListsGarageInfoImages)

const ModelSpec& BookAppointmentListAppointmentListsGarageInfo::modelSpec()
{
    using M = BookAppointmentListAppointmentListsGarageInfo;
    static const ModelSpec spec =
        ModelBuilder<M>("BookAppointmentListAppointmentListsGarageInfo")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::username, "username", rules::anyAsText)
            .field(&M::email, "email", rules::anyAsText)
            .field(&M::phone, "phone", rules::anyAsText)
            .field(&M::location, "location", rules::anyAsText)
            .field(&M::address, "address", rules::rawValue)
            .field(&M::businessName, "business_name", rules::anyAsText)
            .field(&M::city, "city", rules::anyAsText)
            .field(&M::state, "state", rules::anyAsText)
            .field(&M::country, "country", rules::anyAsText)
            .records(&M::images, "images", rules::recordListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(BookAppointmentListAppointmentListsGarageInfo)

const ModelSpec& BookAppointmentListAppointmentListsDraftJobSheet::modelSpec()
{
    using M = BookAppointmentListAppointmentListsDraftJobSheet;
    static const ModelSpec spec =
        ModelBuilder<M>("BookAppointmentListAppointmentListsDraftJobSheet")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::vehicleNumber, "vehicle_number", rules::anyAsText)
            .field(&M::vehicleName, "vehicle_name", rules::anyAsText)
            .field(&M::companyBrand, "company_brand", rules::anyAsText)
            .field(&M::vehicleVariant, "vehicle_variant", rules::anyAsText)
            .field(&M::vehicleType, "vehicle_type", rules::rawValue)
            .field(&M::vehicleCategory, "vehicle_category", rules::anyAsText)
            .field(&M::vehicleColor, "vehicle_color", rules::rawValue)
            .field(&M::numberPlateColor, "number_plate_color", rules::rawValue)
            .field(&M::fuelType, "fuel_type", rules::anyAsText)
            .field(&M::gearType, "gear_type", rules::anyAsText)
            .field(&M::modelYear, "model_year", rules::rawValue)
            .field(&M::chassisNo, "chassis_no", rules::rawValue)
            .field(&M::engineNo, "engine_no", rules::rawValue)
            .field(&M::reminderKmId, "reminder_km_id", rules::rawValue)
            .field(&M::reminderMonthId, "reminder_month_id", rules::rawValue)
            .field(&M::reminderKmName, "reminder_km_name", rules::rawValue)
            .field(&M::reminderMonthName, "reminder_month_name", rules::rawValue)
            .field(&M::draftJobsheetComplaint, "draft_jobsheet_complaint", rules::rawListOrNull)
            .field(&M::draftJobsheetServices, "draft_jobsheet_services", rules::rawListOrNull)
            .field(&M::draftJobsheetImage, "draft_jobsheet_image", rules::rawListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(BookAppointmentListAppointmentListsDraftJobSheet)

const ModelSpec& BookAppointmentListAppointmentLists::modelSpec()
{
    using M = BookAppointmentListAppointmentLists;
    static const ModelSpec spec =
        ModelBuilder<M>("BookAppointmentListAppointmentLists")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::customerId, "customer_id", rules::numberAsInteger)
            .field(&M::draftJobsheetId, "draft_jobsheet_id", rules::numberAsInteger)
            .field(&M::garageId, "garage_id", rules::numberAsInteger)
            .field(&M::status, "status", rules::anyAsText)
            .field(&M::timeAgo, "time_ago", rules::anyAsText)
            .record(&M::customerInfo, "customer_info", rules::recordOrNull)
            .record(&M::garageInfo, "garage_info", rules::recordOrNull)
            .record(&M::draftJobSheet, "draft_Job_Sheet", rules::recordOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(BookAppointmentListAppointmentLists)

const ModelSpec& BookAppointmentListEntity::modelSpec()
{
    using M = BookAppointmentListEntity;
    static const ModelSpec spec =
        ModelBuilder<M>("BookAppointmentListEntity")
            .field(&M::status, "status", rules::numberAsInteger)
            .field(&M::message, "message", rules::anyAsText)
            .records(&M::appointmentLists, "appointment_lists", rules::recordListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(BookAppointmentListEntity)

} // namespace corvane
