// The "vehicle_company_suggestion" answer: vehicle makes suggested while a make is typed.
#pragma once

#include "corvane/models/entity/fetch_vehicle_company_company.h"
#include "platform/json/model.h"

namespace corvane {

struct FetchVehicleCompanyEntity final {
    std::optional<qint64> status{};
    std::optional<QList<FetchVehicleCompanyCompany>> company{};

    VELKORA_MODEL(FetchVehicleCompanyEntity);
};

} // namespace corvane
