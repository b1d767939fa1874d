// The commission report ("garage_shop_employee_commission_report"): one page of job sheet rows
// with the commission each employee earns on them, the period's totals and one summary per
// employee. The rows read nested records strictly (a value that is neither null nor an object
// fails the read) and keep null for a missing kilometre field or line price. Every money amount
// of a row (line prices, payments, commissions, bill and row totals) and the report's totals
// keep their paise, so the rows add up to the totals.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// An image of the business.
struct GarageShopEmployeeCommissionReportDataProfileInfoImages final {
    std::optional<qint64> id{};
    std::optional<QString> imageUrl{};
    std::optional<QString> status{};

    VELKORA_MODEL(GarageShopEmployeeCommissionReportDataProfileInfoImages);
};

// A partner of the business.
struct GarageShopEmployeeCommissionReportDataProfileInfoPartners final {
    std::optional<qint64> id{};
    std::optional<QString> username{};
    std::optional<QString> countryCode{};
    std::optional<QString> phoneno{};
    std::optional<QString> email{};

    VELKORA_MODEL(GarageShopEmployeeCommissionReportDataProfileInfoPartners);
};

// The business that made the job sheet.
struct GarageShopEmployeeCommissionReportDataProfileInfo final {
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
    std::optional<QList<GarageShopEmployeeCommissionReportDataProfileInfoImages>> images{};
    std::optional<QList<GarageShopEmployeeCommissionReportDataProfileInfoPartners>> partners{};

    VELKORA_MODEL(GarageShopEmployeeCommissionReportDataProfileInfo);
};

// The vehicle of a garage job sheet.
struct GarageShopEmployeeCommissionReportDataVehicleInfo final {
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

    VELKORA_MODEL(GarageShopEmployeeCommissionReportDataVehicleInfo);
};

// The customer.
struct GarageShopEmployeeCommissionReportDataShopcustomer final {
    std::optional<QString> username{};
    std::optional<QString> countryCode{};
    std::optional<QString> phoneno{};
    std::optional<QString> email{};

    VELKORA_MODEL(GarageShopEmployeeCommissionReportDataShopcustomer);
};

// An image of the shop product.
struct GarageShopEmployeeCommissionReportDataShopproductProductImage final {
    std::optional<qint64> id{};
    std::optional<QString> imageUrl{};

    VELKORA_MODEL(GarageShopEmployeeCommissionReportDataShopproductProductImage);
};

// One specification of the shop product.
struct GarageShopEmployeeCommissionReportDataShopproductProductSpecification final {
    std::optional<qint64> id{};
    std::optional<QString> key{};
    std::optional<QString> specifications{};

    VELKORA_MODEL(GarageShopEmployeeCommissionReportDataShopproductProductSpecification);
};

// The product a product business's job sheet is about; prices are texts as sent.
struct GarageShopEmployeeCommissionReportDataShopproduct final {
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
    std::optional<QList<GarageShopEmployeeCommissionReportDataShopproductProductImage>>
        productImage{};
    std::optional<QList<GarageShopEmployeeCommissionReportDataShopproductProductSpecification>>
        productSpecification{};

    VELKORA_MODEL(GarageShopEmployeeCommissionReportDataShopproduct);
};

// An employee assigned to the job sheet with the commission and bill amount (with paise).
struct GarageShopEmployeeCommissionReportDataAssigneemployee final {
    std::optional<qint64> employeeId{};
    std::optional<QString> employeeName{};
    std::optional<double> commission{};
    std::optional<double> billAmount{};

    VELKORA_MODEL(GarageShopEmployeeCommissionReportDataAssigneemployee);
};

// One employee's commission on a service line (with paise).
struct GarageShopEmployeeCommissionReportDataJobsheetServiceEmployeeCommission final {
    std::optional<qint64> employeeId{};
    std::optional<QString> employeeName{};
    std::optional<qint64> serviceId{};
    std::optional<double> commission{};
    std::optional<qint64> isCheck{};
    std::optional<bool> isCheckDisabled{};

    VELKORA_MODEL(GarageShopEmployeeCommissionReportDataJobsheetServiceEmployeeCommission);
};

// A service line; its price keeps its paise.
struct GarageShopEmployeeCommissionReportDataJobsheetService final {
    std::optional<qint64> serviceId{};
    std::optional<QString> serviceName{};
    std::optional<double> price{};
    std::optional<QList<GarageShopEmployeeCommissionReportDataJobsheetServiceEmployeeCommission>>
        employeeCommission{};

    VELKORA_MODEL(GarageShopEmployeeCommissionReportDataJobsheetService);
};

// One employee's commission on a product line (with paise).
struct GarageShopEmployeeCommissionReportDataJobsheetProductEmployeeCommission final {
    std::optional<qint64> employeeId{};
    std::optional<QString> employeeName{};
    std::optional<qint64> productId{};
    std::optional<double> commission{};
    std::optional<qint64> isCheck{};
    std::optional<bool> isCheckDisabled{};

    VELKORA_MODEL(GarageShopEmployeeCommissionReportDataJobsheetProductEmployeeCommission);
};

// A product line; its price keeps its paise, the quantity is kept as sent.
struct GarageShopEmployeeCommissionReportDataJobsheetProduct final {
    std::optional<qint64> productId{};
    std::optional<QString> name{};
    std::optional<double> price{};
    std::optional<platform::json::Json> quantity{};
    std::optional<QList<GarageShopEmployeeCommissionReportDataJobsheetProductEmployeeCommission>>
        employeeCommission{};

    VELKORA_MODEL(GarageShopEmployeeCommissionReportDataJobsheetProduct);
};

