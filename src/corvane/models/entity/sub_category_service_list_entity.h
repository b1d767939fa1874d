// The answer of "register_servicelist": the services offered for a sub-category. Its numbers never
// fail: a value that is no whole number ("ok", 1.0) reads as null.
#pragma once

#include "corvane/models/entity/sub_category_service_list_data.h"
#include "platform/json/model.h"

namespace corvane {

struct SubCategoryServiceListEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<QList<SubCategoryServiceListData>> data{};

    VELKORA_MODEL(SubCategoryServiceListEntity);
};

} // namespace corvane
