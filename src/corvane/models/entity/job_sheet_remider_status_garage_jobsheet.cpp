/*
 * Ties the job sheet row returned by a reminder status change to its JSON keys. Three kinds of
 * rule share the work: ids become whole numbers, descriptive values become text, and the remaining
 * ones keep the JSON kind they came in.
 */
#include "corvane/models/entity/job_sheet_remider_status_garage_jobsheet.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& JobSheetRemiderStatusGarageJobsheet::modelSpec() {
    using M = JobSheetRemiderStatusGarageJobsheet;
    // rawValue converts nothing, so an owner's number sent as 98 and one sent as "98" stay
    // different values, whereas a meter reading sent either way ends as "98". Each rule has to fit
    // the type of its member: raw keys need a Json member, text keys a QString and ids a qint64,
    // so change both together. The ids take any number and drop the fraction, 12.9 giving 12.
    static const ModelSpec spec =
        ModelBuilder<M>("JobSheetRemiderStatusGarageJobsheet")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::userId, "user_id", rules::numberAsInteger)
            .field(&M::vehicleId, "vehicle_id", rules::numberAsInteger)
            .field(&M::countryCode, "countryCode", rules::rawValue)
            .field(&M::ownerMobileNumber, "owner_mobile_number", rules::rawValue)
            .field(&M::ownerName, "owner_name", rules::rawValue)
            .field(&M::ownerEmail, "owner_email", rules::rawValue)
            .field(&M::meterReading, "meter_reading", rules::anyAsText)
            .field(&M::serviceType, "service_type", rules::rawValue)
            .field(&M::reminderMonthId, "reminder_month_id", rules::numberAsInteger)
            .field(&M::reminderKmId, "reminder_km_id", rules::numberAsInteger)
            .field(&M::status, "status", rules::anyAsText)
            .field(&M::reminderStatus, "reminder_status", rules::anyAsText)
            .field(&M::appVersion, "app_version", rules::anyAsText)
            .field(&M::device, "device", rules::anyAsText)
            .field(&M::deviceName, "device_name", rules::anyAsText)
            .field(&M::androidVersion, "android_version", rules::anyAsText)
            .field(&M::createdBy, "created_by", rules::rawValue)
            .field(&M::updatedBy, "updated_by", rules::rawValue)
            .field(&M::createdAt, "created_at", rules::anyAsText)
            .field(&M::updatedAt, "updated_at", rules::anyAsText)
            .field(&M::deletedAt, "deleted_at", rules::rawValue)
            .build();
    return spec;
}
// The static table must not be changed after it is built, since all reads and writes of this type
// share it.
VELKORA_MODEL_DEFINE(JobSheetRemiderStatusGarageJobsheet)

} // namespace corvane
