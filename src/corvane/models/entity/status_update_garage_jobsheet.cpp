#include "corvane/models/entity/status_update_garage_jobsheet.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& StatusUpdateGarageJobsheet::modelSpec() {
    using M = StatusUpdateGarageJobsheet;
    static const ModelSpec spec =
        ModelBuilder<M>("StatusUpdateGarageJobsheet")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::userId, "user_id", rules::numberAsInteger)
            .field(&M::vehicleId, "vehicle_id", rules::numberAsInteger)
            .field(&M::countryCode, "countryCode", rules::rawValue)
            .field(&M::ownerMobileNumber, "owner_mobile_number", rules::rawValue)
            .field(&M::ownerName, "owner_name", rules::rawValue)
            .field(&M::ownerEmail, "owner_email", rules::rawValue)
            .field(&M::meterReading, "meter_reading", rules::anyAsText)
            .field(&M::serviceType, "service_type", rules::rawValue)
            .field(&M::appVersion, "app_version", rules::anyAsText)
            .field(&M::device, "device", rules::anyAsText)
            .field(&M::deviceName, "device_name", rules::anyAsText)
            .field(&M::androidVersion, "android_version", rules::anyAsText)
            .field(&M::createdBy, "created_by", rules::rawValue)
            .field(&M::updatedBy, "updated_by", rules::rawValue)
            .field(&M::status, "status", rules::anyAsText)
            .field(&M::createdAt, "created_at", rules::anyAsText)
            .field(&M::updatedAt, "updated_at", rules::anyAsText)
            .field(&M::deletedAt, "deleted_at", rules::rawValue)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(StatusUpdateGarageJobsheet)

} // namespace corvane
