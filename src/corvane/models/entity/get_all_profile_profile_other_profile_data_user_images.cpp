/*
 * Gives the JSON table for one entry of the user's userImages list, with the image's kind carried
 * as text in status.
 */
#include "corvane/models/entity/get_all_profile_profile_other_profile_data_user_images.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& GetAllProfileProfileOtherProfileDataUserImages::modelSpec() {
    using M = GetAllProfileProfileOtherProfileDataUserImages;
    // The keys match those of the business images, but the table is tied to this struct's members
    // through M, so each image type keeps a table of its own.
    static const ModelSpec spec = ModelBuilder<M>("GetAllProfileProfileOtherProfileDataUserImages")
                                      .field(&M::id, "id", rules::numberAsInteger)
                                      .field(&M::imageUrl, "image_url", rules::anyAsText)
                                      .field(&M::status, "status", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GetAllProfileProfileOtherProfileDataUserImages)

} // namespace corvane
