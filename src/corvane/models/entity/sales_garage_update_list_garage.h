// A business saved by a salesman, with partners, services, images, distance, review and access
// flags and the last follow-up as sent.
#pragma once

#include "corvane/models/entity/sales_garage_update_list_garage_business_image.h"
#include "corvane/models/entity/sales_garage_update_list_garage_business_service.h"
#include "corvane/models/entity/sales_garage_update_list_garage_partner.h"
#include "platform/json/model.h"

namespace corvane {

struct SalesGarageUpdateListGarage final {
    std::optional<qint64> id{};
    std::optional<::platform::json::Json> mainBranchId{};
    std::optional<qint64> categoryId{};
    std::optional<qint64> subCategoryId{};
    std::optional<QString> businessName{};
    std::optional<::platform::json::Json> gstNumber{};
    std::optional<::platform::json::Json> panNumber{};
    std::optional<::platform::json::Json> lightBillNumber{};
    std::optional<::platform::json::Json> businessAddress{};
    std::optional<QString> businessLocation{};
    std::optional<QString> businessCity{};
    std::optional<QString> businessState{};
    std::optional<QString> businessCountry{};
    std::optional<QString> businessLatitude{};
    std::optional<QString> businessLongitude{};
    std::optional<QString> businessCountrycode{};
    std::optional<::platform::json::Json> businessPhoneno{};
    std::optional<QString> businessCountrycode2{};
    std::optional<::platform::json::Json> businessPhoneno2{};
    std::optional<QString> businessCountrycode3{};
    std::optional<::platform::json::Json> businessPhoneno3{};
    std::optional<::platform::json::Json> businessEmail{};
    std::optional<::platform::json::Json> website{};
    std::optional<::platform::json::Json> aboutBusiness{};
    std::optional<::platform::json::Json> gstVerificationStatus{};
    std::optional<::platform::json::Json> salesmanId{};
    std::optional<double> distance{};
    std::optional<QList<SalesGarageUpdateListGaragePartner>> partner{};
    std::optional<QString> categoryName{};
    std::optional<QString> subCategoryName{};
    std::optional<QList<SalesGarageUpdateListGarageBusinessService>> businessService{};
    std::optional<QList<SalesGarageUpdateListGarageBusinessImage>> businessImage{};
    std::optional<QString> distanceKm{};
    std::optional<QString> vehicleRepairCount{};
    std::optional<QString> timeAgo{};
    std::optional<QString> isFavourite{};
    std::optional<QString> reviewAddByCheck{};
    std::optional<QList<::platform::json::Json>> garageReviews{};
    std::optional<QString> accessGarage{};
    std::optional<QString> customerReviewAddCheck{};
    std::optional<QString> bookAppointmentStatusCheck{};
    std::optional<::platform::json::Json> lastFollowup{};

    VELKORA_MODEL(SalesGarageUpdateListGarage);
};

} // namespace corvane
