// The "vehicle_company_suggestion" answer: vehicle makes suggested while a make is typed.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// One company suggestion; only its name is kept.
struct FetchVehicleCompanyCompany final {
    std::optional<QString> name;

    VELKORA_MODEL(FetchVehicleCompanyCompany);
};

struct FetchVehicleCompanyEntity final {
    std::optional<qint64> status;
    std::optional<QList<FetchVehicleCompanyCompany>> company;

    VELKORA_MODEL(FetchVehicleCompanyEntity);
};

} // namespace corvane
