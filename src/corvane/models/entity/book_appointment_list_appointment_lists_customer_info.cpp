/*
 * Maps the customer attached to an appointment between JSON and the struct. The contact fields are
 * read as text, while the location, address and picture address keep their JSON value.
 */
#include "corvane/models/entity/book_appointment_list_appointment_lists_customer_info.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& BookAppointmentListAppointmentListsCustomerInfo::modelSpec() {
    using M = BookAppointmentListAppointmentListsCustomerInfo;
    // Fields with `rawValue` are not turned into text here, so code that shows an address has to
    // check the kind of the value first.
    static const ModelSpec spec =
        ModelBuilder<M>("BookAppointmentListAppointmentListsCustomerInfo")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::username, "username", rules::anyAsText)
            .field(&M::email, "email", rules::anyAsText)
            .field(&M::phone, "phone", rules::anyAsText)
            .field(&M::location, "location", rules::rawValue)
            .field(&M::address, "address", rules::rawValue)
            .field(&M::profileImageUrl, "profile_image_url", rules::rawValue)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(BookAppointmentListAppointmentListsCustomerInfo)

} // namespace corvane
