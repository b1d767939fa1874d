// The field tables of the job sheet rows that the staff reports list. Two families of record
// classes read the same JSON row: the delivery report's (GarageShopEmployeeReportData...) and
// the commission report's (GarageShopEmployeeCommissionReportData...). Each table here is
// written once and instantiated for both with a family description F:
//   F::Data, F::ProfileInfo, ... : the family's classes, one per record suffix;
//   F::kDelivery: true for the delivery family, whose row reads its four nested records
//     leniently (no object gives null) and holds 0 for a missing kilometre field or line
//     price; false for the commission family, which reads nested records strictly, keeps null
//     there and has two more commission texts.
// Private to the two report model sources; include nowhere else.
#pragma once

#include "corvane/models/amount_with_paise.h"
#include "platform/json/model_builder.h"

namespace corvane::job_sheet_report {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

template <class F>
ModelSpec profileInfoImagesSpec(const char* className) {
    using M = typename F::ProfileInfoImages;
    return ModelBuilder<M>(className)
        .field(&M::id, "id", rules::textToInteger)
        .field(&M::imageUrl, "image_url", rules::anyAsText)
        .field(&M::status, "status", rules::anyAsText)
        .build();
}

template <class F>
ModelSpec profileInfoPartnersSpec(const char* className) {
    using M = typename F::ProfileInfoPartners;
    return ModelBuilder<M>(className)
        .field(&M::id, "id", rules::textToInteger)
        .field(&M::username, "username", rules::anyAsText)
        .field(&M::countryCode, "countryCode", rules::anyAsText)
        .field(&M::phoneno, "phoneno", rules::anyAsText)
        .field(&M::email, "email", rules::anyAsText)
        .build();
}

template <class F>
ModelSpec profileInfoSpec(const char* className) {
    using M = typename F::ProfileInfo;
    return ModelBuilder<M>(className)
        .field(&M::id, "id", rules::textToInteger)
        .field(&M::businessName, "business_name", rules::anyAsText)
        .field(&M::businessCountrycode, "business_countrycode", rules::anyAsText)
        .field(&M::businessPhoneno, "business_phoneno", rules::rawValue)
        .field(&M::businessCountrycode2, "business_countrycode2", rules::anyAsText)
        .field(&M::businessPhoneno2, "business_phoneno2", rules::rawValue)
        .field(&M::businessCountrycode3, "business_countrycode3", rules::anyAsText)
        .field(&M::businessPhoneno3, "business_phoneno3", rules::rawValue)
        .field(&M::businessEmail, "business_email", rules::rawValue)
        .field(&M::location, "location", rules::anyAsText)
        .field(&M::address, "address", rules::rawValue)
        .field(&M::city, "city", rules::anyAsText)
        .field(&M::state, "state", rules::anyAsText)
        .field(&M::country, "country", rules::anyAsText)
        .field(&M::categoryId, "category_id", rules::textToInteger)
        .field(&M::categoryName, "category_name", rules::anyAsText)
        .records(&M::images, "images", rules::recordListOrNull)
        .records(&M::partners, "partners", rules::recordListOrNull)
        .build();
}

template <class F>
ModelSpec vehicleInfoSpec(const char* className) {
    using M = typename F::VehicleInfo;
    return ModelBuilder<M>(className)
        .field(&M::id, "id", rules::textToInteger)
        .field(&M::vehicleNumber, "vehicle_number", rules::anyAsText)
        .field(&M::vehicleName, "vehicle_name", rules::anyAsText)
        .field(&M::companyBrand, "company_brand", rules::anyAsText)
        .field(&M::vehicleVariant, "vehicle_variant", rules::anyAsText)
        .field(&M::vehicleType, "vehicle_type", rules::textToInteger)
        .field(&M::vehicleTypeName, "vehicle_type_name", rules::anyAsText)
        .field(&M::fuelType, "fuel_type", rules::textToInteger)
        .field(&M::fuelTypeName, "fuel_type_name", rules::anyAsText)
        .field(&M::gearType, "gear_type", rules::textToInteger)
        .field(&M::gearTypeName, "gear_type_name", rules::anyAsText)
        .field(&M::modelYear, "model_year", rules::anyAsText)
        .field(&M::vehicleColorName, "vehicle_color_name", rules::anyAsText)
        .field(&M::vehicleColor, "vehicle_color", rules::anyAsText)
        .field(&M::vehicleCategoryName, "vehicle_category_name", rules::anyAsText)
        .field(&M::vehicleCategory, "vehicle_category", rules::textToInteger)
        .build();
}

template <class F>
ModelSpec shopcustomerSpec(const char* className) {
    using M = typename F::Shopcustomer;
    return ModelBuilder<M>(className)
        .field(&M::username, "username", rules::anyAsText)
        .field(&M::countryCode, "countryCode", rules::anyAsText)
        .field(&M::phoneno, "phoneno", rules::anyAsText)
        .field(&M::email, "email", rules::anyAsText)
        .build();
}

template <class F>
ModelSpec productImageSpec(const char* className) {
    using M = typename F::ShopproductProductImage;
    return ModelBuilder<M>(className)
        .field(&M::id, "id", rules::textToInteger)
        .field(&M::imageUrl, "image_url", rules::anyAsText)
        .build();
}

template <class F>
ModelSpec productSpecificationSpec(const char* className) {
    using M = typename F::ShopproductProductSpecification;
    return ModelBuilder<M>(className)
        .field(&M::id, "id", rules::textToInteger)
        .field(&M::key, "key", rules::anyAsText)
        .field(&M::specifications, "specifications", rules::anyAsText)
        .build();
}

template <class F>
ModelSpec shopproductSpec(const char* className) {
    using M = typename F::Shopproduct;
    return ModelBuilder<M>(className)
        .field(&M::vehicleName, "vehicle_name", rules::anyAsText)
        .field(&M::brandName, "brand_name", rules::anyAsText)
        .field(&M::modelName, "model_name", rules::anyAsText)
        .field(&M::categoryId, "category_id", rules::textToInteger)
        .field(&M::typeId, "type_id", rules::textToInteger)
        .field(&M::fuelTypeId, "fuel_type_id", rules::textToInteger)
        .field(&M::gearTypeId, "gear_type_id", rules::textToInteger)
        .field(&M::name, "name", rules::anyAsText)
        .field(&M::skuItemCodeBarcode, "sku_item_code_barcode", rules::anyAsText)
        .field(&M::brandManufacturer, "brand_manufacturer", rules::anyAsText)
        .field(&M::warranty, "warranty", rules::anyAsText)
        .field(&M::description, "description", rules::anyAsText)
        .field(&M::mrp, "mrp", rules::anyAsText)
        .field(&M::sellingPrice, "selling_price", rules::anyAsText)
        .field(&M::stockQuantity, "stock_quantity", rules::anyAsText)
        .field(&M::unitOfMeasure, "unit_of_measure", rules::anyAsText)
        .field(&M::status, "status", rules::textToInteger)
        .field(&M::categoryName, "category_name", rules::anyAsText)
        .field(&M::typeName, "type_name", rules::anyAsText)
        .field(&M::fuelTypeName, "fuel_type_name", rules::anyAsText)
        .field(&M::gearTypeName, "gear_type_name", rules::anyAsText)
        .records(&M::productImage, "product_image", rules::recordListOrNull)
        .records(&M::productSpecification, "product_specification", rules::recordListOrNull)
        .build();
}

template <class F>
ModelSpec assigneemployeeSpec(const char* className) {
    using M = typename F::Assigneemployee;
    return ModelBuilder<M>(className)
        .field(&M::employeeId, "employee_id", rules::textToInteger)
        .field(&M::employeeName, "employee_name", rules::anyAsText)
        .field(&M::commission, "commission", amountWithPaise)
        .field(&M::billAmount, "bill_amount", amountWithPaise)
        .build();
}

// The service's and the product's commission records differ only in the line's id key.
template <class M>
ModelSpec lineCommissionSpec(const char* className, std::optional<qint64> M::*lineId,
                             const char* lineIdKey) {
    return ModelBuilder<M>(className)
        .field(&M::employeeId, "employee_id", rules::textToInteger)
        .field(&M::employeeName, "employee_name", rules::anyAsText)
        .field(lineId, lineIdKey, rules::textToInteger)
        .field(&M::commission, "commission", amountWithPaise)
        .field(&M::isCheck, "is_check", rules::textToInteger)
        .field(&M::isCheckDisabled, "is_check_disabled", rules::booleanOrNull)
        .build();
}

template <class F>
ModelSpec serviceCommissionSpec(const char* className) {
    using M = typename F::JobsheetServiceEmployeeCommission;
    return lineCommissionSpec<M>(className, &M::serviceId, "service_id");
}

template <class F>
ModelSpec productCommissionSpec(const char* className) {
    using M = typename F::JobsheetProductEmployeeCommission;
    return lineCommissionSpec<M>(className, &M::productId, "product_id");
}

// A line price: 0.0 where the delivery family reads none.
template <class F, class M>
void linePrice(ModelBuilder<M>& builder) {
    builder.field(&M::price, "price", amountWithPaise);
    if constexpr (F::kDelivery)
        builder.orDefault(0.0);
}

template <class F>
ModelSpec jobsheetServiceSpec(const char* className) {
    using M = typename F::JobsheetService;
    ModelBuilder<M> builder(className);
    builder.field(&M::serviceId, "service_id", rules::textToInteger)
        .field(&M::serviceName, "service_name", rules::anyAsText);
    linePrice<F>(builder);
    builder.records(&M::employeeCommission, "employee_commission", rules::recordListOrNull);
    return builder.build();
}

template <class F>
ModelSpec jobsheetProductSpec(const char* className) {
    using M = typename F::JobsheetProduct;
    ModelBuilder<M> builder(className);
    builder.field(&M::productId, "product_id", rules::textToInteger)
        .field(&M::name, "name", rules::anyAsText);
    linePrice<F>(builder);
    builder.field(&M::quantity, "quantity", rules::rawValue)
        .records(&M::employeeCommission, "employee_commission", rules::recordListOrNull);
    return builder.build();
}

template <class F>
ModelSpec complaintsSpec(const char* className) {
    using M = typename F::JobsheetComplaints;
    return ModelBuilder<M>(className)
        .field(&M::id, "id", rules::textToInteger)
        .field(&M::complaintId, "complaint_id", rules::textToInteger)
        .field(&M::complaintName, "complaint_name", rules::anyAsText)
        .field(&M::isDisabled, "is_disabled", rules::booleanOrNull)
        .field(&M::isCheck, "is_check", rules::textToInteger)
        .build();
}

template <class F>
ModelSpec imagesSpec(const char* className) {
    using M = typename F::JobsheetImages;
    return ModelBuilder<M>(className)
        .field(&M::id, "id", rules::textToInteger)
        .field(&M::status, "status", rules::anyAsText)
        .field(&M::imageUrl, "image_url", rules::anyAsText)
        .field(&M::createdAt, "created_at", rules::anyAsText)
        .build();
}

// The advance, received and discount payments share one table.
template <class M>
ModelSpec paymentSpec(const char* className) {
    return ModelBuilder<M>(className)
        .field(&M::id, "id", rules::textToInteger)
        .field(&M::paymentType, "payment_type", rules::anyAsText)
        .field(&M::paymentBy, "payment_by", rules::anyAsText)
        .field(&M::paymentAmount, "payment_amount", amountWithPaise)
        .field(&M::paymentNote, "payment_note", rules::rawValue)
        .field(&M::paymentDate, "payment_date", rules::anyAsText)
        .build();
}

// A kilometre field: 0 where the delivery family reads none.
template <class F, class M>
void kilometres(ModelBuilder<M>& builder, std::optional<qint64> M::*member, const char* key) {
    builder.field(member, key, rules::textToInteger);
    if constexpr (F::kDelivery)
        builder.orDefault(0);
}

template <class F>
ModelSpec rowSpec(const char* className) {
    using M = typename F::Data;
    constexpr platform::json::RecordRule nested =
        F::kDelivery ? rules::recordIfObject : rules::recordOrNull;
    ModelBuilder<M> builder(className);
    builder.field(&M::id, "id", rules::textToInteger)
        .field(&M::profileId, "profile_id", rules::textToInteger)
        .field(&M::serviceId, "service_id", rules::rawValue)
        .field(&M::productId, "product_id", rules::rawValue)
        .field(&M::customerId, "customer_id", rules::textToInteger)
        .field(&M::garageEmployeeId, "garage_employee_id", rules::rawValue)
        .field(&M::invoiceNumber, "invoice_number", rules::anyAsText)
        .field(&M::estimateNumber, "estimate_number", rules::anyAsText)
        .field(&M::jobCardNumber, "job_card_number", rules::anyAsText)
        .field(&M::status, "status", rules::anyAsText)
        .field(&M::deliveryDate, "delivery_date", rules::anyAsText)
        .field(&M::createdAt, "created_at", rules::anyAsText)
        .field(&M::reminderMonthId, "reminder_month_id", rules::textToInteger)
        .field(&M::reminderStatus, "reminder_status", rules::anyAsText)
        .field(&M::vehicleId, "vehicle_id", rules::textToInteger)
        .field(&M::meterReading, "meter_reading", rules::anyAsText)
        .field(&M::fuelLevel, "fuel_level", rules::textToInteger);
    kilometres<F>(builder, &M::fuelKm, "fuel_km");
    builder.field(&M::fuelLevelCheck, "fuel_level_check", rules::anyAsText)
        .field(&M::fuelKmCheck, "fuel_km_check", rules::anyAsText);
    kilometres<F>(builder, &M::reminderKm, "reminder_km");
    builder.field(&M::insurance, "insurance", rules::rawValue)
        .field(&M::userStatus, "user_status", rules::anyAsText);
    if constexpr (!F::kDelivery) {
        builder.field(&M::totalServiceCommission, "total_service_commission", rules::anyAsText)
            .field(&M::totalProductCommission, "total_product_commission", rules::anyAsText);
    }
    builder.record(&M::profileInfo, "profile_info", nested)
        .record(&M::vehicleInfo, "vehicle_info", nested)
        .field(&M::serviceName, "service_name", rules::rawValue)
        .records(&M::assigneemployee, "assigneemployee", rules::recordListOrNull)
        .record(&M::shopcustomer, "shopcustomer", nested)
        .record(&M::shopproduct, "shopproduct", nested)
        .field(&M::timeAgo, "time_ago", rules::anyAsText)
        .field(&M::createdDate, "created_date", rules::anyAsText);
    kilometres<F>(builder, &M::nextReminderKm, "next_reminder_km");
    builder.field(&M::reminderMonth, "reminder_month", rules::anyAsText)
        .field(&M::nextReminderDate, "next_reminder_date", rules::anyAsText)
        .field(&M::daysUntilReminder, "days_until_reminder", rules::anyAsText)
        .records(&M::jobsheetService, "jobsheet_service", rules::recordListOrNull)
        .records(&M::jobsheetProduct, "jobsheet_product", rules::recordListOrNull)
        .records(&M::jobsheetComplaint, "jobsheet_complaint", rules::recordListOrNull)
        .records(&M::jobsheetImage, "jobsheet_image", rules::recordListOrNull)
        .records(&M::jobsheetAdvancePayments, "jobsheet_advance_payments", rules::recordListOrNull)
        .records(&M::jobsheetReceivedPayments, "jobsheet_received_payments",
                 rules::recordListOrNull)
        .records(&M::jobsheetDiscountPayments, "jobsheet_discount_payments",
                 rules::recordListOrNull)
        .field(&M::invoiceUrl, "invoice_url", rules::anyAsText)
        .field(&M::invoiceDownloadUrl, "invoice_download_url", rules::anyAsText)
        .field(&M::jobsheetPrintUrl, "jobsheet_print_url", rules::anyAsText)
        .field(&M::jobsheetPrintDownloadUrl, "jobsheet_print_download_url", rules::anyAsText)
        .field(&M::totalAmount, "total_amount", amountWithPaise)
        .field(&M::totalDiscount, "total_discount", amountWithPaise)
        .field(&M::billAmount, "bill_amount", amountWithPaise)
        .field(&M::advanceAmount, "advance_amount", amountWithPaise)
        .field(&M::totalPaid, "total_paid", amountWithPaise)
        .field(&M::dueAmount, "due_amount", amountWithPaise)
        .field(&M::serviceCommission, "service_commission", amountWithPaise)
        .field(&M::productCommission, "product_commission", amountWithPaise)
        .field(&M::totalCommission, "total_commission", amountWithPaise)
        .field(&M::latestPaymentType, "latest_payment_type", rules::anyAsText)
        .field(&M::paymentDate, "payment_date", rules::anyAsText)
        .field(&M::paymentDueDays, "payment_due_days", rules::anyAsText)
        .field(&M::qrUrl, "qr_url", rules::anyAsText);
    return builder.build();
}

} // namespace corvane::job_sheet_report
