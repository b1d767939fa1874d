// The device's position and a readable address for it: the one-time location disclosure, the
// platform's service and permission checks, time limits so that no screen waits forever,
// reverse geocoding through the maps web service, and the last chosen location kept in the
// preferences ("user_location", "user_latitude", "user_longitude").
//
//     LocationHelper::Target target{this, &isLocationLoading, &userLatitude, &userLongitude,
//                                   &userLocation, [this](const QString& a) { ... }};
//     const bool found = co_await LocationHelper::getCurrentLocation(target, 10s, onFound);
//
// No operation throws: refusals, time-outs and failures become nothing or false, with a log
// line. The geocoding key never reaches a log line.
#pragma once

#include "platform/services/location.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

namespace platform::state {
template <typename T>
class Rx;
}

namespace corvane {

class LocationHelper final {
public:
    LocationHelper() = delete;

    // The caller's location state. The fields belong to `owner`; work that ends after the owner
    // has gone (or, for a controller, has been closed) touches none of them, and no dialog of
    // the fetch opens for it.
    struct Target {
        QPointer<const QObject> owner;
        platform::state::Rx<bool>* loading = nullptr;
        platform::state::Rx<QString>* latitude = nullptr;  // decimal degrees as text, "" unknown
        platform::state::Rx<QString>* longitude = nullptr; // decimal degrees as text, "" unknown
        platform::state::Rx<QString>* location = nullptr;  // the address label
        // Puts a text into the visible address field (caret and composing range cleared).
        std::function<void(const QString& text)> setAddressText;
    };

    // Receives the coordinates as soon as they are known (not awaited).
    using OnLocationObtained =
        std::function<void(const QString& latitude, const QString& longitude)>;

    // The prompts shown on the way to a position. Each completes when its dialog has closed.
    struct Prompts {
        // The location disclosure: true only when the user accepted it.
        std::function<QCoro::Task<bool>()> disclosure;
        std::function<QCoro::Task<>()> permissionDenied;
        std::function<QCoro::Task<>()> servicesDisabled;
    };
    // Replaces the prompts (tests); a missing function restores that dialog.
    static void setPrompts(Prompts prompts);

    // Time limits of the platform's permission check and request.
    static constexpr qint64 kPermissionCheckLimitMs = 5'000;
    static constexpr qint64 kPermissionRequestLimitMs = 30'000;
    // How long a second getCurrentLocation waits for one already running: 30 steps of 500 ms.
    static constexpr qint64 kWaitStepMs = 500;
    static constexpr int kWaitSteps = 30;
    // The limit of ensureLocationAvailable's own position request, and of a geocoding request.
    static constexpr std::chrono::milliseconds kEnsureTimeLimit{15'000};
    static constexpr int kGeocodeTimeLimitMs = 10'000;

    // True when a location is known afterwards: already set, restored from the preferences, or
    // found now (within 15 s, without a callback).
    static QCoro::Task<bool> ensureLocationAvailable(Target target);

    // Sets the target's coordinates from the device's position (medium accuracy, within
    // `timeLimit` when given) and answers whether coordinates are set now. While another call
    // holds the target's loading flag, this one waits for it (at most 15 s) instead of asking
    // the platform again. The address is resolved afterwards, in the background; when one is
    // found it becomes the label and the field's text and the three keys are saved.
    static QCoro::Task<bool> getCurrentLocation(Target target,
                                                std::optional<std::chrono::milliseconds> timeLimit,
                                                OnLocationObtained onLocationObtained = {});

    // The position after the disclosure, service and permission checks; nothing when refused,
    // switched off, timed out or failed. The disclosure and the refusal dialogs are asked for
    // `owner` (a screen or controller; null: no one in particular): once it has gone (see
    // AppDialogHelper) none of them opens and the answer is nothing.
    static QCoro::Task<std::optional<platform::services::GeoPosition>>
    getCurrentPosition(platform::services::LocationAccuracy desiredAccuracy =
                           platform::services::LocationAccuracy::Medium,
                       std::optional<std::chrono::milliseconds> timeLimit = std::nullopt,
                       const QObject* owner = nullptr);

    // The first formatted address the maps geocoding web service gives for the coordinates;
    // nothing when there is none, no key is configured, or the request fails.
    static QCoro::Task<std::optional<QString>> getAddressFromCoordinates(double latitude,
                                                                         double longitude);

    // Writes "user_location", "user_latitude" and "user_longitude", in that order.
    static void saveLocationData(const QString& latitude, const QString& longitude,
                                 const QString& location);
    // Reads the three keys back into the target, only when all three are stored.
    static void restoreLocationData(const Target& target);
    // Sets the target's coordinates from the two coordinate keys ("" when absent).
    static void loadCachedLocation(const Target& target);

    // Where the maps geocoding web service is reached: its base URL (no trailing slash) and
    // the key. By default the public maps host and the build setting VELKORA_GEOCODE_API_KEY.
    struct GeocodeService {
        QString baseUrl;
        QString apiKey;
    };
    [[nodiscard]] static GeocodeService geocodeService();
    // Test seam: another service until reset with nothing.
    static void setGeocodeServiceOverride(std::optional<GeocodeService> service);

private:
    // Whom a fetch's prompts are for.
    struct Asker {
        QPointer<const QObject> object;
        bool named = false;
        // Named, and destroyed or gone since.
        [[nodiscard]] bool gone() const;
    };
    static QCoro::Task<bool> ensureLocationDisclosure(Asker asker);
    static QCoro::Task<> showPermissionDeniedDialog(Asker asker);
    static QCoro::Task<> showLocationServicesDisabledDialog(Asker asker);
    static QCoro::Task<> resolveAddressInBackground(Target target, double latitude,
                                                    double longitude);
};

} // namespace corvane
