#include "corvane/models/entity/garage_vehicle_list_data.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& GarageVehicleListData::modelSpec() {
    using M = GarageVehicleListData;
    // Table order is the written order: the customer grade is written before "add_by", and
    // the fields marked notWritten are read only.
    static const ModelSpec spec =
        ModelBuilder<M>("GarageVehicleListData")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::userId, "user_id", rules::numberAsInteger)
            .field(&M::profileId, "profile_id", rules::numberAsInteger)
            .field(&M::garageEmployeeId, "garage_employee_id", rules::rawValue)
            .field(&M::vehicleNumber, "vehicle_number", rules::anyAsText)
            .field(&M::vehicleName, "vehicle_name", rules::anyAsText)
            .field(&M::companyBrand, "company_brand", rules::anyAsText)
            .field(&M::vehicleModel, "vehicle_variant", rules::anyAsText)
            .field(&M::vehicleType, "vehicle_type", rules::numberAsInteger)
            .field(&M::fuelType, "fuel_type", rules::numberAsInteger)
            .field(&M::gearType, "gear_type", rules::numberAsInteger)
            .field(&M::modelYear, "model_year", rules::rawValue)
            .field(&M::vehicleColor, "vehicle_color", rules::rawValue)
            .field(&M::vehicleCategory, "vehicle_category", rules::numberAsInteger)
            .field(&M::chassisNo, "chassis_no", rules::rawValue)
            .field(&M::engineNo, "engine_no", rules::rawValue)
            .field(&M::purchaseDate, {"purchase_date", "model_year"}, rules::rawValue)
            .field(&M::numberPlateColorId, "number_plate_color_id", rules::rawValue)
            .field(&M::insuranceExpiryDate, {"insurance_expiry_date", "insurance_expiry"},
                   rules::rawValue)
            .field(&M::pucExpiryDate, {"puc_expiry_date", "puc_expiry"}, rules::rawValue)
            .field(&M::policyNo, {"policy_no", "insurance_policy_no"}, rules::rawValue)
            .field(&M::reminderMonthId, "reminder_month_id", rules::numberAsInteger)
            .field(&M::reminderKm, "reminder_km", rules::parsedInteger)
            .orDefault(0)
            .field(&M::appVersion, "app_version", rules::anyAsText)
            .field(&M::device, "device", rules::anyAsText)
            .field(&M::deviceName, "device_name", rules::anyAsText)
            .field(&M::androidVersion, "android_version", rules::anyAsText)
            .field(&M::createdBy, "created_by", rules::rawValue)
            .field(&M::updatedBy, "updated_by", rules::rawValue)
            .field(&M::garageVehicleAddCheck, "garage_vehicle_add_check", rules::anyAsText)
            .field(&M::countryCode, "countryCode", rules::anyAsText)
            .field(&M::phoneno, {"phoneno", "mobile_number", "mobile"}, rules::anyAsText)
            .field(&M::businessCountrycode, "business_countrycode", rules::anyAsText)
            .field(&M::businessPhoneno, "business_phoneno", rules::anyAsText)
            .field(&M::businessCountrycode2, "business_countrycode2", rules::anyAsText)
            .field(&M::businessPhoneno2, "business_phoneno2", rules::anyAsText)
            .field(&M::businessCountrycode3, "business_countrycode3", rules::anyAsText)
            .field(&M::businessPhoneno3, "business_phoneno3", rules::anyAsText)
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
            .field(&M::city, "city", rules::rawValue)
            .field(&M::state, "state", rules::rawValue)
            .field(&M::country, "country", rules::rawValue)
            .field(&M::address, "address", rules::rawValue)
            .field(&M::location, "location", rules::rawValue)
            .field(&M::anniversaryDate, "anniversary_date", rules::rawValue)
            .field(&M::birthdayDate, "birthday_date", rules::rawValue)
            .field(&M::customerGradeId, "customer_grade_id", rules::rawValue)
            .field(&M::customerGradeName, "customer_grade_name", rules::anyAsText)
            .field(&M::addBy, "add_by", rules::anyAsText)
            .field(&M::companyName, "company_name", rules::anyAsText)
            .notWritten()
            .field(&M::pinCode, {"pin_code", "pincode"}, rules::rawValue)
            .notWritten()
            .field(&M::panNumber, "pan_number", rules::textOrNull)
            .notWritten()
            .field(&M::aadharNumber, "aadhar_number", rules::textOrNull)
            .notWritten()
            .field(&M::gstNumber, "gst_number", rules::textOrNull)
            .notWritten()
            .field(&M::variantName, {"variant_name", "vehicle_variant"}, rules::anyAsText)
            .notWritten()
            .records(&M::userImages, "user_images", rules::recordListOrNull)
            .records(&M::amcSubscription, "amc_subscription", rules::recordListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GarageVehicleListData)

} // namespace corvane
