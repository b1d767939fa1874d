// The business that the user runs or works for: category, name, tax and identity numbers, address
// and position, up to three phones, contact data and GST verification state. The phones are read
// from "business_phone" (else "business_phoneno") as text and written under "business_phoneno".
#pragma once

#include "corvane/models/entity/get_all_profile_profile_bussiness_profile_data_business_images.h"
#include "corvane/models/entity/get_all_profile_profile_bussiness_profile_data_business_services.h"
#include "platform/json/model.h"

namespace corvane {

struct GetAllProfileProfileBussinessProfileData final {
    std::optional<qint64> id{};
    std::optional<::platform::json::Json> mainBranchId{};
    std::optional<qint64> categoryId{};
    std::optional<QString> categoryName{};
    std::optional<qint64> subCategoryId{};
    std::optional<QString> subCategoryName{};
    std::optional<QString> businessName{};
    std::optional<QString> slug{};
    std::optional<::platform::json::Json> gstNumber{};
    std::optional<::platform::json::Json> panNumber{};
    std::optional<::platform::json::Json> lightBillNumber{};
    std::optional<::platform::json::Json> businessAddress{};
    std::optional<QString> businessLocation{};
    std::optional<::platform::json::Json> businessArea{};
    std::optional<QString> businessCity{};
    std::optional<QString> businessState{};
    std::optional<QString> businessCountry{};
    std::optional<QString> businessLatitude{};
    std::optional<QString> businessLongitude{};
    std::optional<QString> businessCountrycode{};
    std::optional<QString> businessPhoneno{};
    std::optional<QString> businessCountrycode2{};
    std::optional<QString> businessPhoneno2{};
    std::optional<QString> businessCountrycode3{};
    std::optional<QString> businessPhoneno3{};
    std::optional<::platform::json::Json> businessEmail{};
    std::optional<::platform::json::Json> website{};
    std::optional<::platform::json::Json> aboutBusiness{};
    std::optional<::platform::json::Json> gstVerificationStatus{};
    std::optional<QList<GetAllProfileProfileBussinessProfileDataBusinessImages>> businessImages{};
    std::optional<QList<GetAllProfileProfileBussinessProfileDataBusinessServices>>
        businessServices{};

    VELKORA_MODEL(GetAllProfileProfileBussinessProfileData);
};

} // namespace corvane
