// A picture of the chosen product (elements of "product_image").
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct CustomerDraftJobCardListJobsheetListShopproductProductImage final {
    std::optional<qint64> id{};
    std::optional<QString> imageUrl{};

    VELKORA_MODEL(CustomerDraftJobCardListJobsheetListShopproductProductImage);
};

} // namespace corvane
