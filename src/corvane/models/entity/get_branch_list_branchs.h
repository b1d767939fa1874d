// One branch: a business profile with its partners, services and images. `isBranch` is the branch's
// kind ("shop" or "garage" in any letter case).
#pragma once

#include "corvane/models/entity/get_branch_list_branchs_business_image.h"
#include "corvane/models/entity/get_branch_list_branchs_business_service.h"
#include "corvane/models/entity/get_branch_list_branchs_partner.h"
#include "platform/json/model.h"

namespace corvane {

// The name, place and count fields are text, while the identity numbers, phones and contact data
// stay as JSON values. A new member needs an entry in modelSpec() as well, since the table lists
// members one by one.
struct GetBranchListBranchs final {
    std::optional<qint64> id{};
    // Use isMainBranch() instead of testing this for presence: a stored 0 or JSON null makes the
    // optional non-empty, yet both mean the main branch.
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
    // The country code beside it is a QString, but the number is Json, so it must be turned into
    // text before the two are joined.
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
    std::optional<QString> isBranch{};
    // Text, not a flag: testing the optional in a condition only tells whether a value is present,
    // so even "0" would count as true.
    std::optional<QString> isBranchDisable{};
    std::optional<QList<GetBranchListBranchsPartner>> partner{};
    std::optional<QString> categoryName{};
    std::optional<QString> subCategoryName{};
    std::optional<QList<GetBranchListBranchsBusinessService>> businessService{};
    std::optional<QList<GetBranchListBranchsBusinessImage>> businessImage{};
    // A count in text form; convert it before adding or comparing, since as text "10" sorts before
    // "9".
    std::optional<QString> vehicleRepairCount{};

    // The business's own row (its main branch): mainBranchId absent, null or 0.
    [[nodiscard]] bool isMainBranch() const;

    VELKORA_MODEL(GetBranchListBranchs);
};

} // namespace corvane
