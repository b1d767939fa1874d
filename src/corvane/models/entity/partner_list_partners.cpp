#include "corvane/models/entity/partner_list_partners.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& PartnerListPartners::modelSpec() {
    using M = PartnerListPartners;
    static const ModelSpec spec =
        ModelBuilder<M>("PartnerListPartners")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::bussinessProfileId, "bussiness_profile_id", rules::numberAsInteger)
            .field(&M::username, "username", rules::anyAsText)
            .field(&M::countryCode, "countryCode", rules::anyAsText)
            .field(&M::phoneno, "phoneno", rules::anyAsText)
            .field(&M::verifySms, "verify_sms", rules::numberAsInteger)
            .field(&M::verifyEmail, "verify_email", rules::numberAsInteger)
            .field(&M::email, "email", rules::anyAsText)
            .field(&M::registerStatus, "register_status", rules::numberAsInteger)
            .field(&M::userImages, "user_images", rules::rawListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(PartnerListPartners)

} // namespace corvane
