// The answer of "sub_categorylist": the sub-categories of one business category.
#pragma once

#include "corvane/models/entity/sub_category_data.h"
#include "platform/json/model.h"

namespace corvane {

struct SubCategoryEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<QList<SubCategoryData>> data{};

    VELKORA_MODEL(SubCategoryEntity);
};

} // namespace corvane
