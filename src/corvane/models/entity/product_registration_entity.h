// The answer of "product_create", "service_create", "product_update" and "service_update".
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct ProductRegistrationEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};

    VELKORA_MODEL(ProductRegistrationEntity);
};

} // namespace corvane
