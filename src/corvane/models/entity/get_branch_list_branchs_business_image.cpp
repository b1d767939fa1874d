/*
 * Gives the JSON table for one entry of a branch's businessImage list, whose status tells document
 * images apart.
 */
#include "corvane/models/entity/get_branch_list_branchs_business_image.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& GetBranchListBranchsBusinessImage::modelSpec() {
    using M = GetBranchListBranchsBusinessImage;
    // The member pointers fix both the target field and its type, so a rename in the struct stops
    // this from compiling, whereas a changed JSON key would go unnoticed.
    static const ModelSpec spec = ModelBuilder<M>("GetBranchListBranchsBusinessImage")
                                      .field(&M::id, "id", rules::numberAsInteger)
                                      .field(&M::imageUrl, "image_url", rules::anyAsText)
                                      .field(&M::status, "status", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GetBranchListBranchsBusinessImage)

} // namespace corvane
