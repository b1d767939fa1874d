/*
 * Maps the user's personal and employment record to and from JSON through a table that is built
 * once, on the first call of modelSpec(). Apart from the two leading ids, the category name and
 * the image list, the entries use rawValue and land in Json members. Code that reads those members
 * therefore has to check which kind of JSON value it holds. The phones have two keys for reading
 * and one for writing.
 */
#include "corvane/models/entity/get_all_profile_profile_other_profile_data.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

// Callers get a reference to one shared, constant table, so nothing they do with a single record
// can alter the mapping for others.
const ModelSpec& GetAllProfileProfileOtherProfileData::modelSpec() {
    using M = GetAllProfileProfileOtherProfileData;
    // The phone entries use rawValue here, while the business record reads the same keys with
    // anyAsText. A business_phone of 555 sent as a number thus stays a JSON number in this record
    // and is written as one under business_phoneno. Each writtenAs() relies on its position after
    // the phone field, so a new entry must not be put between the two. userImages needs records()
    // instead of field(), because its elements are models themselves.
    static const ModelSpec spec =
        ModelBuilder<M>("GetAllProfileProfileOtherProfileData")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::categoryId, "category_id", rules::numberAsInteger)
            .field(&M::categoryName, "category_name", rules::anyAsText)
            .field(&M::jobTitleId, "job_title_id", rules::rawValue)
            .field(&M::jobTitleName, "job_title_name", rules::rawValue)
            .field(&M::address, "address", rules::rawValue)
            .field(&M::location, "location", rules::rawValue)
            .field(&M::city, "city", rules::rawValue)
            .field(&M::state, "state", rules::rawValue)
            .field(&M::country, "country", rules::rawValue)
            .field(&M::latitude, "latitude", rules::rawValue)
            .field(&M::longitude, "longitude", rules::rawValue)
            .field(&M::aadharNumber, "aadhar_number", rules::rawValue)
            .field(&M::panNumber, "pan_number", rules::rawValue)
            .field(&M::lightBillNumber, "light_bill_number", rules::rawValue)
            .field(&M::drivingLicenceNumber, "driving_licence_number", rules::rawValue)
            .field(&M::joiningDate, "joining_date", rules::rawValue)
            .field(&M::salary, "salary", rules::rawValue)
            .field(&M::commission, "commission", rules::rawValue)
            .field(&M::workExperience, "work_experience", rules::rawValue)
            .field(&M::companyName, "company_name", rules::rawValue)
            .field(&M::workTypeId, "work_type_id", rules::rawValue)
            .field(&M::workTypeName, "work_type_name", rules::rawValue)
            .field(&M::businessCountrycode, "business_countrycode", rules::rawValue)
            .field(&M::businessPhoneno, {"business_phone", "business_phoneno"}, rules::rawValue)
            .writtenAs("business_phoneno")
            .field(&M::businessCountrycode2, "business_countrycode2", rules::rawValue)
            .field(&M::businessPhoneno2, {"business_phone2", "business_phoneno2"}, rules::rawValue)
            .writtenAs("business_phoneno2")
            .field(&M::businessCountrycode3, "business_countrycode3", rules::rawValue)
            .field(&M::businessPhoneno3, {"business_phone3", "business_phoneno3"}, rules::rawValue)
            .writtenAs("business_phoneno3")
            .field(&M::gstNumber, "gst_number", rules::rawValue)
            .field(&M::commissionYesNo, "commission_yes_no", rules::rawValue)
            .field(&M::anniversaryDate, "anniversary_date", rules::rawValue)
            .field(&M::birthdayDate, "birthday_date", rules::rawValue)
            .field(&M::pinCode, "pin_code", rules::rawValue)
            .field(&M::customerGradeId, "customer_grade_id", rules::rawValue)
            .field(&M::customerGradeName, "customer_grade_name", rules::rawValue)
            .records(&M::userImages, "user_images", rules::recordListOrNull)
            .build();
    return spec;
}
// Must name the same struct as VELKORA_MODEL in the header, so rename both together.
VELKORA_MODEL_DEFINE(GetAllProfileProfileOtherProfileData)

} // namespace corvane
