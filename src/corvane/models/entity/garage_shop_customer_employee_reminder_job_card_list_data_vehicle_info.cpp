#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_vehicle_info.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;

const platform::json::ModelSpec&
GarageShopCustomerEmployeeReminderJobCardListDataVehicleInfo::modelSpec() {
    using M = GarageShopCustomerEmployeeReminderJobCardListDataVehicleInfo;
    static const platform::json::ModelSpec spec =
        platform::json::ModelBuilder<M>(
            "GarageShopCustomerEmployeeReminderJobCardListDataVehicleInfo")
            .field(&M::id, "id", rules::parsedInteger)
            .field(&M::vehicleNumber, "vehicle_number", rules::anyAsText)
            .field(&M::vehicleName, "vehicle_name", rules::anyAsText)
            .field(&M::companyBrand, "company_brand", rules::anyAsText)
            .field(&M::vehicleVariant, "vehicle_variant", rules::anyAsText)
            .field(&M::vehicleType, "vehicle_type", rules::parsedInteger)
            .field(&M::vehicleTypeName, "vehicle_type_name", rules::anyAsText)
            .field(&M::fuelType, "fuel_type", rules::parsedInteger)
            .field(&M::fuelTypeName, "fuel_type_name", rules::anyAsText)
            .field(&M::gearType, "gear_type", rules::parsedInteger)
            .field(&M::gearTypeName, "gear_type_name", rules::anyAsText)
            .field(&M::modelYear, "model_year", rules::anyAsText)
            .field(&M::vehicleColorName, "vehicle_color_name", rules::anyAsText)
            .field(&M::vehicleColor, "vehicle_color", rules::anyAsText)
            .field(&M::vehicleCategoryName, "vehicle_category_name", rules::anyAsText)
            .field(&M::vehicleCategory, "vehicle_category", rules::parsedInteger)
            .field(&M::policyNo, "policy_no", rules::rawValue)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopCustomerEmployeeReminderJobCardListDataVehicleInfo)

} // namespace corvane
