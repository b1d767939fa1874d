#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_jobsheet_images.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;

const platform::json::ModelSpec&
GarageShopCustomerEmployeeReminderJobCardListDataJobsheetImages::modelSpec() {
    using M = GarageShopCustomerEmployeeReminderJobCardListDataJobsheetImages;
    static const platform::json::ModelSpec spec =
        platform::json::ModelBuilder<M>(
            "GarageShopCustomerEmployeeReminderJobCardListDataJobsheetImages")
            .field(&M::id, "id", rules::parsedInteger)
            .field(&M::status, "status", rules::anyAsText)
            .field(&M::imageUrl, "image_url", rules::anyAsText)
            .field(&M::createdAt, "created_at", rules::anyAsText)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopCustomerEmployeeReminderJobCardListDataJobsheetImages)

} // namespace corvane
