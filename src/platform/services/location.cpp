#include "platform/services/location.h"

#include "platform/services/service_errors.h"

namespace platform::services {

QCoro::Task<QList<Placemark>> Location::reverseGeocode(double, double) {
    // Neither Qt Positioning nor the desktop backends offer a reverse geocoder.
    throw ServiceUnavailableError(QStringLiteral("Reverse geocoding"));
    co_return QList<Placemark>{};
}

} // namespace platform::services
