// The answers of "fabric_type_list", "service_type_list" and "delivery_type_list": the fabric,
// service and delivery types of a laundry job sheet. Read only: no toJson.
#pragma once

#include "corvane/models/entity/common_dropdown_entity.h"
#include "platform/json/model.h"

namespace corvane {

struct CommonDropdownListEntity final {
    std::optional<qint64> status{};
    std::optional<QList<CommonDropdownEntity>> data{};

    VELKORA_MODEL_READ_ONLY(CommonDropdownListEntity);
};

} // namespace corvane
