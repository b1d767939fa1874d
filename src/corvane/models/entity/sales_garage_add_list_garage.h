// One business (garage or shop): identity, address and position, phones, documents, services,
// images, partners, reviews, flags of the signed-in user and the salesman's last follow-up. Also
// built empty by the customer app and filled member by member.
#pragma once

#include "corvane/models/entity/sales_garage_add_list_garage_business_image.h"
#include "corvane/models/entity/sales_garage_add_list_garage_business_service.h"
#include "corvane/models/entity/sales_garage_add_list_garage_last_followup.h"
#include "corvane/models/entity/sales_garage_add_list_garage_partner.h"
#include "platform/json/model.h"

namespace corvane {

struct SalesGarageAddListGarage final {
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
    std::optional<qint64> createJobsheet{};
    std::optional<double> distance{};
    std::optional<QList<SalesGarageAddListGaragePartner>> partner{};
    std::optional<QString> categoryName{};
    std::optional<QString> subCategoryName{};
    std::optional<QList<SalesGarageAddListGarageBusinessService>> businessService{};
    std::optional<QList<SalesGarageAddListGarageBusinessImage>> businessImage{};
    std::optional<QString> distanceKm{};
    std::optional<QString> vehicleRepairCount{};
    std::optional<QString> timeAgo{};
    std::optional<QString> isFavourite{};
    std::optional<QString> reviewAddByCheck{};
    std::optional<QList<::platform::json::Json>> garageReviews{};
    std::optional<QString> accessGarage{};
    std::optional<QString> customerReviewAddCheck{};
    std::optional<QString> bookAppointmentStatusCheck{};
    std::optional<SalesGarageAddListGarageLastFollowup> lastFollowup{};

    VELKORA_MODEL(SalesGarageAddListGarage);
};

} // namespace corvane

// A business is moved in memory as its bytes: its texts, values and lists hold nothing that
// points into the record itself. A list of thousands then grows by reallocating its block
// instead of moving each record's forty fields one by one.
Q_DECLARE_TYPEINFO(corvane::SalesGarageAddListGarage, Q_RELOCATABLE_TYPE);
