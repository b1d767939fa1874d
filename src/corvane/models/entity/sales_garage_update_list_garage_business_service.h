// A service that the business offers; the service id is held as text.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct SalesGarageUpdateListGarageBusinessService final {
    std::optional<qint64> id{};
    std::optional<QString> serviceId{};
    std::optional<QString> serviceName{};

    VELKORA_MODEL(SalesGarageUpdateListGarageBusinessService);
};

} // namespace corvane
