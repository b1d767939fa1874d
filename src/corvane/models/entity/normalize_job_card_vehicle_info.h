// The clean-up that the job card and reminder list fetchers apply to a decoded answer before
// reading it as GarageShopCustomerEmployeeReminderJobCardListEntity: the server sends a job
// card's "vehicle_info" as an object, an empty object or a list, and the record takes one
// vehicle object or none.
#pragma once

#include "platform/json/json.h"

namespace corvane {

// Rewrites, in place, "vehicle_info" of every element of the answer's "data" list that is an
// object with a non-null "vehicle_info": a list becomes its first element when that is an
// object, and null otherwise (also when empty); an empty object becomes null; any other value
// stays. An answer whose "data" is no list is left as it is.
void normalizeJobCardVehicleInfo(platform::json::JsonObject& answer);

} // namespace corvane
