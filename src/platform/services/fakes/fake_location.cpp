/*
 * Answers location queries from values the test has set. Position and geocode requests are counted
 * before an error is thrown, so failures count too. A position is given without regard to the
 * service or permission state.
 */
#include "platform/services/fakes/fake_location.h"

#include "platform/services/service_errors.h"

namespace platform::services {

QCoro::Task<bool> FakeLocation::isServiceEnabled() {
    co_return serviceEnabled_;
}

QCoro::Task<LocationPermission> FakeLocation::checkPermission() {
    co_return permission_;
}

QCoro::Task<LocationPermission> FakeLocation::requestPermission() {
    ++permissionRequests_;
    // The outcome is stored, so checkPermission() reports it from then on; with none set, the
    // current permission stands.
    if (afterRequest_)
        permission_ = *afterRequest_;
    co_return permission_;
}

QCoro::Task<GeoPosition>
FakeLocation::currentPosition(LocationAccuracy accuracy,
                              std::optional<std::chrono::milliseconds> timeLimit) {
    ++positionRequests_;
    lastAccuracy_ = accuracy;
    lastTimeLimit_ = timeLimit;
    if (!positionError_.isEmpty())
        throw ServiceError(positionError_);
    const GeoPosition position = position_; // co_return of the member would move out of it
    co_return position;
}

QCoro::Task<QList<Placemark>> FakeLocation::reverseGeocode(double, double) {
    ++reverseGeocodes_;
    if (!geocodeError_.isEmpty())
        throw ServiceError(geocodeError_);
    // Copied for the same reason as the position above.
    const QList<Placemark> placemarks = placemarks_;
    co_return placemarks;
}

} // namespace platform::services
