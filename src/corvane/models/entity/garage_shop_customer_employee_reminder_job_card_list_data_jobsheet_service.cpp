#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_jobsheet_service.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;

const platform::json::ModelSpec&
GarageShopCustomerEmployeeReminderJobCardListDataJobsheetService::modelSpec() {
    using M = GarageShopCustomerEmployeeReminderJobCardListDataJobsheetService;
    static const platform::json::ModelSpec spec =
        platform::json::ModelBuilder<M>(
            "GarageShopCustomerEmployeeReminderJobCardListDataJobsheetService")
            .field(&M::serviceId, "service_id", rules::parsedInteger)
            .field(&M::serviceName, "service_name", rules::anyAsText)
            .field(&M::price, "price", rules::parsedDecimal)
            .field(&M::taxableAmount, "taxable_amount", rules::parsedDecimal)
            .field(&M::gstTax, "gst_tax", rules::parsedDecimal)
            .field(&M::sgstPercentage, "sgst_percentage", rules::parsedDecimal)
            .field(&M::cgstPercentage, "cgst_percentage", rules::parsedDecimal)
            .field(&M::igstPercentage, "igst_percentage", rules::parsedDecimal)
            .field(&M::cgstAmount, "cgst_amount", rules::parsedDecimal)
            .field(&M::sgstAmount, "sgst_amount", rules::parsedDecimal)
            .field(&M::igstAmount, "igst_amount", rules::parsedDecimal)
            .field(&M::totalAmount, "total_amount", rules::parsedDecimal)
            .field(&M::isGst, "is_gst", rules::parsedInteger)
            .records(&M::employeeCommission, "employee_commission", rules::recordListIfList)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopCustomerEmployeeReminderJobCardListDataJobsheetService)

} // namespace corvane
