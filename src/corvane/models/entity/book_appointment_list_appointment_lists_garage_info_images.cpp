/*
 * Maps a photo record of the business to its three JSON keys, in a table built once and then
 * shared. BookAppointmentListAppointmentListsGarageInfo lists these records under "images", so a
 * change here also changes what that parent reads and writes.
 */
#include "corvane/models/entity/book_appointment_list_appointment_lists_garage_info_images.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& BookAppointmentListAppointmentListsGarageInfoImages::modelSpec() {
    using M = BookAppointmentListAppointmentListsGarageInfoImages;
    static const ModelSpec spec =
        ModelBuilder<M>("BookAppointmentListAppointmentListsGarageInfoImages")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::imageUrl, "image_url", rules::anyAsText)
            .field(&M::status, "status", rules::anyAsText)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(BookAppointmentListAppointmentListsGarageInfoImages)

} // namespace corvane
