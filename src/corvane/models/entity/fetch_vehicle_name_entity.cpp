#include "corvane/models/entity/fetch_vehicle_name_entity.h"

#include "corvane/models/entity/vehicle_master_spec.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& FetchVehicleNameVNameVCompany::modelSpec()
{
    static const ModelSpec spec = idNameRowSpec<FetchVehicleNameVNameVCompany>("FetchVehicleNameVNameVCompany");
    return spec;
}
VELKORA_MODEL_DEFINE(FetchVehicleNameVNameVCompany)

const ModelSpec& FetchVehicleNameVNameVVariant::modelSpec()
{
    static const ModelSpec spec = idNameRowSpec<FetchVehicleNameVNameVVariant>("FetchVehicleNameVNameVVariant");
    return spec;
}
VELKORA_MODEL_DEFINE(FetchVehicleNameVNameVVariant)

const ModelSpec& FetchVehicleNameVNameVCategory::modelSpec()
{
    static const ModelSpec spec = idNameRowSpec<FetchVehicleNameVNameVCategory>("FetchVehicleNameVNameVCategory");
    return spec;
}
VELKORA_MODEL_DEFINE(FetchVehicleNameVNameVCategory)

const ModelSpec& FetchVehicleNameVNameVType::modelSpec()
{
    static const ModelSpec spec = idNameRowSpec<FetchVehicleNameVNameVType>("FetchVehicleNameVNameVType");
    return spec;
}
VELKORA_MODEL_DEFINE(FetchVehicleNameVNameVType)

const ModelSpec& FetchVehicleNameVNameFuelType::modelSpec()
{
    static const ModelSpec spec = idNameRowSpec<FetchVehicleNameVNameFuelType>("FetchVehicleNameVNameFuelType");
    return spec;
}
VELKORA_MODEL_DEFINE(FetchVehicleNameVNameFuelType)

const ModelSpec& FetchVehicleNameVNameGearType::modelSpec()
{
    static const ModelSpec spec = idNameRowSpec<FetchVehicleNameVNameGearType>("FetchVehicleNameVNameGearType");
    return spec;
}
VELKORA_MODEL_DEFINE(FetchVehicleNameVNameGearType)

const ModelSpec& FetchVehicleNameVName::modelSpec()
{
    using M = FetchVehicleNameVName;
    static const ModelSpec spec = ModelBuilder<M>("FetchVehicleNameVName")
                                      .field(&M::id, "id", rules::numberAsInteger)
                                      .field(&M::vName, "v_name", rules::anyAsText)
                                      .record(&M::vCompany, "v_company", rules::recordOrNull)
                                      .record(&M::vVariant, "v_variant", rules::recordOrNull)
                                      .record(&M::vCategory, "v_category", rules::recordOrNull)
                                      .record(&M::vType, "v_type", rules::recordOrNull)
                                      .record(&M::fuelType, "fuel_type", rules::recordOrNull)
                                      .record(&M::gearType, "gear_type", rules::recordOrNull)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(FetchVehicleNameVName)

const ModelSpec& FetchVehicleNameEntity::modelSpec()
{
    static const ModelSpec spec =
        masterRootSpec("FetchVehicleNameEntity", &FetchVehicleNameEntity::vName, "v_name");
    return spec;
}
VELKORA_MODEL_DEFINE(FetchVehicleNameEntity)

} // namespace corvane
