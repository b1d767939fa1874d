/*
 * Binds one sold AMC package to its JSON keys and turns such a package into the subscription type
 * used by job sheets. The spec handles reading and writing JSON, while toSubscription() copies a
 * chosen part of the members into VehicleAmcSubscription and leaves this object unchanged.
 */
#include "corvane/widget/screen/amc/models/amc_subscription_list_packages.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& AmcSubscriptionListPackages::modelSpec() {
    using M = AmcSubscriptionListPackages;
    static const ModelSpec spec =
        ModelBuilder<M>("AmcSubscriptionListPackages")
            .field(&M::id, "id", rules::integerOrNull)
            .field(&M::amcTypes, "amc_types", rules::textOrNull)
            .field(&M::planName, "plan_name", rules::textOrNull)
            .field(&M::amount, "amount", rules::integerOrNull)
            .field(&M::paidAmount, "paid_amount", rules::integerOrNull)
            .field(&M::paymentStatus, "payment_status", rules::textOrNull)
            .field(&M::startDate, "start_date", rules::textOrNull)
            .field(&M::endDate, "end_date", rules::textOrNull)
            .field(&M::status, "status", rules::textOrNull)
            .field(&M::daysRemaining, "days_remaining", rules::integerOrNull)
            .field(&M::shopName, "shop_name", rules::textOrNull)
            .field(&M::customerName, "customer_name", rules::textOrNull)
            .field(&M::invoiceNumber, "invoice_number", rules::textOrNull)
            .field(&M::invoiceUrl, "invoice_url", rules::textOrNull)
            .records(&M::services, "services", rules::recordListOrNull)
            .field(&M::usageHistory, "usage_history", rules::rawListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(AmcSubscriptionListPackages)

VehicleAmcSubscription AmcSubscriptionListPackages::toSubscription() const {
    // Members are copied one by one, so a new member of the package reaches the subscription only
    // when a line is added here. Optionals are copied as they are: a missing value stays missing.
    VehicleAmcSubscription subscription;
    subscription.id = id;
    subscription.planName = planName;
    subscription.invoiceNumber = invoiceNumber;
    subscription.startDate = startDate;
    subscription.endDate = endDate;
    subscription.shopName = shopName;
    // Keeps null and empty apart: without services the subscription's list is not set, while an
    // empty list is passed on as an empty list.
    if (services) {
        QList<VehicleAmcSubscriptionService> covered;
        covered.reserve(services->size());
        // Rebuilds each service in the subscription's own type. The three quantities are copied,
        // not recomputed, and isAvailable is not carried over.
        for (const AmcSubscriptionListServices& service : *services)
            covered.append({.serviceId = service.serviceId,
                            .serviceName = service.serviceName,
                            .totalQuantity = service.totalQuantity,
                            .usedQuantity = service.usedQuantity,
                            .remainingQuantity = service.remainingQuantity});
        subscription.services = std::move(covered);
    }
    return subscription;
}

} // namespace corvane
