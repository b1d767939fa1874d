// One picture of a service (elements of "service_image").
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct ServiceImage final {
    std::optional<qint64> id{};
    std::optional<QString> imageUrl{};

    VELKORA_MODEL(ServiceImage);
};

} // namespace corvane
