/*
 * Describes how the booked business maps to JSON: ten plain members and a nested list of photo
 * records. The photos bring their own table from
 * BookAppointmentListAppointmentListsGarageInfoImages, so their keys are changed there and not
 * here.
 */
#include "corvane/models/entity/book_appointment_list_appointment_lists_garage_info.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& BookAppointmentListAppointmentListsGarageInfo::modelSpec() {
    using M = BookAppointmentListAppointmentListsGarageInfo;
    // Images goes through records() instead of field() because its elements are models: an
    // "images" array of two objects stands for two records with their own id, image_url and
    // status. Address takes rawValue to match its Json member, while location next to it is text.
    static const ModelSpec spec = ModelBuilder<M>("BookAppointmentListAppointmentListsGarageInfo")
                                      .field(&M::id, "id", rules::numberAsInteger)
                                      .field(&M::username, "username", rules::anyAsText)
                                      .field(&M::email, "email", rules::anyAsText)
                                      .field(&M::phone, "phone", rules::anyAsText)
                                      .field(&M::location, "location", rules::anyAsText)
                                      .field(&M::address, "address", rules::rawValue)
                                      .field(&M::businessName, "business_name", rules::anyAsText)
                                      .field(&M::city, "city", rules::anyAsText)
                                      .field(&M::state, "state", rules::anyAsText)
                                      .field(&M::country, "country", rules::anyAsText)
                                      .records(&M::images, "images", rules::recordListOrNull)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(BookAppointmentListAppointmentListsGarageInfo)

} // namespace corvane
