// The user's personal, identity-document and employment data. Most values are kept exactly as the
// server sends them; the business phones are read from "business_phone" (else "business_phoneno")
// and written under "business_phoneno".
#pragma once

#include "corvane/models/entity/get_all_profile_profile_other_profile_data_user_images.h"
#include "platform/json/model.h"

namespace corvane {

// An empty optional and an optional that holds JSON null are two different states in the Json
// members below. Code that needs a usable value has to test for both before it looks at the kind
// of the value.
struct GetAllProfileProfileOtherProfileData final {
    std::optional<qint64> id{};
    std::optional<qint64> categoryId{};
    std::optional<QString> categoryName{};
    // Unlike categoryId, which is a plain qint64, this id keeps its JSON kind, so it can't be
    // compared with an integer directly.
    std::optional<::platform::json::Json> jobTitleId{};
    std::optional<::platform::json::Json> jobTitleName{};
    std::optional<::platform::json::Json> address{};
    std::optional<::platform::json::Json> location{};
    std::optional<::platform::json::Json> city{};
    std::optional<::platform::json::Json> state{};
    std::optional<::platform::json::Json> country{};
    // Latitude and longitude are Json here but QString in the business record, so code that
    // handles both positions needs two ways to read them.
    std::optional<::platform::json::Json> latitude{};
    std::optional<::platform::json::Json> longitude{};
    std::optional<::platform::json::Json> aadharNumber{};
    std::optional<::platform::json::Json> panNumber{};
    std::optional<::platform::json::Json> lightBillNumber{};
    std::optional<::platform::json::Json> drivingLicenceNumber{};
    std::optional<::platform::json::Json> joiningDate{};
    // Not a number type: arithmetic on salary or commission needs a check of the JSON kind and a
    // conversion first.
    std::optional<::platform::json::Json> salary{};
    std::optional<::platform::json::Json> commission{};
    std::optional<::platform::json::Json> workExperience{};
    std::optional<::platform::json::Json> companyName{};
    std::optional<::platform::json::Json> workTypeId{};
    std::optional<::platform::json::Json> workTypeName{};
    std::optional<::platform::json::Json> businessCountrycode{};
    std::optional<::platform::json::Json> businessPhoneno{};
    std::optional<::platform::json::Json> businessCountrycode2{};
    std::optional<::platform::json::Json> businessPhoneno2{};
    std::optional<::platform::json::Json> businessCountrycode3{};
    std::optional<::platform::json::Json> businessPhoneno3{};
    std::optional<::platform::json::Json> gstNumber{};
    std::optional<::platform::json::Json> commissionYesNo{};
    std::optional<::platform::json::Json> anniversaryDate{};
    std::optional<::platform::json::Json> birthdayDate{};
    std::optional<::platform::json::Json> pinCode{};
    std::optional<::platform::json::Json> customerGradeId{};
    std::optional<::platform::json::Json> customerGradeName{};
    // The list is itself optional, so having no list differs from having an empty one; test the
    // optional before looping.
    std::optional<QList<GetAllProfileProfileOtherProfileDataUserImages>> userImages{};

    // Supplies the declaration of modelSpec(), which the .cpp file defines and which appears
    // nowhere else in the struct.
    VELKORA_MODEL(GetAllProfileProfileOtherProfileData);
};

} // namespace corvane
