#include "corvane/models/entity/garage_vehicle_list_data_user_images.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& GarageVehicleListDataUserImages::modelSpec() {
    using M = GarageVehicleListDataUserImages;
    static const ModelSpec spec = ModelBuilder<M>("GarageVehicleListDataUserImages")
                                      .field(&M::id, "id", rules::numberAsInteger)
                                      .field(&M::imageUrl, "image_url", rules::anyAsText)
                                      .field(&M::status, "status", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GarageVehicleListDataUserImages)

} // namespace corvane
