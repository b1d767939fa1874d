/*
 * Gives the JSON table for one entry in the business record's businessServices list: the entry's
 * id, the service's id and its name.
 */
#include "corvane/models/entity/get_all_profile_profile_bussiness_profile_data_business_services.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& GetAllProfileProfileBussinessProfileDataBusinessServices::modelSpec() {
    using M = GetAllProfileProfileBussinessProfileDataBusinessServices;
    // The two ids use different rules because their members differ: id is a qint64, while
    // serviceId is a QString and must be compared as text.
    static const ModelSpec spec =
        ModelBuilder<M>("GetAllProfileProfileBussinessProfileDataBusinessServices")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::serviceId, "service_id", rules::anyAsText)
            .field(&M::serviceName, "service_name", rules::anyAsText)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GetAllProfileProfileBussinessProfileDataBusinessServices)

} // namespace corvane
