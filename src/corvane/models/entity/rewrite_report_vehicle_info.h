// The clean-up that the employee delivery report and the commission report make on a decoded
// answer before reading it: the server sometimes sends a row's "vehicle_info" as a list or as
// an empty object.
#pragma once

#include "platform/json/json.h"

namespace corvane {

// In each element of "data" that is an object with a "vehicle_info" other than null: a list is
// replaced by its first element when that is an object, else by null; an empty object by
// null. Anything else is left as it is (the model's rules then decide).
void rewriteReportVehicleInfo(platform::json::JsonObject& answer);

} // namespace corvane
