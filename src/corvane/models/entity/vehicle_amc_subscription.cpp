#include "corvane/models/entity/vehicle_amc_subscription.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& VehicleAmcSubscription::modelSpec() {
    using M = VehicleAmcSubscription;
    static const ModelSpec spec =
        ModelBuilder<M>("VehicleAmcSubscription")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::planName, "plan_name", rules::anyAsText)
            .field(&M::invoiceNumber, "invoice_number", rules::anyAsText)
            .field(&M::amcType, "amc_type", rules::anyAsText)
            .field(&M::durationMonths, "duration_months", rules::numberAsInteger)
            // An amount: kept with its paise (a number is required, as for the integer read).
            .field(&M::paidAmount, "paid_amount", rules::numberAsDecimal)
            .field(&M::paymentStatus, "payment_status", rules::anyAsText)
            .field(&M::startDate, "start_date", rules::anyAsText)
            .field(&M::endDate, "end_date", rules::anyAsText)
            .field(&M::shopName, "shop_name", rules::anyAsText)
            .records(&M::services, "services", rules::recordListOrNull)
            .noToString()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(VehicleAmcSubscription)

} // namespace corvane
