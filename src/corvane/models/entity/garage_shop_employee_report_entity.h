// The delivery and work report of employees ("garage_shop_employee_delivery_report") and the
// customer's delivered orders ("customer_garage_delivery_report"): one page of job sheet rows
// with the report's totals. The rows read nested records leniently (a value that is no object
// gives null) and hold 0 for a missing kilometre field or line price. Every money amount of a
// row (line prices, payments, commissions, bill and row totals) and the report's totals keep
// their paise, so the rows add up to the totals.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// An image of the business.
struct GarageShopEmployeeReportDataProfileInfoImages final {
    std::optional<qint64> id{};
    std::optional<QString> imageUrl{};
    std::optional<QString> status{};

    VELKORA_MODEL(GarageShopEmployeeReportDataProfileInfoImages);
};

// A partner of the business.
struct GarageShopEmployeeReportDataProfileInfoPartners final {
    std::optional<qint64> id{};
    std::optional<QString> username{};
    std::optional<QString> countryCode{};
    std::optional<QString> phoneno{};
    std::optional<QString> email{};

    VELKORA_MODEL(GarageShopEmployeeReportDataProfileInfoPartners);
};

// The business that made the job sheet.
struct GarageShopEmployeeReportDataProfileInfo final {
    std::optional<qint64> id{};
    std::optional<QString> businessName{};
    std::optional<QString> businessCountrycode{};
    std::optional<platform::json::Json> businessPhoneno{};
    std::optional<QString> businessCountrycode2{};
    std::optional<platform::json::Json> businessPhoneno2{};
    std::optional<QString> businessCountrycode3{};
    std::optional<platform::json::Json> businessPhoneno3{};
    std::optional<platform::json::Json> businessEmail{};
    std::optional<QString> location{};
    std::optional<platform::json::Json> address{};
    std::optional<QString> city{};
    std::optional<QString> state{};
    std::optional<QString> country{};
    std::optional<qint64> categoryId{};
    std::optional<QString> categoryName{};
    std::optional<QList<GarageShopEmployeeReportDataProfileInfoImages>> images{};
    std::optional<QList<GarageShopEmployeeReportDataProfileInfoPartners>> partners{};

    VELKORA_MODEL(GarageShopEmployeeReportDataProfileInfo);
};

// The vehicle of a garage job sheet.
struct GarageShopEmployeeReportDataVehicleInfo final {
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

    VELKORA_MODEL(GarageShopEmployeeReportDataVehicleInfo);
};

// The customer.
struct GarageShopEmployeeReportDataShopcustomer final {
    std::optional<QString> username{};
    std::optional<QString> countryCode{};
    std::optional<QString> phoneno{};
    std::optional<QString> email{};

    VELKORA_MODEL(GarageShopEmployeeReportDataShopcustomer);
};

// An image of the shop product.
struct GarageShopEmployeeReportDataShopproductProductImage final {
    std::optional<qint64> id{};
    std::optional<QString> imageUrl{};

    VELKORA_MODEL(GarageShopEmployeeReportDataShopproductProductImage);
};

// One specification of the shop product.
struct GarageShopEmployeeReportDataShopproductProductSpecification final {
    std::optional<qint64> id{};
    std::optional<QString> key{};
    std::optional<QString> specifications{};

    VELKORA_MODEL(GarageShopEmployeeReportDataShopproductProductSpecification);
};

// The product a product business's job sheet is about; prices are texts as sent.
struct GarageShopEmployeeReportDataShopproduct final {
    std::optional<QString> vehicleName{};
    std::optional<QString> brandName{};
    std::optional<QString> modelName{};
    std::optional<qint64> categoryId{};
    std::optional<qint64> typeId{};
    std::optional<qint64> fuelTypeId{};
    std::optional<qint64> gearTypeId{};
    std::optional<QString> name{};
    std::optional<QString> skuItemCodeBarcode{};
    std::optional<QString> brandManufacturer{};
    std::optional<QString> warranty{};
    std::optional<QString> description{};
    std::optional<QString> mrp{};
    std::optional<QString> sellingPrice{};
    std::optional<QString> stockQuantity{};
    std::optional<QString> unitOfMeasure{};
    std::optional<qint64> status{};
    std::optional<QString> categoryName{};
    std::optional<QString> typeName{};
    std::optional<QString> fuelTypeName{};
    std::optional<QString> gearTypeName{};
    std::optional<QList<GarageShopEmployeeReportDataShopproductProductImage>> productImage{};
    std::optional<QList<GarageShopEmployeeReportDataShopproductProductSpecification>>
        productSpecification{};

