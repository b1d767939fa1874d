// One covered service of a sold AMC package with its usage, as "amc_subscription_list" sends it.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct AmcSubscriptionListServices final {
    std::optional<qint64> serviceId{};
    std::optional<QString> serviceName{};
    std::optional<qint64> totalQuantity{};
    std::optional<qint64> usedQuantity{};
    std::optional<qint64> remainingQuantity{};
    // The server's flag that the service can still be used.
    std::optional<bool> isAvailable{};

    VELKORA_MODEL(AmcSubscriptionListServices);
};

} // namespace corvane
