// The device's position and the user's permission to read it.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

#include <chrono>
#include <optional>

namespace platform::services {

enum class LocationPermission {
    Denied,        // not granted; asking again may grant it
    DeniedForever, // not granted and the system will not ask again
    WhileInUse,
    Always,
    UnableToDetermine,
};

enum class LocationAccuracy {
    Lowest,
    Low,
    Medium,
    High,
    Best,
};

struct GeoPosition {
    double latitude = 0;  // decimal degrees
    double longitude = 0; // decimal degrees
    double accuracyMeters = 0;
    QDateTime timestamp;
};

// One reverse-geocoding result: the address parts the system's geocoder knows for a position
// (empty where it knows none).
struct Placemark {
    QString street;
    QString subLocality;
    QString locality;
    QString subAdministrativeArea;
    QString administrativeArea; // the state
    QString country;
    QString postalCode;
};

class Location {
public:
    virtual ~Location() = default;
    virtual QCoro::Task<bool> isServiceEnabled() = 0;
    virtual QCoro::Task<LocationPermission> checkPermission() = 0;
    virtual QCoro::Task<LocationPermission> requestPermission() = 0;
    // The current position. Throws ServiceUnavailableError where there is no position source,
    // and a ServiceError when none arrives within the time limit.
    virtual QCoro::Task<GeoPosition>
    currentPosition(LocationAccuracy accuracy,
                    std::optional<std::chrono::milliseconds> timeLimit) = 0;
    // The system geocoder's place marks for a position, best first. By default there is no
    // geocoder: throws ServiceUnavailableError.
    virtual QCoro::Task<QList<Placemark>> reverseGeocode(double latitude, double longitude);
    // Opens the system's settings page of the app or of location services; false when it
    // cannot be opened.
    virtual bool openAppSettings() = 0;
    virtual bool openLocationSettings() = 0;
};

} // namespace platform::services
