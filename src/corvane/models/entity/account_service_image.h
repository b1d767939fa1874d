// One picture of a service or product.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct AccountServiceImage final {
    std::optional<qint64> id{};
    std::optional<QString> imageUrl{};

    VELKORA_MODEL(AccountServiceImage);
};

} // namespace corvane
