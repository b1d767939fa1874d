// A service a business offers; the service id is held as text.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct SalesGarageAddListGarageBusinessService final {
    std::optional<qint64> id{};
    std::optional<QString> serviceId{};
    std::optional<QString> serviceName{};

    VELKORA_MODEL(SalesGarageAddListGarageBusinessService);
};

} // namespace corvane
