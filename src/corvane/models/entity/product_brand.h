// One suggested brand or manufacturer name. No text form.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct ProductBrand final {
    std::optional<QString> brandManufacturer{};

    VELKORA_MODEL(ProductBrand);
};

} // namespace corvane
