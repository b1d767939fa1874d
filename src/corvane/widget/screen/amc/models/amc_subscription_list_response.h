// The "amc_subscription_list" answer: the business's sold AMC packages and their totals.
#pragma once

#include "corvane/widget/screen/amc/models/amc_subscription_list_packages.h"
#include "platform/json/model.h"

namespace corvane {

struct AmcSubscriptionListResponse final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<qint64> totalSubscriptions{};
    std::optional<qint64> activeSubscriptions{};
    std::optional<qint64> expiredSubscriptions{};
    std::optional<QString> totalRevenue{};
    // Null when the answer has no "amc_list".
    std::optional<QList<AmcSubscriptionListPackages>> amcList{};

    VELKORA_MODEL(AmcSubscriptionListResponse);
};

} // namespace corvane