    VELKORA_MODEL(GarageShopEmployeeReportDataShopproduct);
};

// An employee assigned to the job sheet with the commission and bill amount (with paise).
struct GarageShopEmployeeReportDataAssigneemployee final {
    std::optional<qint64> employeeId{};
    std::optional<QString> employeeName{};
    std::optional<double> commission{};
    std::optional<double> billAmount{};

    VELKORA_MODEL(GarageShopEmployeeReportDataAssigneemployee);
};

// One employee's commission on a service line (with paise).
struct GarageShopEmployeeReportDataJobsheetServiceEmployeeCommission final {
    std::optional<qint64> employeeId{};
    std::optional<QString> employeeName{};
    std::optional<qint64> serviceId{};
    std::optional<double> commission{};
    std::optional<qint64> isCheck{};
    std::optional<bool> isCheckDisabled{};

    VELKORA_MODEL(GarageShopEmployeeReportDataJobsheetServiceEmployeeCommission);
};

// A service line; its price keeps its paise.
struct GarageShopEmployeeReportDataJobsheetService final {
    std::optional<qint64> serviceId{};
    std::optional<QString> serviceName{};
    std::optional<double> price = 0.0;
    std::optional<QList<GarageShopEmployeeReportDataJobsheetServiceEmployeeCommission>>
        employeeCommission{};

    VELKORA_MODEL(GarageShopEmployeeReportDataJobsheetService);
};

// One employee's commission on a product line (with paise).
struct GarageShopEmployeeReportDataJobsheetProductEmployeeCommission final {
    std::optional<qint64> employeeId{};
    std::optional<QString> employeeName{};
    std::optional<qint64> productId{};
    std::optional<double> commission{};
    std::optional<qint64> isCheck{};
    std::optional<bool> isCheckDisabled{};

    VELKORA_MODEL(GarageShopEmployeeReportDataJobsheetProductEmployeeCommission);
};

// A product line; its price keeps its paise, the quantity is kept as sent.
struct GarageShopEmployeeReportDataJobsheetProduct final {
    std::optional<qint64> productId{};
    std::optional<QString> name{};
    std::optional<double> price = 0.0;
    std::optional<platform::json::Json> quantity{};
    std::optional<QList<GarageShopEmployeeReportDataJobsheetProductEmployeeCommission>>
        employeeCommission{};

    VELKORA_MODEL(GarageShopEmployeeReportDataJobsheetProduct);
};

// A complaint noted on the job sheet.
struct GarageShopEmployeeReportDataJobsheetComplaints final {
    std::optional<qint64> id{};
    std::optional<qint64> complaintId{};
    std::optional<QString> complaintName{};
    std::optional<bool> isDisabled{};
    std::optional<qint64> isCheck{};

    VELKORA_MODEL(GarageShopEmployeeReportDataJobsheetComplaints);
};

// A photo of the job sheet.
struct GarageShopEmployeeReportDataJobsheetImages final {
    std::optional<qint64> id{};
    std::optional<QString> status{};
    std::optional<QString> imageUrl{};
    std::optional<QString> createdAt{};

    VELKORA_MODEL(GarageShopEmployeeReportDataJobsheetImages);
};

// An advance payment; the amount keeps its paise.
struct GarageShopEmployeeReportDataJobsheetAdvancePayments final {
    std::optional<qint64> id{};
    std::optional<QString> paymentType{};
    std::optional<QString> paymentBy{};
    std::optional<double> paymentAmount{};
    std::optional<platform::json::Json> paymentNote{};
    std::optional<QString> paymentDate{};

    VELKORA_MODEL(GarageShopEmployeeReportDataJobsheetAdvancePayments);
};

// A received payment; the amount keeps its paise.
struct GarageShopEmployeeReportDataJobsheetReceivedPayments final {
    std::optional<qint64> id{};
    std::optional<QString> paymentType{};
    std::optional<QString> paymentBy{};
    std::optional<double> paymentAmount{};
    std::optional<platform::json::Json> paymentNote{};
    std::optional<QString> paymentDate{};

    VELKORA_MODEL(GarageShopEmployeeReportDataJobsheetReceivedPayments);
};

