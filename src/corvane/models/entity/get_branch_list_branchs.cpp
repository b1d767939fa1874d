/*
 * Maps one branch to and from JSON and decides whether it is the main branch. The table returned
 * by modelSpec() puts main_branch_id into a Json member without fixing its type. isMainBranch()
 * then works on that stored value and has to sort out the possible kinds itself. Partners,
 * services and images are nested lists with their own models.
 */
#include "corvane/models/entity/get_branch_list_branchs.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

// Examples: a mainBranchId of 0 or 0.0 gives true, 7 gives false, and the text "0" gives false
// because text is not converted.
bool GetBranchListBranchs::isMainBranch() const {
    // The order matters: the optional is tested first, since using -> on an empty one is undefined
    // behaviour.
    if (!mainBranchId || mainBranchId->is_null())
        return true;
    const auto& value = *mainBranchId;
    // JSON numbers are held as signed, unsigned or floating values, so zero has to be looked for
    // in each form. Each accessor is called only after the check for its own kind.
    if (value.is_int64())
        return value.as_int64() == 0;
    if (value.is_uint64())
        return value.as_uint64() == 0;
    // An exact comparison is enough, as only zero counts: 0.5 is not the main branch.
    if (value.is_double())
        return value.as_double() == 0.0;
    // Reached by values that are neither null nor numbers, such as text, booleans, arrays and
    // objects.
    return false;
}

const ModelSpec& GetBranchListBranchs::modelSpec() {
    using M = GetBranchListBranchs;
    // Keep main_branch_id on rawValue, because isMainBranch() tests the JSON kind. The phones are
    // also raw and have a single key each, business_phoneno and its numbered forms, unlike those
    // in the profile records, which accept a second key.
    static const ModelSpec spec =
        ModelBuilder<M>("GetBranchListBranchs")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::mainBranchId, "main_branch_id", rules::rawValue)
            .field(&M::categoryId, "category_id", rules::numberAsInteger)
            .field(&M::subCategoryId, "sub_category_id", rules::numberAsInteger)
            .field(&M::businessName, "business_name", rules::anyAsText)
            .field(&M::gstNumber, "gst_number", rules::rawValue)
            .field(&M::panNumber, "pan_number", rules::rawValue)
            .field(&M::lightBillNumber, "light_bill_number", rules::rawValue)
            .field(&M::businessAddress, "business_address", rules::rawValue)
            .field(&M::businessLocation, "business_location", rules::anyAsText)
            .field(&M::businessCity, "business_city", rules::anyAsText)
            .field(&M::businessState, "business_state", rules::anyAsText)
            .field(&M::businessCountry, "business_country", rules::anyAsText)
            .field(&M::businessLatitude, "business_latitude", rules::anyAsText)
            .field(&M::businessLongitude, "business_longitude", rules::anyAsText)
            .field(&M::businessCountrycode, "business_countrycode", rules::anyAsText)
            .field(&M::businessPhoneno, "business_phoneno", rules::rawValue)
            .field(&M::businessCountrycode2, "business_countrycode2", rules::anyAsText)
            .field(&M::businessPhoneno2, "business_phoneno2", rules::rawValue)
            .field(&M::businessCountrycode3, "business_countrycode3", rules::anyAsText)
            .field(&M::businessPhoneno3, "business_phoneno3", rules::rawValue)
            .field(&M::businessEmail, "business_email", rules::rawValue)
            .field(&M::website, "website", rules::rawValue)
            .field(&M::aboutBusiness, "about_business", rules::rawValue)
            .field(&M::gstVerificationStatus, "gst_verification_status", rules::rawValue)
            .field(&M::salesmanId, "salesman_id", rules::rawValue)
            .field(&M::isBranch, "is_branch", rules::anyAsText)
            .field(&M::isBranchDisable, "is_branch_disable", rules::anyAsText)
            .records(&M::partner, "partner", rules::recordListOrNull)
            .field(&M::categoryName, "category_name", rules::anyAsText)
            .field(&M::subCategoryName, "sub_category_name", rules::anyAsText)
            .records(&M::businessService, "business_service", rules::recordListOrNull)
            .records(&M::businessImage, "business_image", rules::recordListOrNull)
            .field(&M::vehicleRepairCount, "vehicle_repair_count", rules::anyAsText)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GetBranchListBranchs)

} // namespace corvane