// A complaint noted on the job sheet.
struct GarageShopEmployeeCommissionReportDataJobsheetComplaints final {
    std::optional<qint64> id{};
    std::optional<qint64> complaintId{};
    std::optional<QString> complaintName{};
    std::optional<bool> isDisabled{};
    std::optional<qint64> isCheck{};

    VELKORA_MODEL(GarageShopEmployeeCommissionReportDataJobsheetComplaints);
};

// A photo of the job sheet.
struct GarageShopEmployeeCommissionReportDataJobsheetImages final {
    std::optional<qint64> id{};
    std::optional<QString> status{};
    std::optional<QString> imageUrl{};
    std::optional<QString> createdAt{};

    VELKORA_MODEL(GarageShopEmployeeCommissionReportDataJobsheetImages);
};

// An advance payment; the amount keeps its paise.
struct GarageShopEmployeeCommissionReportDataJobsheetAdvancePayments final {
    std::optional<qint64> id{};
    std::optional<QString> paymentType{};
    std::optional<QString> paymentBy{};
    std::optional<double> paymentAmount{};
    std::optional<platform::json::Json> paymentNote{};
    std::optional<QString> paymentDate{};

    VELKORA_MODEL(GarageShopEmployeeCommissionReportDataJobsheetAdvancePayments);
};

// A received payment; the amount keeps its paise.
struct GarageShopEmployeeCommissionReportDataJobsheetReceivedPayments final {
    std::optional<qint64> id{};
    std::optional<QString> paymentType{};
    std::optional<QString> paymentBy{};
    std::optional<double> paymentAmount{};
    std::optional<platform::json::Json> paymentNote{};
    std::optional<QString> paymentDate{};

    VELKORA_MODEL(GarageShopEmployeeCommissionReportDataJobsheetReceivedPayments);
};

// A discount given as a payment; the amount keeps its paise.
struct GarageShopEmployeeCommissionReportDataJobsheetDiscountPayments final {
    std::optional<qint64> id{};
    std::optional<QString> paymentType{};
    std::optional<QString> paymentBy{};
    std::optional<double> paymentAmount{};
    std::optional<platform::json::Json> paymentNote{};
    std::optional<QString> paymentDate{};

    VELKORA_MODEL(GarageShopEmployeeCommissionReportDataJobsheetDiscountPayments);
};

// One job sheet row of the report.
struct GarageShopEmployeeCommissionReportData final {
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
    std::optional<qint64> fuelKm{};
    std::optional<QString> fuelLevelCheck{};
    std::optional<QString> fuelKmCheck{};
    std::optional<qint64> reminderKm{};
    std::optional<platform::json::Json> insurance{};
    std::optional<QString> userStatus{};
    std::optional<QString> totalServiceCommission{};
    std::optional<QString> totalProductCommission{};
    std::optional<GarageShopEmployeeCommissionReportDataProfileInfo> profileInfo{};
    std::optional<GarageShopEmployeeCommissionReportDataVehicleInfo> vehicleInfo{};
    std::optional<platform::json::Json> serviceName{};
    std::optional<QList<GarageShopEmployeeCommissionReportDataAssigneemployee>> assigneemployee{};
    std::optional<GarageShopEmployeeCommissionReportDataShopcustomer> shopcustomer{};
    std::optional<GarageShopEmployeeCommissionReportDataShopproduct> shopproduct{};
    std::optional<QString> timeAgo{};
    std::optional<QString> createdDate{};
    std::optional<qint64> nextReminderKm{};
    std::optional<QString> reminderMonth{};
    std::optional<QString> nextReminderDate{};
    std::optional<QString> daysUntilReminder{};
    std::optional<QList<GarageShopEmployeeCommissionReportDataJobsheetService>> jobsheetService{};
    std::optional<QList<GarageShopEmployeeCommissionReportDataJobsheetProduct>> jobsheetProduct{};
    std::optional<QList<GarageShopEmployeeCommissionReportDataJobsheetComplaints>>
        jobsheetComplaint{};
    std::optional<QList<GarageShopEmployeeCommissionReportDataJobsheetImages>> jobsheetImage{};
    std::optional<QList<GarageShopEmployeeCommissionReportDataJobsheetAdvancePayments>>
        jobsheetAdvancePayments{};
    std::optional<QList<GarageShopEmployeeCommissionReportDataJobsheetReceivedPayments>>
        jobsheetReceivedPayments{};
    std::optional<QList<GarageShopEmployeeCommissionReportDataJobsheetDiscountPayments>>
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

    VELKORA_MODEL(GarageShopEmployeeCommissionReportData);
};

// One employee's figures in the period. Built empty (every field null) by the report screen for
// an employee the answer does not list.
struct GarageShopEmployeeCommissionReportEmployeeWiseCount final {
    std::optional<qint64> employeeId{};
    std::optional<qint64> profileId{};
    std::optional<QString> employeeName{};
    std::optional<qint64> jobsheetCount{};
    std::optional<double> billAmount{};
    std::optional<double> totalCommission{};

    VELKORA_MODEL(GarageShopEmployeeCommissionReportEmployeeWiseCount);
};

struct GarageShopEmployeeCommissionReportEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<double> totalAmount{};
    std::optional<double> totalCommission{};
    std::optional<qint64> totalJobsheet{};
    std::optional<qint64> totalPage{};
    std::optional<QList<GarageShopEmployeeCommissionReportEmployeeWiseCount>> employeeWiseCount{};
    std::optional<QList<GarageShopEmployeeCommissionReportData>> data{};

    VELKORA_MODEL(GarageShopEmployeeCommissionReportEntity);
};

} // namespace corvane