// A discount given as a payment; the amount keeps its paise.
struct GarageShopEmployeeReportDataJobsheetDiscountPayments final {
    std::optional<qint64> id{};
    std::optional<QString> paymentType{};
    std::optional<QString> paymentBy{};
    std::optional<double> paymentAmount{};
    std::optional<platform::json::Json> paymentNote{};
    std::optional<QString> paymentDate{};

    VELKORA_MODEL(GarageShopEmployeeReportDataJobsheetDiscountPayments);
};

// One job sheet row of the report.
struct GarageShopEmployeeReportData final {
    std::optional<qint64> id{};
    std::optional<qint64> profileId{};
    std::optional<platform::json::Json> serviceId{};
    std::optional<platform::json::Json> productId{};
    std::optional<qint64> customerId{};
    std::optional<platform::json::Json> garageEmployeeId{};
    std::optional<QString> invoiceNumber{};
    std::optional<QString> estimateNumber{};
    std::optional<QString> jobCardNumber{};
    std::optional<QString> status{};
    std::optional<QString> deliveryDate{};
    std::optional<QString> createdAt{};
    std::optional<qint64> reminderMonthId{};
    std::optional<QString> reminderStatus{};
    std::optional<qint64> vehicleId{};
    std::optional<QString> meterReading{};
    std::optional<qint64> fuelLevel{};
    std::optional<qint64> fuelKm = 0;
    std::optional<QString> fuelLevelCheck{};
    std::optional<QString> fuelKmCheck{};
    std::optional<qint64> reminderKm = 0;
    std::optional<platform::json::Json> insurance{};
    std::optional<QString> userStatus{};
    std::optional<GarageShopEmployeeReportDataProfileInfo> profileInfo{};
    std::optional<GarageShopEmployeeReportDataVehicleInfo> vehicleInfo{};
    std::optional<platform::json::Json> serviceName{};
    std::optional<QList<GarageShopEmployeeReportDataAssigneemployee>> assigneemployee{};
    std::optional<GarageShopEmployeeReportDataShopcustomer> shopcustomer{};
    std::optional<GarageShopEmployeeReportDataShopproduct> shopproduct{};
    std::optional<QString> timeAgo{};
    std::optional<QString> createdDate{};
    std::optional<qint64> nextReminderKm = 0;
    std::optional<QString> reminderMonth{};
    std::optional<QString> nextReminderDate{};
    std::optional<QString> daysUntilReminder{};
    std::optional<QList<GarageShopEmployeeReportDataJobsheetService>> jobsheetService{};
    std::optional<QList<GarageShopEmployeeReportDataJobsheetProduct>> jobsheetProduct{};
    std::optional<QList<GarageShopEmployeeReportDataJobsheetComplaints>> jobsheetComplaint{};
    std::optional<QList<GarageShopEmployeeReportDataJobsheetImages>> jobsheetImage{};
    std::optional<QList<GarageShopEmployeeReportDataJobsheetAdvancePayments>>
        jobsheetAdvancePayments{};
    std::optional<QList<GarageShopEmployeeReportDataJobsheetReceivedPayments>>
        jobsheetReceivedPayments{};
    std::optional<QList<GarageShopEmployeeReportDataJobsheetDiscountPayments>>
        jobsheetDiscountPayments{};
    std::optional<QString> invoiceUrl{};
    std::optional<QString> invoiceDownloadUrl{};
    std::optional<QString> jobsheetPrintUrl{};
    std::optional<QString> jobsheetPrintDownloadUrl{};
    std::optional<double> totalAmount{};
    std::optional<double> totalDiscount{};
    std::optional<double> billAmount{};
    std::optional<double> advanceAmount{};
    std::optional<double> totalPaid{};
    std::optional<double> dueAmount{};
    std::optional<double> serviceCommission{};
    std::optional<double> productCommission{};
    std::optional<double> totalCommission{};
    std::optional<QString> latestPaymentType{};
    std::optional<QString> paymentDate{};
    std::optional<QString> paymentDueDays{};
    std::optional<QString> qrUrl{};

    VELKORA_MODEL(GarageShopEmployeeReportData);
};

struct GarageShopEmployeeReportEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<qint64> totalPage{};
    std::optional<double> totalEarning{};
    std::optional<double> dueAmount{};
    std::optional<qint64> totalDeleverCount{};
    std::optional<double> totalCommission{};
    std::optional<double> totalServiceCommission{};
    std::optional<double> totalProductCommission{};
    std::optional<QList<GarageShopEmployeeReportData>> data{};

    VELKORA_MODEL(GarageShopEmployeeReportEntity);
};

} // namespace corvane
