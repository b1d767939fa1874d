#include "corvane/models/entity/sales_garage_add_list_garage_partner.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& SalesGarageAddListGaragePartner::modelSpec() {
    using M = SalesGarageAddListGaragePartner;
    static const ModelSpec spec =
        ModelBuilder<M>("SalesGarageAddListGaragePartner")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::username, "username", rules::anyAsText)
            .field(&M::countryCode, "countryCode", rules::anyAsText)
            .field(&M::phoneno, "phoneno", rules::anyAsText)
            .field(&M::email, "email", rules::anyAsText)
            .field(&M::address, "address", rules::rawValue)
            .field(&M::location, "location", rules::rawValue)
            .field(&M::city, "city", rules::rawValue)
            .field(&M::state, "state", rules::rawValue)
            .field(&M::country, "country", rules::rawValue)
            .field(&M::aadharNumber, "aadhar_number", rules::rawValue)
            .field(&M::panNumber, "pan_number", rules::rawValue)
            .field(&M::lightBillNumber, "light_bill_number", rules::rawValue)
            .field(&M::drivingLicenceNumber, "driving_licence_number", rules::rawValue)
            .field(&M::birthdayDate, "birthday_date", rules::anyAsText)
            .field(&M::anniversaryDate, "anniversary_date", rules::anyAsText)
            .field(&M::userImages, "user_images", rules::rawListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(SalesGarageAddListGaragePartner)

} // namespace corvane
