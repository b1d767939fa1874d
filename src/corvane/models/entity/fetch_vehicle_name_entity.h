// The "vehicle_name_suggestion" answer: vehicle names suggested while a name is typed, each
// with the master data that belongs to that vehicle.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct FetchVehicleNameVNameVCompany final {
    std::optional<qint64> id;
    std::optional<QString> name;

    VELKORA_MODEL(FetchVehicleNameVNameVCompany);
};

struct FetchVehicleNameVNameVVariant final {
    std::optional<qint64> id;
    std::optional<QString> name;

    VELKORA_MODEL(FetchVehicleNameVNameVVariant);
};

struct FetchVehicleNameVNameVCategory final {
    std::optional<qint64> id;
    std::optional<QString> name;

    VELKORA_MODEL(FetchVehicleNameVNameVCategory);
};

struct FetchVehicleNameVNameVType final {
    std::optional<qint64> id;
    std::optional<QString> name;

    VELKORA_MODEL(FetchVehicleNameVNameVType);
};

struct FetchVehicleNameVNameFuelType final {
    std::optional<qint64> id;
    std::optional<QString> name;

    VELKORA_MODEL(FetchVehicleNameVNameFuelType);
};

struct FetchVehicleNameVNameGearType final {
    std::optional<qint64> id;
    std::optional<QString> name;

    VELKORA_MODEL(FetchVehicleNameVNameGearType);
};

// One vehicle name suggestion.
struct FetchVehicleNameVName final {
    std::optional<qint64> id;
    std::optional<QString> vName;
    std::optional<FetchVehicleNameVNameVCompany> vCompany;
    std::optional<FetchVehicleNameVNameVVariant> vVariant;
    std::optional<FetchVehicleNameVNameVCategory> vCategory;
    std::optional<FetchVehicleNameVNameVType> vType;
    std::optional<FetchVehicleNameVNameFuelType> fuelType;
    std::optional<FetchVehicleNameVNameGearType> gearType;

    VELKORA_MODEL(FetchVehicleNameVName);
};

struct FetchVehicleNameEntity final {
    std::optional<qint64> status;
    std::optional<QList<FetchVehicleNameVName>> vName;

    VELKORA_MODEL(FetchVehicleNameEntity);
};

} // namespace corvane
