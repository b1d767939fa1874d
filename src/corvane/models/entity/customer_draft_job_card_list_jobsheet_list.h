// One draft job sheet. "service_id" and "reminder_month_id" come as integers or integer texts
// and are kept as sent.
#pragma once

#include "corvane/models/entity/customer_draft_job_card_list_jobsheet_list_complaints.h"
#include "corvane/models/entity/customer_draft_job_card_list_jobsheet_list_jobsheet_draft_images.h"
#include "corvane/models/entity/customer_draft_job_card_list_jobsheet_list_shopproduct.h"
#include "platform/json/model.h"

namespace corvane {

// Everything is optional, so a half-filled draft can be held with its gaps visible. The nested
// types are held by value, which is why their full headers are included above.
struct CustomerDraftJobCardListJobsheetList final {
    std::optional<qint64> id{};
    std::optional<qint64> customerId{};
    std::optional<qint64> categoryId{};
    std::optional<qint64> subCategoryId{};
    // May hold the number 12 or the text "12"; look at its kind before converting it.
    std::optional<platform::json::Json> serviceId{};
    std::optional<qint64> vehicleId{};
    // Text, so a reading has to be converted before it is compared or calculated with.
    std::optional<QString> meterReading{};
    // Raw JSON whose kind is not checked while reading.
    std::optional<platform::json::Json> insurance{};
    std::optional<platform::json::Json> reminderMonthId{};
    std::optional<platform::json::Json> productId{};
    std::optional<qint64> garageShopId{};
    std::optional<QString> garageShopName{};
    std::optional<QString> categoryName{};
    std::optional<QString> subCategoryName{};
    std::optional<QString> serviceName{};
    std::optional<QString> vehicleNumber{};
    std::optional<QString> companyBrand{};
    std::optional<QString> vehicleName{};
    std::optional<QString> vehicleVariant{};
    std::optional<QString> vehicleCategoryName{};
    std::optional<QString> chassisNo{};
    std::optional<QString> engineNo{};
    std::optional<QString> vehicleTypeName{};
    std::optional<QString> fuelTypeName{};
    std::optional<QString> gearTypeName{};
    std::optional<QString> modelYear{};
    std::optional<QString> vehicleColorName{};
    // The two reminder names are raw JSON, unlike the other names of the draft, which are text.
    std::optional<platform::json::Json> reminderKmName{};
    std::optional<platform::json::Json> reminderMonthName{};
    std::optional<QString> timeAgo{};
    std::optional<CustomerDraftJobCardListJobsheetListShopproduct> shopproduct{};
    // An empty optional and an empty list are different states, so test the optional before
    // looping over it.
    std::optional<QList<CustomerDraftJobCardListJobsheetListComplaints>> complaints{};
    std::optional<QList<CustomerDraftJobCardListJobsheetListJobsheetDraftImages>>
        jobsheetDraftImage{};

    VELKORA_MODEL(CustomerDraftJobCardListJobsheetList);
};

} // namespace corvane
