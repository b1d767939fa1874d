#include "corvane/models/entity/normalize_job_card_vehicle_info.h"

namespace corvane {

void normalizeJobCardVehicleInfo(platform::json::JsonObject& answer) {
    platform::json::Json* data = answer.if_contains("data");
    if (!data || !data->is_array())
        return;
    for (platform::json::Json& element : data->get_array()) {
        if (!element.is_object())
            continue;
        platform::json::Json* vehicle = element.get_object().if_contains("vehicle_info");
        if (!vehicle || vehicle->is_null())
            continue;
        if (vehicle->is_array()) {
            const platform::json::JsonArray& list = vehicle->get_array();
            if (!list.empty() && list.front().is_object()) {
                platform::json::Json first = list.front();
                *vehicle = std::move(first);
            } else {
                *vehicle = nullptr;
            }
        } else if (vehicle->is_object() && vehicle->get_object().empty()) {
            *vehicle = nullptr;
        }
    }
}

} // namespace corvane
