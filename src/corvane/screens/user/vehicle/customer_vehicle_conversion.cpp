/*
 * Copies a customer vehicle record field by field into a new business record. Most fields are
 * assigned directly, while those the target keeps as JSON first pass through one of two small
 * wrappers. It holds no state and changes nothing in its source.
 */
#include "corvane/screens/user/vehicle/customer_vehicle_conversion.h"

#include "platform/json/text_forms.h"

namespace corvane {

namespace {

// A value the business record keeps as raw JSON: the text or number as it was read.
std::optional<platform::json::Json> asJson(const std::optional<QString>& text) {
    // A missing text stays missing and does not become a JSON null, so a reader can still tell
    // "not there" from a value.
    if (!text)
        return std::nullopt;
    return platform::json::Json(platform::json::toJsonString(*text));
}

// The field's declared type picks the overload, so the JSON kind follows the source: the number
// 2019 becomes a JSON number, the text "2019" a JSON string.
std::optional<platform::json::Json> asJson(const std::optional<qint64>& number) {
    if (!number)
        return std::nullopt;
    return platform::json::Json(*number);
}

} // namespace

GarageVehicleListData toGarageVehicle(const CustomerVehicleListVehicle& v) {
    GarageVehicleListData g;
    g.id = v.id;
    g.userId = v.userId;
    g.garageEmployeeId = v.garageEmployeeId;
    g.vehicleNumber = v.vehicleNumber;
    g.vehicleName = v.vehicleName;
    g.companyBrand = v.companyBrand;
    // The names differ here: the customer record's variant fills the business record's model.
    g.vehicleModel = v.vehicleVariant;
    g.vehicleType = v.vehicleType;
    g.fuelType = v.fuelType;
    g.gearType = v.gearType;
    g.modelYear = asJson(v.modelYear);
    g.vehicleColor = asJson(v.vehicleColor);
    g.vehicleCategory = v.vehicleCategory;
    g.chassisNo = v.chassisNo;
    g.engineNo = v.engineNo;
    g.numberPlateColorId = asJson(v.numberPlateColorId);
    g.insuranceExpiryDate = asJson(v.insuranceExpiryDate);
    g.pucExpiryDate = asJson(v.pucExpiryDate);
    g.reminderMonthId = v.reminderMonthId;
    g.reminderKm = v.reminderKm;
    g.appVersion = v.appVersion;
    g.device = v.device;
    g.deviceName = v.deviceName;
    g.androidVersion = v.androidVersion;
    g.createdBy = v.createdBy;
    g.updatedBy = v.updatedBy;
    g.garageVehicleAddCheck = v.garageVehicleAddCheck;
    g.countryCode = v.countryCode;
    g.phoneno = v.phoneno;
    g.email = v.email;
    g.username = v.username;
    g.timeAgo = v.timeAgo;
    g.vehicleTypeName = v.vehicleTypeName;
    g.fuelTypeName = v.fuelTypeName;
    g.gearTypeName = v.gearTypeName;
    g.vehicleColorName = v.vehicleColorName;
    g.vehicleCategoryName = v.vehicleCategoryName;
    g.numberPlateColorName = v.numberPlateColorName;
    g.reminderMonthName = v.reminderMonthName;
    g.reminderDate = v.reminderDate;
    return g;
}

} // namespace corvane
