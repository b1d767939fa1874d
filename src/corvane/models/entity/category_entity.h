// The answer of "categorylist" and "customer_grade_list": the business categories, or the customer
// grades, which have the same shape.
#pragma once

#include "corvane/models/entity/category_data.h"
#include "platform/json/model.h"

namespace corvane {

struct CategoryEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<QList<CategoryData>> data{};

    VELKORA_MODEL(CategoryEntity);
};

} // namespace corvane
