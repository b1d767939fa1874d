// A customer's own vehicle record as the business vehicle record the job sheet screens and the
// vehicle cards read: every field both records have is copied as it is (a missing value stays
// missing, nothing is parsed); the customer record's "customer_id" is not carried, and the
// business-only fields (owner's business phones, address, grade, documents, plans) stay empty.
#pragma once

#include "corvane/models/entity/customer_vehicle_list_vehicle.h"
#include "corvane/models/entity/garage_vehicle_list_data.h"

namespace corvane {

[[nodiscard]] GarageVehicleListData toGarageVehicle(const CustomerVehicleListVehicle& vehicle);

} // namespace corvane
