/*
 * Maps the columns of a stored job sheet between JSON and the struct. It is a flat table without
 * nested records: the user id and the sheet's own id are integers, and the remaining columns are
 * text.
 */
#include "corvane/models/entity/add_job_sheet_garage_jobsheet.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& AddJobSheetGarageJobsheet::modelSpec() {
    using M = AddJobSheetGarageJobsheet;
    // Built once and shared by later calls. The vehicle id uses the text rule although it is an
    // id, so comparing it with an integer id needs a conversion. "countryCode" is the one key in
    // camel case; the others are lower case with underscores.
    static const ModelSpec spec =
        ModelBuilder<M>("AddJobSheetGarageJobsheet")
            .field(&M::userId, "user_id", rules::numberAsInteger)
            .field(&M::vehicleId, "vehicle_id", rules::anyAsText)
            .field(&M::countryCode, "countryCode", rules::anyAsText)
            .field(&M::ownerMobileNumber, "owner_mobile_number", rules::anyAsText)
            .field(&M::ownerName, "owner_name", rules::anyAsText)
            .field(&M::ownerEmail, "owner_email", rules::anyAsText)
            .field(&M::meterReading, "meter_reading", rules::anyAsText)
            .field(&M::serviceType, "service_type", rules::anyAsText)
            .field(&M::appVersion, "app_version", rules::anyAsText)
            .field(&M::device, "device", rules::anyAsText)
            .field(&M::deviceName, "device_name", rules::anyAsText)
            .field(&M::androidVersion, "android_version", rules::anyAsText)
            .field(&M::updatedAt, "updated_at", rules::anyAsText)
            .field(&M::createdAt, "created_at", rules::anyAsText)
            .field(&M::id, "id", rules::numberAsInteger)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(AddJobSheetGarageJobsheet)

} // namespace corvane
