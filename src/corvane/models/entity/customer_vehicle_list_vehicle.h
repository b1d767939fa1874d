// One vehicle of the customer (elements of "vehicle").
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct CustomerVehicleListVehicle final {
    std::optional<qint64> id{};
    std::optional<qint64> userId{};
    std::optional<platform::json::Json> customerId{};
    std::optional<platform::json::Json> garageEmployeeId{};
    std::optional<QString> vehicleNumber{};
    std::optional<QString> vehicleName{};
    std::optional<QString> companyBrand{};
    std::optional<QString> vehicleVariant{};
    std::optional<qint64> vehicleType{};
    std::optional<qint64> fuelType{};
    std::optional<qint64> gearType{};
    std::optional<QString> modelYear{};
    std::optional<qint64> vehicleColor{};
    std::optional<qint64> vehicleCategory{};
    std::optional<platform::json::Json> chassisNo{};
    std::optional<platform::json::Json> engineNo{};
    std::optional<qint64> numberPlateColorId{};
    std::optional<QString> insuranceExpiryDate{};
    std::optional<QString> pucExpiryDate{};
    std::optional<qint64> reminderMonthId{};
    std::optional<qint64> reminderKm{}; // no default: stays null when absent or no integer
    std::optional<QString> appVersion{};
    std::optional<QString> device{};
    std::optional<QString> deviceName{};
    std::optional<QString> androidVersion{};
    std::optional<platform::json::Json> createdBy{};
    std::optional<platform::json::Json> updatedBy{};
    std::optional<QString> garageVehicleAddCheck{};
    std::optional<QString> countryCode{};
    std::optional<QString> phoneno{};
    std::optional<QString> email{};
    std::optional<QString> username{};
    std::optional<QString> timeAgo{};
    std::optional<QString> vehicleTypeName{};
    std::optional<QString> fuelTypeName{};
    std::optional<QString> gearTypeName{};
    std::optional<QString> vehicleColorName{};
    std::optional<QString> vehicleCategoryName{};
    std::optional<QString> numberPlateColorName{};
    std::optional<QString> reminderMonthName{};
    std::optional<QString> reminderDate{};

    VELKORA_MODEL(CustomerVehicleListVehicle);
};

} // namespace corvane
