// One product that a customer owns (elements of "product_list").
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct CustomerListDataProductList final {
    std::optional<qint64> productId{};
    std::optional<QString> name{};
    std::optional<QString> brandManufacturer{};
    std::optional<QString> skuItemCodeBarcode{};
    std::optional<QString> prodDes{};

    VELKORA_MODEL(CustomerListDataProductList);
};

} // namespace corvane
