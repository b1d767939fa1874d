// The signed-in user: identity, phone, e-mail, verification flags and referral data, with the
// personal and business records.
#pragma once

#include "corvane/models/entity/get_all_profile_profile_bussiness_profile_data.h"
#include "corvane/models/entity/get_all_profile_profile_other_profile_data.h"
#include "platform/json/model.h"

namespace corvane {

// Each field starts as an empty optional, so a value that was not set stays distinct from 0 or
// empty text. The two nested records are held by value, which needs their full definitions and
// therefore the two model headers included above.
struct GetAllProfileProfile final {
    std::optional<qint64> id{};
    // This struct does nothing to keep this id equal to the id inside bussinessProfileData.
    std::optional<qint64> bussinessProfileId{};
    std::optional<QString> username{};
    std::optional<QString> countryCode{};
    std::optional<QString> phoneno{};
    std::optional<QString> email{};
    std::optional<qint64> verifySms{};
    std::optional<qint64> verifyEmail{};
    std::optional<qint64> registerStatus{};
    std::optional<qint64> useReferralPoints{};
    std::optional<QString> referralLink{};
    std::optional<qint64> referralPoints{};
    std::optional<GetAllProfileProfileOtherProfileData> otherProfileData{};
    std::optional<GetAllProfileProfileBussinessProfileData> bussinessProfileData{};

    VELKORA_MODEL(GetAllProfileProfile);
};

} // namespace corvane
