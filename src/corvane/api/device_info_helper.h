// Who the device is, for the request headers: model, name, app version and identifier. The
// details are built once and kept for 12 hours, so a change of the stored device id shows in
// the headers only after that.
#pragma once

#include <QString>

namespace corvane {

class DeviceInfoHelper final {
public:
    DeviceInfoHelper() = delete;

    struct Details {
        // The hardware model, as the system names it; empty where it does not.
        QString model;
        // The machine's name; empty where the system does not give it.
        QString device;
        // Not sent from this desktop build: always empty.
        QString osVersion;
        // The app's version name; empty when it cannot be read.
        QString version;
        // The stored "device_id", or the platform's identifier (none on this build).
        QString deviceId;
        // Always empty.
        QString serialNumber;

        friend bool operator==(const Details&, const Details&) = default;
    };

    static constexpr qint64 kCacheLifetimeMs = 12LL * 60 * 60 * 1000;

    // The cached details while they are younger than 12 hours, else newly built ones. Never
    // fails: anything that cannot be read is the empty text.
    [[nodiscard]] static Details getDeviceDetails();
    // The platform's device identifier: this desktop build sends none, so the empty text.
    [[nodiscard]] static QString getDeviceId();
    // Forgets the cached details (tests).
    static void clearCache();
};

} // namespace corvane
