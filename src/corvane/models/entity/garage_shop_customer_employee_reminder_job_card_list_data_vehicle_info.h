// The vehicle of a garage job card ("vehicle_info").
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct GarageShopCustomerEmployeeReminderJobCardListDataVehicleInfo final {
    std::optional<qint64> id{};
    std::optional<QString> vehicleNumber{};
    std::optional<QString> vehicleName{};
    std::optional<QString> companyBrand{};
    std::optional<QString> vehicleVariant{};
    std::optional<qint64> vehicleType{};
    std::optional<QString> vehicleTypeName{};
    std::optional<qint64> fuelType{};
    std::optional<QString> fuelTypeName{};
    std::optional<qint64> gearType{};
    std::optional<QString> gearTypeName{};
    std::optional<QString> modelYear{};
    std::optional<QString> vehicleColorName{};
    std::optional<QString> vehicleColor{};
    std::optional<QString> vehicleCategoryName{};
    std::optional<qint64> vehicleCategory{};
    std::optional<platform::json::Json> policyNo{};

    VELKORA_MODEL(GarageShopCustomerEmployeeReminderJobCardListDataVehicleInfo);
};

} // namespace corvane
