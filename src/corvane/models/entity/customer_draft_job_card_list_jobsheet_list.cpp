/*
 * Maps one draft job sheet to its flat fields and its nested parts. Plain ids are read as integers
 * and descriptive values as text, while a few keys are kept as raw JSON. The chosen product, the
 * complaints and the photos are separate types with tables of their own, so a change to one of
 * their keys is made there and not here.
 */
#include "corvane/models/entity/customer_draft_job_card_list_jobsheet_list.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

// The rule of each key has to fit the type of its field in the header. "service_id" is raw because
// it may come as 12 or as "12": numberAsInteger refuses the text and would fail the draft, whereas
// rawValue keeps either form. The price is that the code using a raw field has to check the kind
// of the value first. "vehicle_id" and the other integer ids accept numbers only.
const ModelSpec& CustomerDraftJobCardListJobsheetList::modelSpec() {
    using M = CustomerDraftJobCardListJobsheetList;
    static const ModelSpec spec =
        ModelBuilder<M>("CustomerDraftJobCardListJobsheetList")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::customerId, "customer_id", rules::numberAsInteger)
            .field(&M::categoryId, "category_id", rules::numberAsInteger)
            .field(&M::subCategoryId, "sub_category_id", rules::numberAsInteger)
            .field(&M::serviceId, "service_id", rules::rawValue)
            .field(&M::vehicleId, "vehicle_id", rules::numberAsInteger)
            .field(&M::meterReading, "meter_reading", rules::anyAsText)
            .field(&M::insurance, "insurance", rules::rawValue)
            .field(&M::reminderMonthId, "reminder_month_id", rules::rawValue)
            .field(&M::productId, "product_id", rules::rawValue)
            .field(&M::garageShopId, "garage_shop_id", rules::numberAsInteger)
            .field(&M::garageShopName, "garage_shop_name", rules::anyAsText)
            .field(&M::categoryName, "category_name", rules::anyAsText)
            .field(&M::subCategoryName, "sub_category_name", rules::anyAsText)
            .field(&M::serviceName, "service_name", rules::anyAsText)
            .field(&M::vehicleNumber, "vehicle_number", rules::anyAsText)
            .field(&M::companyBrand, "company_brand", rules::anyAsText)
            .field(&M::vehicleName, "vehicle_name", rules::anyAsText)
            .field(&M::vehicleVariant, "vehicle_variant", rules::anyAsText)
            .field(&M::vehicleCategoryName, "vehicle_category_name", rules::anyAsText)
            .field(&M::chassisNo, "chassis_no", rules::anyAsText)
            .field(&M::engineNo, "engine_no", rules::anyAsText)
            .field(&M::vehicleTypeName, "vehicle_type_name", rules::anyAsText)
            .field(&M::fuelTypeName, "fuel_type_name", rules::anyAsText)
            .field(&M::gearTypeName, "gear_type_name", rules::anyAsText)
            .field(&M::modelYear, "model_year", rules::anyAsText)
            .field(&M::vehicleColorName, "vehicle_color_name", rules::anyAsText)
            .field(&M::reminderKmName, "reminder_km_name", rules::rawValue)
            .field(&M::reminderMonthName, "reminder_month_name", rules::rawValue)
            .field(&M::timeAgo, "time_ago", rules::anyAsText)
            .record(&M::shopproduct, "shopproduct", rules::recordOrNull)
            .records(&M::complaints, "complaints", rules::recordListOrNull)
            .records(&M::jobsheetDraftImage, "jobsheet_draft_image", rules::recordListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(CustomerDraftJobCardListJobsheetList)

} // namespace corvane
