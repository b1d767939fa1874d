// A service covered by an AMC plan, with its quantities (elements of "services").
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct VehicleAmcSubscriptionService final {
    std::optional<qint64> serviceId{};
    std::optional<QString> serviceName{};
    std::optional<qint64> totalQuantity{};
    std::optional<qint64> usedQuantity{};
    std::optional<qint64> remainingQuantity{};

    VELKORA_MODEL(VehicleAmcSubscriptionService);
};

} // namespace corvane
