// One complaint; also built in code for complaints added on the device and those of a loaded
// job sheet.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct ComplainListComplaints final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<qint64> sequence{};
    std::optional<QString> isFavourite{};

    VELKORA_MODEL(ComplainListComplaints);
};

} // namespace corvane
