// The answer of "product_brand_suggestion": suggested brand or manufacturer names. Strict; "brand"
// is left out of the JSON form while null. No text form.
#pragma once

#include "corvane/models/entity/product_brand.h"
#include "platform/json/model.h"

namespace corvane {

struct ProductBrandSuggestionEntity final {
    std::optional<qint64> status{};
    std::optional<QList<ProductBrand>> brand{};

    VELKORA_MODEL(ProductBrandSuggestionEntity);
};

} // namespace corvane
