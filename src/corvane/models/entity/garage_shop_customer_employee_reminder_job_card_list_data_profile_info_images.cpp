#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_profile_info_images.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;

const platform::json::ModelSpec&
GarageShopCustomerEmployeeReminderJobCardListDataProfileInfoImages::modelSpec() {
    using M = GarageShopCustomerEmployeeReminderJobCardListDataProfileInfoImages;
    static const platform::json::ModelSpec spec =
        platform::json::ModelBuilder<M>(
            "GarageShopCustomerEmployeeReminderJobCardListDataProfileInfoImages")
            .field(&M::id, "id", rules::parsedInteger)
            .field(&M::imageUrl, "image_url", rules::anyAsText)
            .field(&M::status, "status", rules::anyAsText)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopCustomerEmployeeReminderJobCardListDataProfileInfoImages)

} // namespace corvane
