// The registered vehicle with its owner's contact fields (under "vehicle"); master-data ids
// are texts here.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct VehicleRegistrationVehicle final {
    std::optional<qint64> userId{};
    std::optional<QString> mobileNumber{};
    std::optional<QString> email{};
    std::optional<QString> ownerName{};
    std::optional<QString> vehicleNumber{};
    std::optional<QString> vehicleName{};
    std::optional<QString> companyBrand{};
    std::optional<QString> vehicleVariant{};
    std::optional<QString> vehicleType{};
    std::optional<QString> fuelType{};
    std::optional<QString> gearType{};
    std::optional<QString> modelYear{};
    std::optional<QString> vehicleColor{};
    std::optional<QString> vehicleCategory{};
    std::optional<QString> countryCode{};
    std::optional<QString> appVersion{};
    std::optional<QString> device{};
    std::optional<QString> deviceName{};
    std::optional<QString> androidVersion{};
    std::optional<QString> updatedAt{};
    std::optional<QString> createdAt{};
    std::optional<qint64> id{};
    std::optional<platform::json::Json> businessCountrycode{};
    std::optional<platform::json::Json> businessPhoneno{};
    std::optional<platform::json::Json> businessCountrycode2{};
    std::optional<platform::json::Json> businessPhoneno2{};
    std::optional<platform::json::Json> businessCountrycode3{};
    std::optional<platform::json::Json> businessPhoneno3{};
    std::optional<platform::json::Json> pinCode{};
    std::optional<platform::json::Json> customerGradeId{};
    std::optional<platform::json::Json> customerGradeName{};

    VELKORA_MODEL(VehicleRegistrationVehicle);
};

} // namespace corvane
