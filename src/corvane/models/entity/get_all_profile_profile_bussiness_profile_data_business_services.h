// A service that the business offers; `serviceId` is the service's id in text form.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct GetAllProfileProfileBussinessProfileDataBusinessServices final {
    std::optional<qint64> id{};
    std::optional<QString> serviceId{};
    std::optional<QString> serviceName{};

    VELKORA_MODEL(GetAllProfileProfileBussinessProfileDataBusinessServices);
};

} // namespace corvane
