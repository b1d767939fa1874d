#include "corvane/models/entity/vehicle_registration_vehicle.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& VehicleRegistrationVehicle::modelSpec() {
    using M = VehicleRegistrationVehicle;
    static const ModelSpec spec =
        ModelBuilder<M>("VehicleRegistrationVehicle")
            .field(&M::userId, "user_id", rules::numberAsInteger)
            .field(&M::mobileNumber, "mobile_number", rules::anyAsText)
            .field(&M::email, "email", rules::anyAsText)
            .field(&M::ownerName, "owner_name", rules::anyAsText)
            .field(&M::vehicleNumber, "vehicle_number", rules::anyAsText)
            .field(&M::vehicleName, "vehicle_name", rules::anyAsText)
            .field(&M::companyBrand, "company_brand", rules::anyAsText)
            .field(&M::vehicleVariant, "vehicle_variant", rules::anyAsText)
            .field(&M::vehicleType, "vehicle_type", rules::anyAsText)
            .field(&M::fuelType, "fuel_type", rules::anyAsText)
            .field(&M::gearType, "gear_type", rules::anyAsText)
            .field(&M::modelYear, "model_year", rules::anyAsText)
            .field(&M::vehicleColor, "vehicle_color", rules::anyAsText)
            .field(&M::vehicleCategory, "vehicle_category", rules::anyAsText)
            .field(&M::countryCode, "countryCode", rules::anyAsText)
            .field(&M::appVersion, "app_version", rules::anyAsText)
            .field(&M::device, "device", rules::anyAsText)
            .field(&M::deviceName, "device_name", rules::anyAsText)
            .field(&M::androidVersion, "android_version", rules::anyAsText)
            .field(&M::updatedAt, "updated_at", rules::anyAsText)
            .field(&M::createdAt, "created_at", rules::anyAsText)
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::businessCountrycode, "business_countrycode", rules::rawValue)
            .field(&M::businessPhoneno, "business_phoneno", rules::rawValue)
            .field(&M::businessCountrycode2, "business_countrycode2", rules::rawValue)
            .field(&M::businessPhoneno2, "business_phoneno2", rules::rawValue)
            .field(&M::businessCountrycode3, "business_countrycode3", rules::rawValue)
            .field(&M::businessPhoneno3, "business_phoneno3", rules::rawValue)
            .field(&M::pinCode, "pin_code", rules::rawValue)
            .field(&M::customerGradeId, "customer_grade_id", rules::rawValue)
            .field(&M::customerGradeName, "customer_grade_name", rules::rawValue)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(VehicleRegistrationVehicle)

} // namespace corvane
