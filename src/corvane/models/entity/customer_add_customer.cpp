/*
 * Maps the account record that comes back after a customer is added or changed, with the two ids
 * read as integers and the rest as text.
 */
#include "corvane/models/entity/customer_add_customer.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

// The phone key is "mobile_number" here, whereas CustomerListData reads "phoneno" or "mobile", so
// the two tables can't be exchanged. An id must be a JSON number: 7.9 is cut to 7, and the text
// "7" is refused.
const ModelSpec& CustomerAddCustomer::modelSpec() {
    using M = CustomerAddCustomer;
    static const ModelSpec spec =
        ModelBuilder<M>("CustomerAddCustomer")
            .field(&M::userId, "user_id", rules::numberAsInteger)
            .field(&M::countryCode, "countryCode", rules::anyAsText)
            .field(&M::mobileNumber, "mobile_number", rules::anyAsText)
            .field(&M::email, "email", rules::anyAsText)
            .field(&M::name, "name", rules::anyAsText)
            .field(&M::appVersion, "app_version", rules::anyAsText)
            .field(&M::device, "device", rules::anyAsText)
            .field(&M::deviceName, "device_name", rules::anyAsText)
            .field(&M::androidVersion, "android_version", rules::anyAsText)
            .field(&M::updatedAt, "updated_at", rules::anyAsText)
            .field(&M::createdAt, "created_at", rules::anyAsText)
            .field(&M::id, "id", rules::numberAsInteger)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(CustomerAddCustomer)

} // namespace corvane
