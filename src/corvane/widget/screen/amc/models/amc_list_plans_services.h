// One service that an AMC plan covers (an element of a plan's "services").
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct AmcListPlansServices final {
    std::optional<qint64> serviceId{};
    std::optional<QString> serviceName{};
    // How many uses of the service the plan covers.
    std::optional<qint64> quantity{};
    // Any value the server sends, kept as its text.
    std::optional<QString> price{};

    VELKORA_MODEL(AmcListPlansServices);
};

} // namespace corvane
