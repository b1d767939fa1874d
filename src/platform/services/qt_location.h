// The position from the system's positioning backend (GeoClue on Linux, CoreLocation on
// macOS) through Qt Positioning. Without a backend, location services read as off.
//
// The toolkit has no permission API of its own here: the permission reads as granted while the
// backend answers, and as refused for good once it has reported that access was denied (the
// system then has to allow the app in its own settings).
#pragma once

#include "platform/services/location.h"

#include <memory>

class QGeoPositionInfoSource;

namespace platform::services {

class QtLocation final : public Location {
public:
    QtLocation();
    ~QtLocation() override;
    QtLocation(const QtLocation&) = delete;
    QtLocation& operator=(const QtLocation&) = delete;

    QCoro::Task<bool> isServiceEnabled() override;
    QCoro::Task<LocationPermission> checkPermission() override;
    QCoro::Task<LocationPermission> requestPermission() override;
    // Throws ServiceUnavailableError without a backend, and ServiceError when the backend
    // fails or gives no position within the time limit.
    QCoro::Task<GeoPosition>
    currentPosition(LocationAccuracy accuracy,
                    std::optional<std::chrono::milliseconds> timeLimit) override;
    // The desktop has no settings page that a program can open for these.
    bool openAppSettings() override { return false; }
    bool openLocationSettings() override { return false; }

private:
    // The backend, made on first use; null when the system has none.
    QGeoPositionInfoSource* source();

    std::unique_ptr<QGeoPositionInfoSource> source_;
    bool sourceTried_ = false;
    bool accessDenied_ = false;
};

} // namespace platform::services
