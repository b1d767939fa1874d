// The make of a suggested vehicle name (under "v_company").
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct FetchVehicleNameVNameVCompany final {
    std::optional<qint64> id{};
    std::optional<QString> name{};

    VELKORA_MODEL(FetchVehicleNameVNameVCompany);
};

} // namespace corvane
