// A shop product type.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct ShopProductTypeListProductType final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<QString> sequence{};
    std::optional<QString> status{};
    std::optional<qint64> subCategoryId{};

    VELKORA_MODEL(ShopProductTypeListProductType);
};

} // namespace corvane
