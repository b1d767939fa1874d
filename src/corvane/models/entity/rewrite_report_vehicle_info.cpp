/*
 * Walks the rows under "data" and edits each "vehicle_info" in place, through references into the
 * caller's object.
 */
#include "corvane/models/entity/rewrite_report_vehicle_info.h"

namespace corvane {

void rewriteReportVehicleInfo(platform::json::JsonObject& answer) {
    const auto data = answer.find("data");
    if (data == answer.end() || !data->value().is_array())
        return;
    for (platform::json::Json& element : data->value().get_array()) {
        if (!element.is_object())
            continue;
        const auto vehicle = element.get_object().find("vehicle_info");
        if (vehicle == element.get_object().end())
            continue;
        platform::json::Json& value = vehicle->value();
        if (value.is_array()) {
            const platform::json::JsonArray& list = value.get_array();
            // The element is copied out first because `list` refers into `value`, whose array is
            // destroyed by the assignment below. A default Json is null, which covers [] and lists
            // such as ["x"].
            platform::json::Json first =
                !list.empty() && list.front().is_object() ? list.front() : platform::json::Json();
            value = std::move(first);
        } else if (value.is_object() && value.get_object().empty()) {
            value = nullptr;
        }
    }
}

} // namespace corvane
