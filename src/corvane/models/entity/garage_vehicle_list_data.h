// A registered vehicle with its owner's contact and address fields, master-data ids and their
// labels, documents, the next-service reminder, the owner's images and its AMC plans.
#pragma once

#include "corvane/models/entity/garage_vehicle_list_data_user_images.h"
#include "corvane/models/entity/vehicle_amc_subscription.h"
#include "platform/json/model.h"

namespace corvane {

struct GarageVehicleListData final {
    std::optional<qint64> id{};
    std::optional<qint64> userId{};
    std::optional<qint64> profileId{};
    std::optional<platform::json::Json> garageEmployeeId{};
    std::optional<QString> vehicleNumber{};
    std::optional<QString> vehicleName{};
    std::optional<QString> companyBrand{};
    std::optional<QString> vehicleModel{}; // "vehicle_variant"
    std::optional<qint64> vehicleType{};
    std::optional<qint64> fuelType{};
    std::optional<qint64> gearType{};
    std::optional<platform::json::Json> modelYear{};
    std::optional<platform::json::Json> vehicleColor{};
    std::optional<qint64> vehicleCategory{};
    std::optional<platform::json::Json> chassisNo{};
    std::optional<platform::json::Json> engineNo{};
    std::optional<platform::json::Json> purchaseDate{}; // falls back to "model_year"
    std::optional<platform::json::Json> numberPlateColorId{};
    std::optional<platform::json::Json> insuranceExpiryDate{};
    std::optional<platform::json::Json> pucExpiryDate{};
    std::optional<platform::json::Json> policyNo{};
    std::optional<qint64> reminderMonthId{};
    std::optional<qint64> reminderKm{}; // 0 after a read when absent or no integer
    std::optional<QString> appVersion{};
    std::optional<QString> device{};
    std::optional<QString> deviceName{};
    std::optional<QString> androidVersion{};
    std::optional<platform::json::Json> createdBy{};
    std::optional<platform::json::Json> updatedBy{};
    std::optional<QString> garageVehicleAddCheck{};
    std::optional<QString> countryCode{};
    std::optional<QString> phoneno{};
    std::optional<QString> businessCountrycode{};
    std::optional<QString> businessPhoneno{};
    std::optional<QString> businessCountrycode2{};
    std::optional<QString> businessPhoneno2{};
    std::optional<QString> businessCountrycode3{};
    std::optional<QString> businessPhoneno3{};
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
    std::optional<platform::json::Json> city{};
    std::optional<platform::json::Json> state{};
    std::optional<platform::json::Json> country{};
    std::optional<platform::json::Json> address{};
    std::optional<platform::json::Json> location{};
    std::optional<platform::json::Json> anniversaryDate{};
    std::optional<platform::json::Json> birthdayDate{};
    std::optional<QString> addBy{};
    std::optional<QString> companyName{};          // read, not written back
    std::optional<platform::json::Json> pinCode{}; // read, not written back
    std::optional<platform::json::Json> customerGradeId{};
    std::optional<QString> customerGradeName{};
    // The tax numbers must come as texts; they and the variant name are not written back.
    std::optional<QString> panNumber{};
    std::optional<QString> aadharNumber{};
    std::optional<QString> gstNumber{};
    std::optional<QString> variantName{};
    std::optional<QList<GarageVehicleListDataUserImages>> userImages{};
    std::optional<QList<VehicleAmcSubscription>> amcSubscription{};

    VELKORA_MODEL(GarageVehicleListData);
};

} // namespace corvane
