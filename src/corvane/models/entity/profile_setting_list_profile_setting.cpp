#include "corvane/models/entity/profile_setting_list_profile_setting.h"

#include "platform/json/model_builder.h"
#include "platform/json/text_forms.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

namespace {

// An import switch: true for true, and for any value whose trimmed, lower-cased text form is
// "1", "true", "yes" or "active"; false for everything else, null included.
std::optional<bool> importSwitch(const platform::json::Json& value) {
    if (value.is_null())
        return false;
    if (value.is_bool())
        return value.get_bool();
    const QString text = platform::json::anyAsText(value).trimmed().toLower();
    return text == QLatin1String("1") || text == QLatin1String("true") ||
           text == QLatin1String("yes") || text == QLatin1String("active");
}

} // namespace

const ModelSpec& ProfileSettingListProfileSetting::modelSpec() {
    using M = ProfileSettingListProfileSetting;
    static const ModelSpec spec =
        ModelBuilder<M>("ProfileSettingListProfileSetting")
            .field(&M::id, "id", rules::numberOrTextToInteger)
            .field(&M::profileId, "profile_id", rules::numberOrTextToInteger)
            .field(&M::reminderMonthId, "reminder_month_id", rules::numberOrTextToInteger)
            .field(&M::reminderKm, "reminder_km", rules::numberOrTextToInteger)
            .field(&M::isCustomerImport, "is_customer_import", importSwitch)
            .field(&M::isVehicleImport, "is_vehicle_import", importSwitch)
            .field(&M::isComplaintImport, "is_complaint_import", importSwitch)
            .field(&M::isServiceImport, "is_service_import", importSwitch)
            .field(&M::isProductImport, "is_product_import", importSwitch)
            .field(&M::customerImportOnAt, "customer_import_on_at", rules::anyAsText)
            .orDefault("")
            .field(&M::vehicleImportOnAt, "vehicle_import_on_at", rules::anyAsText)
            .orDefault("")
            .field(&M::complaintImportOnAt, "complaint_import_on_at", rules::anyAsText)
            .orDefault("")
            .field(&M::serviceImportOnAt, "service_import_on_at", rules::anyAsText)
            .orDefault("")
            .field(&M::productImportOnAt, "product_import_on_at", rules::anyAsText)
            .orDefault("")
            .field(&M::createdAt, "created_at", rules::anyAsText)
            .orDefault("")
            .field(&M::updatedAt, "updated_at", rules::anyAsText)
            .orDefault("")
            .field(&M::deletedAt, "deleted_at", rules::rawValue)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(ProfileSettingListProfileSetting)

} // namespace corvane
