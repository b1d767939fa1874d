#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_shopcustomer_user_images.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;

const platform::json::ModelSpec&
GarageShopCustomerEmployeeReminderJobCardListDataShopcustomerUserImages::modelSpec() {
    using M = GarageShopCustomerEmployeeReminderJobCardListDataShopcustomerUserImages;
    static const platform::json::ModelSpec spec =
        platform::json::ModelBuilder<M>(
            "GarageShopCustomerEmployeeReminderJobCardListDataShopcustomerUserImages")
            .field(&M::id, "id", rules::parsedInteger)
            .field(&M::imageUrl, "image_url", rules::anyAsText)
            .field(&M::status, "status", rules::anyAsText)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopCustomerEmployeeReminderJobCardListDataShopcustomerUserImages)

} // namespace corvane
