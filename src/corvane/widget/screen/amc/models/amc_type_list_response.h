// The "amc_type_list" answer: the AMC types the business can file its plans under. Older
// servers send the list as "amc_types", newer ones as "package_types"; both are read and both
// are written back.
#pragma once

#include "corvane/widget/screen/amc/models/amc_type_list_types.h"
#include "platform/json/model.h"

namespace corvane {

struct AmcTypeListResponse final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    // "package_types" when present and not null, else "amc_types"; null when neither is.
    std::optional<QList<AmcTypeListTypes>> types{};

    VELKORA_MODEL(AmcTypeListResponse);
};

} // namespace corvane
