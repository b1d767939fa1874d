// A service offered for a sub-category; also built by other code from a product's service id and
// name.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct SubCategoryServiceListData final {
    std::optional<qint64> id{};
    std::optional<QString> name{};

    VELKORA_MODEL(SubCategoryServiceListData);
};

} // namespace corvane
