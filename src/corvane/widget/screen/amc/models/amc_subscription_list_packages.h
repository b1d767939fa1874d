// One AMC package sold to a customer, an element of the "amc_subscription_list" answer.
#pragma once

#include "corvane/models/entity/vehicle_amc_subscription.h"
#include "corvane/widget/screen/amc/models/amc_subscription_list_services.h"
#include "platform/json/model.h"

namespace corvane {

struct AmcSubscriptionListPackages final {
    std::optional<qint64> id{};
    std::optional<QString> amcTypes{};
    std::optional<QString> planName{};
    // The subscription's price and what was paid, in whole rupees.
    std::optional<qint64> amount{};
    std::optional<qint64> paidAmount{};
    std::optional<QString> paymentStatus{};
    std::optional<QString> startDate{};
    std::optional<QString> endDate{};
    std::optional<QString> status{};
    // Days of validity left: 0 is the last day, below 0 expired.
    std::optional<qint64> daysRemaining{};
    std::optional<QString> shopName{};
    std::optional<QString> customerName{};
    std::optional<QString> invoiceNumber{};
    std::optional<QString> invoiceUrl{};
    std::optional<QList<AmcSubscriptionListServices>> services{};
    // Kept exactly as received and written back unchanged.
    std::optional<QList<platform::json::Json>> usageHistory{};

    // The subscription a job sheet uses: id, plan name, invoice number, dates, shop name and
    // the services with their quantities; nothing else is carried over.
    [[nodiscard]] VehicleAmcSubscription toSubscription() const;

    VELKORA_MODEL(AmcSubscriptionListPackages);
};

} // namespace corvane
