/*
 * Maps the image deletion answer to two members. The result sits under "success", so a check
 * written for the "status" of the list answers finds no such member on this model.
 */
#include "corvane/models/entity/business_image_delete_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& BusinessImageDeleteEntity::modelSpec() {
    using M = BusinessImageDeleteEntity;
    static const ModelSpec spec = ModelBuilder<M>("BusinessImageDeleteEntity")
                                      .field(&M::success, "success", rules::numberAsInteger)
                                      .field(&M::message, "message", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(BusinessImageDeleteEntity)

} // namespace corvane
