// One vehicle name suggestion.
#pragma once

#include "corvane/models/entity/fetch_vehicle_name_v_name_fuel_type.h"
#include "corvane/models/entity/fetch_vehicle_name_v_name_gear_type.h"
#include "corvane/models/entity/fetch_vehicle_name_v_name_v_category.h"
#include "corvane/models/entity/fetch_vehicle_name_v_name_v_company.h"
#include "corvane/models/entity/fetch_vehicle_name_v_name_v_type.h"
#include "corvane/models/entity/fetch_vehicle_name_v_name_v_variant.h"
#include "platform/json/model.h"

namespace corvane {

struct FetchVehicleNameVName final {
    std::optional<qint64> id{};
    std::optional<QString> vName{};
    std::optional<FetchVehicleNameVNameVCompany> vCompany{};
    std::optional<FetchVehicleNameVNameVVariant> vVariant{};
    std::optional<FetchVehicleNameVNameVCategory> vCategory{};
    std::optional<FetchVehicleNameVNameVType> vType{};
    std::optional<FetchVehicleNameVNameFuelType> fuelType{};
    std::optional<FetchVehicleNameVNameGearType> gearType{};

    VELKORA_MODEL(FetchVehicleNameVName);
};

} // namespace corvane
