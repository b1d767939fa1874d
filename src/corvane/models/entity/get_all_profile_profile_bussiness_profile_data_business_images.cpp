/*
 * Gives the JSON table for one image in the business record's businessImages list: an integer id
 * with two text values.
 */
#include "corvane/models/entity/get_all_profile_profile_bussiness_profile_data_business_images.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& GetAllProfileProfileBussinessProfileDataBusinessImages::modelSpec() {
    using M = GetAllProfileProfileBussinessProfileDataBusinessImages;
    // A function-local static is initialised once, even when threads make the first call together,
    // so the images of a list share one table.
    static const ModelSpec spec =
        ModelBuilder<M>("GetAllProfileProfileBussinessProfileDataBusinessImages")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::imageUrl, "image_url", rules::anyAsText)
            .field(&M::status, "status", rules::anyAsText)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GetAllProfileProfileBussinessProfileDataBusinessImages)

} // namespace corvane
