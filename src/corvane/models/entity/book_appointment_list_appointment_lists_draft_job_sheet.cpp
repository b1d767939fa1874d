/*
 * Ties the members of the draft job sheet to their JSON keys in one shared table. The first call
 * of modelSpec() builds the table and later calls hand out the same object. The macro at the end
 * completes what VELKORA_MODEL declares in the struct.
 */
#include "corvane/models/entity/book_appointment_list_appointment_lists_draft_job_sheet.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& BookAppointmentListAppointmentListsDraftJobSheet::modelSpec() {
    using M = BookAppointmentListAppointmentListsDraftJobSheet;
    // Each rule has to produce the type of its member: numberAsInteger fills a qint64, anyAsText a
    // QString, rawValue a Json and rawListOrNull a QList of Json. Changing a member's type in the
    // struct therefore means changing its rule here. Keys are plain strings that the compiler
    // can't check, so a misspelt one still builds.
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
    // The reference outlives the call because spec is static; with an ordinary local it would
    // dangle.
    return spec;
}
VELKORA_MODEL_DEFINE(BookAppointmentListAppointmentListsDraftJobSheet)

} // namespace corvane
