// The vehicle list answers of the business apps ("garage_shop_vehicle_list" and, for other
// logins, "customer_vehicle_list") and the vehicle record `GarageVehicleListData` that job
// sheet forms, vehicle forms and vehicle pickers work with.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// An image of the vehicle's owner (elements of "user_images").
struct GarageVehicleListDataUserImages final {
    std::optional<qint64> id;
    std::optional<QString> imageUrl;
    std::optional<QString> status;

    VELKORA_MODEL(GarageVehicleListDataUserImages);
};

// A service covered by an AMC plan, with its quantities (elements of "services").
struct VehicleAmcSubscriptionService final {
    std::optional<qint64> serviceId;
    std::optional<QString> serviceName;
    std::optional<qint64> totalQuantity;
    std::optional<qint64> usedQuantity;
    std::optional<qint64> remainingQuantity;

    VELKORA_MODEL(VehicleAmcSubscriptionService);
};

// An AMC plan bought for the vehicle (elements of "amc_subscription").
struct VehicleAmcSubscription final {
    std::optional<qint64> id;
    std::optional<QString> planName;
    std::optional<QString> invoiceNumber;
    std::optional<QString> amcType;
    std::optional<qint64> durationMonths;
    std::optional<double> paidAmount; // rupees with paise
    std::optional<QString> paymentStatus;
    std::optional<QString> startDate;
    std::optional<QString> endDate;
    std::optional<QString> shopName;
    std::optional<QList<VehicleAmcSubscriptionService>> services;

    VELKORA_MODEL(VehicleAmcSubscription);
};

// A registered vehicle with its owner's contact and address fields, master-data ids and their
// labels, documents, the next-service reminder, the owner's images and its AMC plans.
struct GarageVehicleListData final {
    std::optional<qint64> id;
    std::optional<qint64> userId;
    std::optional<qint64> profileId;
    std::optional<platform::json::Json> garageEmployeeId;
    std::optional<QString> vehicleNumber;
    std::optional<QString> vehicleName;
    std::optional<QString> companyBrand;
    std::optional<QString> vehicleModel; // "vehicle_variant"
    std::optional<qint64> vehicleType;
    std::optional<qint64> fuelType;
    std::optional<qint64> gearType;
    std::optional<platform::json::Json> modelYear;
    std::optional<platform::json::Json> vehicleColor;
    std::optional<qint64> vehicleCategory;
    std::optional<platform::json::Json> chassisNo;
    std::optional<platform::json::Json> engineNo;
    std::optional<platform::json::Json> purchaseDate; // falls back to "model_year"
    std::optional<platform::json::Json> numberPlateColorId;
    std::optional<platform::json::Json> insuranceExpiryDate;
    std::optional<platform::json::Json> pucExpiryDate;
    std::optional<platform::json::Json> policyNo;
    std::optional<qint64> reminderMonthId;
    std::optional<qint64> reminderKm; // 0 after a read when absent or no integer
    std::optional<QString> appVersion;
    std::optional<QString> device;
    std::optional<QString> deviceName;
    std::optional<QString> androidVersion;
    std::optional<platform::json::Json> createdBy;
    std::optional<platform::json::Json> updatedBy;
    std::optional<QString> garageVehicleAddCheck;
    std::optional<QString> countryCode;
    std::optional<QString> phoneno;
    std::optional<QString> businessCountrycode;
    std::optional<QString> businessPhoneno;
    std::optional<QString> businessCountrycode2;
    std::optional<QString> businessPhoneno2;
    std::optional<QString> businessCountrycode3;
    std::optional<QString> businessPhoneno3;
    std::optional<QString> email;
    std::optional<QString> username;
    std::optional<QString> timeAgo;
    std::optional<QString> vehicleTypeName;
    std::optional<QString> fuelTypeName;
    std::optional<QString> gearTypeName;
    std::optional<QString> vehicleColorName;
    std::optional<QString> vehicleCategoryName;
    std::optional<QString> numberPlateColorName;
    std::optional<QString> reminderMonthName;
    std::optional<QString> reminderDate;
    std::optional<platform::json::Json> city;
    std::optional<platform::json::Json> state;
    std::optional<platform::json::Json> country;
    std::optional<platform::json::Json> address;
    std::optional<platform::json::Json> location;
    std::optional<platform::json::Json> anniversaryDate;
    std::optional<platform::json::Json> birthdayDate;
    std::optional<QString> addBy;
    std::optional<QString> companyName;          // read, not written back
    std::optional<platform::json::Json> pinCode; // read, not written back
    std::optional<platform::json::Json> customerGradeId;
    std::optional<QString> customerGradeName;
    // The tax numbers must come as texts; they and the variant name are not written back.
    std::optional<QString> panNumber;
    std::optional<QString> aadharNumber;
    std::optional<QString> gstNumber;
    std::optional<QString> variantName;
    std::optional<QList<GarageVehicleListDataUserImages>> userImages;
    std::optional<QList<VehicleAmcSubscription>> amcSubscription;

    VELKORA_MODEL(GarageVehicleListData);
};

// Root of the vehicle list answers; the rows stand under "data".
struct GarageVehicleListEntity final {
    std::optional<qint64> status;
    std::optional<QString> message;
    std::optional<QList<GarageVehicleListData>> data;
    std::optional<qint64> totalPage;

    VELKORA_MODEL(GarageVehicleListEntity);
};

} // namespace corvane
