#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_jobsheet_garment.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;

const platform::json::ModelSpec&
GarageShopCustomerEmployeeReminderJobCardListDataJobsheetGarment::modelSpec() {
    using M = GarageShopCustomerEmployeeReminderJobCardListDataJobsheetGarment;
    static const platform::json::ModelSpec spec =
        platform::json::ModelBuilder<M>(
            "GarageShopCustomerEmployeeReminderJobCardListDataJobsheetGarment")
            .field(&M::garmentId, "garment_id", rules::parsedInteger)
            .field(&M::name, {"garment_name", "name"}, rules::anyAsText)
            .writtenAs("name")
            .field(&M::serviceTypeId, "service_type_id", rules::parsedInteger)
            .field(&M::serviceTypeName, "service_type_name", rules::anyAsText)
            .field(&M::fabricTypeId, "fabric_type_id", rules::parsedInteger)
            .field(&M::fabricTypeName, "fabric_type_name", rules::anyAsText)
            .field(&M::colorId, "color_id", rules::parsedInteger)
            .field(&M::colorName, "color_name", rules::anyAsText)
            .field(&M::quantity, "quantity", rules::parsedInteger)
            .field(&M::price, "price", rules::parsedDecimal)
            .field(&M::totalAmount, "total_amount", rules::parsedDecimal)
            .field(&M::taxableAmount, "taxable_amount", rules::parsedDecimal)
            .field(&M::gstTax, "gst_tax", rules::parsedDecimal)
            .field(&M::sgstPercentage, "sgst_percentage", rules::parsedDecimal)
            .field(&M::cgstPercentage, "cgst_percentage", rules::parsedDecimal)
            .field(&M::igstPercentage, "igst_percentage", rules::parsedDecimal)
            .field(&M::cgstAmount, "cgst_amount", rules::parsedDecimal)
            .field(&M::sgstAmount, "sgst_amount", rules::parsedDecimal)
            .field(&M::igstAmount, "igst_amount", rules::parsedDecimal)
            .field(&M::isGst, "is_gst", rules::parsedInteger)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopCustomerEmployeeReminderJobCardListDataJobsheetGarment)

} // namespace corvane
