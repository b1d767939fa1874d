#include "platform/services/unavailable_location.h"

#include "platform/services/service_errors.h"

namespace platform::services {

QCoro::Task<bool> UnavailableLocation::isServiceEnabled() {
    co_return false;
}

QCoro::Task<LocationPermission> UnavailableLocation::checkPermission() {
    co_return LocationPermission::DeniedForever;
}

QCoro::Task<LocationPermission> UnavailableLocation::requestPermission() {
    co_return LocationPermission::DeniedForever;
}

QCoro::Task<GeoPosition>
UnavailableLocation::currentPosition(LocationAccuracy, std::optional<std::chrono::milliseconds>) {
    throw ServiceUnavailableError(QStringLiteral("Location"));
    co_return GeoPosition{};
}

} // namespace platform::services
