// An AMC plan bought for the vehicle (elements of "amc_subscription").
#pragma once

#include "corvane/models/entity/vehicle_amc_subscription_service.h"
#include "platform/json/model.h"

namespace corvane {

struct VehicleAmcSubscription final {
    std::optional<qint64> id{};
    std::optional<QString> planName{};
    std::optional<QString> invoiceNumber{};
    std::optional<QString> amcType{};
    std::optional<qint64> durationMonths{};
    std::optional<double> paidAmount{}; // rupees with paise
    std::optional<QString> paymentStatus{};
    std::optional<QString> startDate{};
    std::optional<QString> endDate{};
    std::optional<QString> shopName{};
    std::optional<QList<VehicleAmcSubscriptionService>> services{};

    VELKORA_MODEL(VehicleAmcSubscription);
};

} // namespace corvane
