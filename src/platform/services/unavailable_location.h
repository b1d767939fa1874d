// No position source yet on this desktop: location services read as off, the permission as
// refused for good, and a position request fails with ServiceUnavailableError.
#pragma once

#include "platform/services/location.h"

namespace platform::services {

class UnavailableLocation final : public Location {
public:
    QCoro::Task<bool> isServiceEnabled() override;
    QCoro::Task<LocationPermission> checkPermission() override;
    QCoro::Task<LocationPermission> requestPermission() override;
    QCoro::Task<GeoPosition>
    currentPosition(LocationAccuracy accuracy,
                    std::optional<std::chrono::milliseconds> timeLimit) override;
    bool openAppSettings() override { return false; }
    bool openLocationSettings() override { return false; }
};

} // namespace platform::services
