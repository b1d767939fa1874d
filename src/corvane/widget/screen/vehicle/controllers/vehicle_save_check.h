// The check of a vehicle registration whose answer never came (SaveGuard): the vehicle is
// stored when the service lists a vehicle of the same registration number that it did not
// list before the send.
#pragma once

#include "corvane/api/save_guard.h"

#include <QString>

namespace corvane {

class VehicleSaveCheck final {
public:
    VehicleSaveCheck() = delete;

    // The guard's key of registering this number.
    [[nodiscard]] static QString key(const QString& vehicleNumber);
    // Lists the vehicles matching the number (page 1 of the business's or the customer's
    // vehicle list) and looks for a new one of it.
    [[nodiscard]] static SaveCheck check(const QString& vehicleNumber);
    // A registration number as compared: letters and digits only, in capitals.
    [[nodiscard]] static QString plainNumber(const QString& vehicleNumber);
};

} // namespace corvane
