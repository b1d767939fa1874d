#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_shopproduct_product_image.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;

const platform::json::ModelSpec&
GarageShopCustomerEmployeeReminderJobCardListDataShopproductProductImage::modelSpec() {
    using M = GarageShopCustomerEmployeeReminderJobCardListDataShopproductProductImage;
    static const platform::json::ModelSpec spec =
        platform::json::ModelBuilder<M>(
            "GarageShopCustomerEmployeeReminderJobCardListDataShopproductProductImage")
            .field(&M::id, "id", rules::parsedInteger)
            .field(&M::imageUrl, "image_url", rules::anyAsText)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopCustomerEmployeeReminderJobCardListDataShopproductProductImage)

} // namespace corvane
