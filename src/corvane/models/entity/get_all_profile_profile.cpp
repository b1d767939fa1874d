#include "corvane/models/entity/get_all_profile_profile.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& GetAllProfileProfile::modelSpec() {
    using M = GetAllProfileProfile;
    static const ModelSpec spec =
        ModelBuilder<M>("GetAllProfileProfile")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::bussinessProfileId, "bussiness_profile_id", rules::numberAsInteger)
            .field(&M::username, "username", rules::anyAsText)
            .field(&M::countryCode, "countryCode", rules::anyAsText)
            .field(&M::phoneno, "phoneno", rules::anyAsText)
            .field(&M::email, "email", rules::anyAsText)
            .field(&M::verifySms, "verify_sms", rules::numberAsInteger)
            .field(&M::verifyEmail, "verify_email", rules::numberAsInteger)
            .field(&M::registerStatus, "register_status", rules::numberAsInteger)
            .field(&M::useReferralPoints, "use_referral_points", rules::numberAsInteger)
            .field(&M::referralLink, "referral_link", rules::anyAsText)
            .field(&M::referralPoints, "referral_points", rules::numberAsInteger)
            .record(&M::otherProfileData, "other_profile_data", rules::recordOrNull)
            .record(&M::bussinessProfileData, "bussiness_profile_data", rules::recordOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GetAllProfileProfile)

} // namespace corvane
