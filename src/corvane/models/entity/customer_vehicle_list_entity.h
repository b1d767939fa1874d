// The "customer_vehicle_list" answer as the customer app reads it: the signed-in customer's own
// vehicles. A lighter twin of the business vehicle record: ids are parsed from their text and
// never fail, there are no alternative keys, no address, tax numbers, images or AMC plans.
#pragma once

#include "corvane/models/entity/customer_vehicle_list_vehicle.h"
#include "platform/json/model.h"

namespace corvane {

struct CustomerVehicleListEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<QList<CustomerVehicleListVehicle>> vehicle{};

    VELKORA_MODEL(CustomerVehicleListEntity);
};

} // namespace corvane
