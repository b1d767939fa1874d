#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_jobsheet_discount_payments.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;

const platform::json::ModelSpec&
GarageShopCustomerEmployeeReminderJobCardListDataJobsheetDiscountPayments::modelSpec() {
    using M = GarageShopCustomerEmployeeReminderJobCardListDataJobsheetDiscountPayments;
    static const platform::json::ModelSpec spec =
        platform::json::ModelBuilder<M>(
            "GarageShopCustomerEmployeeReminderJobCardListDataJobsheetDiscountPayments")
            .field(&M::id, "id", rules::parsedInteger)
            .field(&M::paymentType, "payment_type", rules::anyAsText)
            .field(&M::paymentBy, "payment_by", rules::anyAsText)
            .field(&M::paymentAmount, "payment_amount", rules::parsedDecimal)
            .field(&M::paymentNote, "payment_note", rules::rawValue)
            .field(&M::paymentDate, "payment_date", rules::anyAsText)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopCustomerEmployeeReminderJobCardListDataJobsheetDiscountPayments)

} // namespace corvane
