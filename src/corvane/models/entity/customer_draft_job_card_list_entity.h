// The "customer_job_draft_list" answer: the customer's draft job sheets (business category and
// service or product wanted, vehicle, complaints, reminders, insurance and photos).
#pragma once

#include "platform/json/model.h"

namespace corvane {

// A picture of the chosen product (elements of "product_image").
struct CustomerDraftJobCardListJobsheetListShopproductProductImage final {
    std::optional<qint64> id;
    std::optional<QString> imageUrl;

    VELKORA_MODEL(CustomerDraftJobCardListJobsheetListShopproductProductImage);
};

// The product chosen for the draft (under "shopproduct").
struct CustomerDraftJobCardListJobsheetListShopproduct final {
    std::optional<platform::json::Json> vehicleName;
    std::optional<platform::json::Json> brandName;
    std::optional<platform::json::Json> modelName;
    std::optional<platform::json::Json> categoryId;
    std::optional<platform::json::Json> typeId;
    std::optional<platform::json::Json> fuelTypeId;
    std::optional<platform::json::Json> gearTypeId;
    std::optional<QString> name;
    std::optional<QString> skuItemCodeBarcode;
    std::optional<QString> brandManufacturer;
    std::optional<QString> warranty;
    std::optional<QString> description;
    std::optional<platform::json::Json> categoryName;
    std::optional<platform::json::Json> typeName;
    std::optional<platform::json::Json> fuelTypeName;
    std::optional<platform::json::Json> gearTypeName;
    std::optional<QList<CustomerDraftJobCardListJobsheetListShopproductProductImage>> productImage;
    std::optional<QList<platform::json::Json>> productSpecification;

    VELKORA_MODEL(CustomerDraftJobCardListJobsheetListShopproduct);
};

// A complaint of the draft (elements of "complaints").
struct CustomerDraftJobCardListJobsheetListComplaints final {
    std::optional<qint64> id;
    std::optional<QString> complaintName;

    VELKORA_MODEL(CustomerDraftJobCardListJobsheetListComplaints);
};

// A photo of the draft (elements of "jobsheet_draft_image").
struct CustomerDraftJobCardListJobsheetListJobsheetDraftImages final {
    std::optional<qint64> id;
    std::optional<QString> imageUrl;

    VELKORA_MODEL(CustomerDraftJobCardListJobsheetListJobsheetDraftImages);
};

// One draft job sheet. "service_id" and "reminder_month_id" come as integers or integer texts
// and are kept as sent.
struct CustomerDraftJobCardListJobsheetList final {
    std::optional<qint64> id;
    std::optional<qint64> customerId;
    std::optional<qint64> categoryId;
    std::optional<qint64> subCategoryId;
    std::optional<platform::json::Json> serviceId;
    std::optional<qint64> vehicleId;
    std::optional<QString> meterReading;
    std::optional<platform::json::Json> insurance;
    std::optional<platform::json::Json> reminderMonthId;
    std::optional<platform::json::Json> productId;
    std::optional<qint64> garageShopId;
    std::optional<QString> garageShopName;
    std::optional<QString> categoryName;
    std::optional<QString> subCategoryName;
    std::optional<QString> serviceName;
    std::optional<QString> vehicleNumber;
    std::optional<QString> companyBrand;
    std::optional<QString> vehicleName;
    std::optional<QString> vehicleVariant;
    std::optional<QString> vehicleCategoryName;
    std::optional<QString> chassisNo;
    std::optional<QString> engineNo;
    std::optional<QString> vehicleTypeName;
    std::optional<QString> fuelTypeName;
    std::optional<QString> gearTypeName;
    std::optional<QString> modelYear;
    std::optional<QString> vehicleColorName;
    std::optional<platform::json::Json> reminderKmName;
    std::optional<platform::json::Json> reminderMonthName;
    std::optional<QString> timeAgo;
    std::optional<CustomerDraftJobCardListJobsheetListShopproduct> shopproduct;
    std::optional<QList<CustomerDraftJobCardListJobsheetListComplaints>> complaints;
    std::optional<QList<CustomerDraftJobCardListJobsheetListJobsheetDraftImages>>
        jobsheetDraftImage;

    VELKORA_MODEL(CustomerDraftJobCardListJobsheetList);
};

// Root of the answer; it has no "status" or "message".
struct CustomerDraftJobCardListEntity final {
    std::optional<QList<CustomerDraftJobCardListJobsheetList>> jobsheetList;
    std::optional<qint64> totalPage;

    VELKORA_MODEL(CustomerDraftJobCardListEntity);
};

} // namespace corvane
