#include "corvane/models/entity/service_list_vehicle_service.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& ServiceListVehicleService::modelSpec() {
    using M = ServiceListVehicleService;
    static const ModelSpec spec =
        ModelBuilder<M>("ServiceListVehicleService")
            .field(&M::id, "id", rules::tolerantIntegerWithDecimalText)
            .field(&M::name, "name", rules::anyAsText)
            .field(&M::profileId, "profile_id", rules::tolerantIntegerWithDecimalText)
            .field(&M::categoryId, "category_id", rules::anyAsText)
            .field(&M::subCategoryId, "sub_category_id", rules::anyAsText)
            .field(&M::sequence, "sequence", rules::tolerantIntegerWithDecimalText)
            .field(&M::isFavourite, "is_favourite", rules::anyAsText)
            // A "price" that does not parse gives null: "selling_price" is only looked at
            // when "price" is absent or null.
            .field(&M::price, {"price", "selling_price"}, rules::parsedDecimal)
            .orDefaultIfMissing(0.0)
            .field(&M::hsnCode, "hsn_code", rules::anyAsText)
            .orDefault("")
            .field(&M::gstTax, "gst_tax", rules::anyAsText)
            .orDefault("")
            .field(&M::unitOfMeasure, "unit_of_measure", rules::anyAsText)
            .field(&M::mrp, "mrp", rules::anyAsText)
            .field(&M::description, "description", rules::anyAsText)
            .field(&M::status, "status", rules::anyAsText)
            .field(&M::ownerTag, "owner_tag", rules::anyAsText)
            .field(&M::sellingPrice, "selling_price", rules::anyAsText)
            .field(&M::sellingPriceGst, "selling_price_gst", rules::anyAsText)
            .field(&M::purchasePrice, "purchase_price", rules::anyAsText)
            .field(&M::purchasePriceGst, "purchase_price_gst", rules::anyAsText)
            .field(&M::quantity, "quantity", rules::anyAsText)
            .field(&M::reverseCharge, "reverse_charge", rules::anyAsText)
            .field(&M::timeAgo, "time_ago", rules::anyAsText)
            .field(&M::updateCheck, "update_check", rules::anyAsText)
            .field(&M::isGst, "is_gst", rules::tolerantIntegerWithDecimalText)
            .orDefault(1)
            .field(&M::isAmcService, "is_amc_service", rules::anyAsText)
            .field(&M::amcRemainingQuantity, "amc_remaining_quantity", rules::anyAsText)
            .field(&M::amcSubscriptionId, "amc_subscription_id", rules::anyAsText)
            .records(&M::serviceImage, "service_image", rules::recordListOrNull)
            .records(&M::serviceSpecification, "service_specification", rules::recordListOrNull)
            .records(&M::employeeCommission, "employee_commission", rules::recordListOrNull)
            .noToString()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(ServiceListVehicleService)

} // namespace corvane
