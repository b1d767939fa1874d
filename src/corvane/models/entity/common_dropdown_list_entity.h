// The answers of "fabric_type_list", "service_type_list" and "delivery_type_list": the fabric,
// service and delivery types of a laundry job sheet. Read only: no toJson.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// One fabric, service or delivery type. An "image" key must be a text or null, though it is
// not kept.
struct CommonDropdownEntity final {
    std::optional<qint64> id;
    std::optional<QString> name;
    std::optional<QString> status;
    std::optional<QString> imageUrl;

    VELKORA_MODEL_READ_ONLY(CommonDropdownEntity);
};

struct CommonDropdownListEntity final {
    std::optional<qint64> status;
    std::optional<QList<CommonDropdownEntity>> data;

    VELKORA_MODEL_READ_ONLY(CommonDropdownListEntity);
};

} // namespace corvane
