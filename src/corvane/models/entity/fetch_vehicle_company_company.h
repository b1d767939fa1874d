// One company suggestion; only its name is kept.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct FetchVehicleCompanyCompany final {
    std::optional<QString> name{};

    VELKORA_MODEL(FetchVehicleCompanyCompany);
};

} // namespace corvane
