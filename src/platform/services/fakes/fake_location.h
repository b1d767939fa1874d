// Location scripted by a test: service on, permission granted while in use, a position at
// (0, 0) and no place marks until told otherwise. Counts every request.
#pragma once

#include "platform/services/location.h"

namespace platform::services {

class FakeLocation final : public Location {
public:
    QCoro::Task<bool> isServiceEnabled() override;
    QCoro::Task<LocationPermission> checkPermission() override;
    QCoro::Task<LocationPermission> requestPermission() override;
    QCoro::Task<GeoPosition>
    currentPosition(LocationAccuracy accuracy,
                    std::optional<std::chrono::milliseconds> timeLimit) override;
    // Answers the scripted place marks, or fails with a ServiceError when an error is set.
    QCoro::Task<QList<Placemark>> reverseGeocode(double latitude, double longitude) override;
    bool openAppSettings() override {
        ++appSettingsOpened_;
        return true;
    }
    bool openLocationSettings() override {
        ++locationSettingsOpened_;
        return true;
    }

    void setServiceEnabled(bool enabled) { serviceEnabled_ = enabled; }
    void setPermission(LocationPermission permission) { permission_ = permission; }
    // What a permission request answers; the permission is that afterwards.
    void setPermissionAfterRequest(LocationPermission permission) { afterRequest_ = permission; }
    void setPosition(const GeoPosition& position) {
        position_ = position;
        positionError_.clear();
    }
    // Position requests fail with a ServiceError carrying the message.
    void setPositionError(const QString& message) { positionError_ = message; }

    void setPlacemarks(const QList<Placemark>& placemarks) {
        placemarks_ = placemarks;
        geocodeError_.clear();
    }
    void setReverseGeocodeError(const QString& message) { geocodeError_ = message; }
    [[nodiscard]] int reverseGeocodeCount() const { return reverseGeocodes_; }

    [[nodiscard]] int permissionRequestCount() const { return permissionRequests_; }
    [[nodiscard]] int positionRequestCount() const { return positionRequests_; }
    [[nodiscard]] std::optional<LocationAccuracy> lastAccuracy() const { return lastAccuracy_; }
    [[nodiscard]] std::optional<std::chrono::milliseconds> lastTimeLimit() const {
        return lastTimeLimit_;
    }
    [[nodiscard]] int appSettingsOpenCount() const { return appSettingsOpened_; }
    [[nodiscard]] int locationSettingsOpenCount() const { return locationSettingsOpened_; }

private:
    bool serviceEnabled_ = true;
    LocationPermission permission_ = LocationPermission::WhileInUse;
    std::optional<LocationPermission> afterRequest_;
    GeoPosition position_;
    QString positionError_;
    int permissionRequests_ = 0;
    int positionRequests_ = 0;
    std::optional<LocationAccuracy> lastAccuracy_;
    std::optional<std::chrono::milliseconds> lastTimeLimit_;
    QList<Placemark> placemarks_;
    QString geocodeError_;
    int reverseGeocodes_ = 0;
    int appSettingsOpened_ = 0;
    int locationSettingsOpened_ = 0;
};

} // namespace platform::services
