// One specification line of a service (elements of "service_specification").
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct ServiceSpecification final {
    std::optional<qint64> id{};
    std::optional<QString> key{};
    std::optional<QString> specifications{};

    VELKORA_MODEL(ServiceSpecification);
};

} // namespace corvane
