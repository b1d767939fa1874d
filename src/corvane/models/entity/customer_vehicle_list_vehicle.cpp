#include "corvane/models/entity/customer_vehicle_list_vehicle.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& CustomerVehicleListVehicle::modelSpec() {
    using M = CustomerVehicleListVehicle;
    static const ModelSpec spec =
        ModelBuilder<M>("CustomerVehicleListVehicle")
            .field(&M::id, "id", rules::parsedInteger)
            .field(&M::userId, "user_id", rules::parsedInteger)
            .field(&M::customerId, "customer_id", rules::rawValue)
            .field(&M::garageEmployeeId, "garage_employee_id", rules::rawValue)
            .field(&M::vehicleNumber, "vehicle_number", rules::anyAsText)
            .field(&M::vehicleName, "vehicle_name", rules::anyAsText)
            .field(&M::companyBrand, "company_brand", rules::anyAsText)
            .field(&M::vehicleVariant, "vehicle_variant", rules::anyAsText)
            .field(&M::vehicleType, "vehicle_type", rules::parsedInteger)
            .field(&M::fuelType, "fuel_type", rules::parsedInteger)
            .field(&M::gearType, "gear_type", rules::parsedInteger)
            .field(&M::modelYear, "model_year", rules::anyAsText)
            .field(&M::vehicleColor, "vehicle_color", rules::parsedInteger)
            .field(&M::vehicleCategory, "vehicle_category", rules::parsedInteger)
            .field(&M::chassisNo, "chassis_no", rules::rawValue)
            .field(&M::engineNo, "engine_no", rules::rawValue)
            .field(&M::numberPlateColorId, "number_plate_color_id", rules::parsedInteger)
            .field(&M::insuranceExpiryDate, "insurance_expiry_date", rules::anyAsText)
            .field(&M::pucExpiryDate, "puc_expiry_date", rules::anyAsText)
            .field(&M::reminderMonthId, "reminder_month_id", rules::parsedInteger)
            .field(&M::reminderKm, "reminder_km", rules::parsedInteger)
            .field(&M::appVersion, "app_version", rules::anyAsText)
            .field(&M::device, "device", rules::anyAsText)
            .field(&M::deviceName, "device_name", rules::anyAsText)
            .field(&M::androidVersion, "android_version", rules::anyAsText)
            .field(&M::createdBy, "created_by", rules::rawValue)
            .field(&M::updatedBy, "updated_by", rules::rawValue)
            .field(&M::garageVehicleAddCheck, "garage_vehicle_add_check", rules::anyAsText)
            .field(&M::countryCode, "countryCode", rules::anyAsText)
            .field(&M::phoneno, "phoneno", rules::anyAsText)
            .field(&M::email, "email", rules::anyAsText)
            .field(&M::username, "username", rules::anyAsText)
            .field(&M::timeAgo, "time_ago", rules::anyAsText)
            .field(&M::vehicleTypeName, "vehicle_type_name", rules::anyAsText)
            .field(&M::fuelTypeName, "fuel_type_name", rules::anyAsText)
            .field(&M::gearTypeName, "gear_type_name", rules::anyAsText)
            .field(&M::vehicleColorName, "vehicle_color_name", rules::anyAsText)
            .field(&M::vehicleCategoryName, "vehicle_category_name", rules::anyAsText)
            .field(&M::numberPlateColorName, "number_plate_color_name", rules::anyAsText)
            .field(&M::reminderMonthName, "reminder_month_name", rules::anyAsText)
            .field(&M::reminderDate, "reminder_date", rules::anyAsText)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(CustomerVehicleListVehicle)

} // namespace corvane
