/*
 * Maps the business record to and from JSON through one table that pairs each struct member with
 * its key and a conversion rule. The table is built when modelSpec() is first called, and later
 * calls return the same object. The phones depart from the one-key pattern, with two keys for
 * reading and one for writing. Images and services are nested lists whose element types have
 * tables of their own.
 */
#include "corvane/models/entity/get_all_profile_profile_bussiness_profile_data.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& GetAllProfileProfileBussinessProfileData::modelSpec() {
    using M = GetAllProfileProfileBussinessProfileData;
    // The rule and the member's type belong together: rawValue goes with the Json members,
    // anyAsText with QString and the two integer rules with qint64, so a change to one side needs
    // the other. writtenAs() names no member, so it has to stay directly after the phone field it
    // belongs to. For example, a second phone that arrives as business_phone2 "555" fills
    // businessPhoneno2 and is written back as business_phoneno2 "555".
    static const ModelSpec spec =
        ModelBuilder<M>("GetAllProfileProfileBussinessProfileData")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::mainBranchId, "main_branch_id", rules::rawValue)
            .field(&M::categoryId, "category_id", rules::numberAsInteger)
            .field(&M::categoryName, "category_name", rules::anyAsText)
            // Sent as a number or as its text ("12"); both give the core-business id.
            .field(&M::subCategoryId, "sub_category_id", rules::numberOrTextToInteger)
            .field(&M::subCategoryName, "sub_category_name", rules::anyAsText)
            .field(&M::businessName, "business_name", rules::anyAsText)
            .field(&M::slug, "slug", rules::anyAsText)
            .field(&M::gstNumber, "gst_number", rules::rawValue)
            .field(&M::panNumber, "pan_number", rules::rawValue)
            .field(&M::lightBillNumber, "light_bill_number", rules::rawValue)
            .field(&M::businessAddress, "business_address", rules::rawValue)
            .field(&M::businessLocation, "business_location", rules::anyAsText)
            .field(&M::businessArea, "business_area", rules::rawValue)
            .field(&M::businessCity, "business_city", rules::anyAsText)
            .field(&M::businessState, "business_state", rules::anyAsText)
            .field(&M::businessCountry, "business_country", rules::anyAsText)
            .field(&M::businessLatitude, "business_latitude", rules::anyAsText)
            .field(&M::businessLongitude, "business_longitude", rules::anyAsText)
            .field(&M::businessCountrycode, "business_countrycode", rules::anyAsText)
            .field(&M::businessPhoneno, {"business_phone", "business_phoneno"}, rules::anyAsText)
            .writtenAs("business_phoneno")
            .field(&M::businessCountrycode2, "business_countrycode2", rules::anyAsText)
            .field(&M::businessPhoneno2, {"business_phone2", "business_phoneno2"}, rules::anyAsText)
            .writtenAs("business_phoneno2")
            .field(&M::businessCountrycode3, "business_countrycode3", rules::anyAsText)
            .field(&M::businessPhoneno3, {"business_phone3", "business_phoneno3"}, rules::anyAsText)
            .writtenAs("business_phoneno3")
            .field(&M::businessEmail, "business_email", rules::rawValue)
            .field(&M::website, "website", rules::rawValue)
            .field(&M::aboutBusiness, "about_business", rules::rawValue)
            .field(&M::gstVerificationStatus, "gst_verification_status", rules::rawValue)
            .records(&M::businessImages, "business_images", rules::recordListOrNull)
            .records(&M::businessServices, "business_services", rules::recordListOrNull)
            .build();
    // The reference points to the function's static, which lives until program exit, so callers
    // may keep it.
    return spec;
}
VELKORA_MODEL_DEFINE(GetAllProfileProfileBussinessProfileData)

} // namespace corvane
