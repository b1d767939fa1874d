/*
 * Collects the device and app details and keeps the result in one process-wide cache with the time
 * it was made. A call either returns the cached copy or reads each source again, and a source that
 * throws a standard exception leaves its fields empty without stopping the others.
 */
#include "corvane/api/device_info_helper.h"

#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"
#include "platform/async/clock.h"
#include "platform/services/app_info.h"
#include "platform/services/device_info.h"
#include "platform/services/preferences.h"
#include "platform/services/services.h"

#include <exception>
#include <optional>

namespace corvane {

namespace {

// An unset details means nothing has been built yet, and madeAtMs counts only when it is set.
struct Cache {
    std::optional<DeviceInfoHelper::Details> details;
    qint64 madeAtMs = 0;
};

Cache& cache() {
    static Cache instance;
    return instance;
}

// A stored id wins. Otherwise the platform's id is used, and stored only when it is not empty, so
// an empty id never gets saved.
QString storedOrPlatformDeviceId() {
    try {
        auto& store = Constants::prefs();
        const QString stored = store.getString(Constants::kDeviceId).value_or(QString());
        if (!stored.isEmpty())
            return stored;
        const QString fromPlatform = DeviceInfoHelper::getDeviceId();
        if (!fromPlatform.isEmpty())
            store.setString(Constants::kDeviceId, fromPlatform);
        return fromPlatform;
    } catch (const std::exception& error) {
        // A device id of another kind, or a store that cannot be read: use the platform's
        // identifier for this time and store nothing.
        AppLogger::d(QStringLiteral("Device id not readable from preferences: ") +
                     QString::fromUtf8(error.what()));
        // This call stands outside the first try, so it needs its own guard to keep a failure from
        // reaching the caller.
        try {
            return DeviceInfoHelper::getDeviceId();
        } catch (...) {
            return {};
        }
    }
}

} // namespace

DeviceInfoHelper::Details DeviceInfoHelper::getDeviceDetails() {
    auto& clock = platform::async::Clock::instance();
    Cache& kept = cache();
    const qint64 now = clock.nowMs();
    // The lifetime is 43,200,000 ms: details aged 43,199,999 ms are still returned, and at
    // 43,200,000 they are built again.
    if (kept.details && now - kept.madeAtMs < kCacheLifetimeMs)
        return *kept.details;

    Details details;
    auto& services = platform::services::Services::instance();
    try {
        const platform::services::DeviceDetails system = services.deviceInfo().details();
        details.model = system.model;
        details.device = system.name;
    } catch (const std::exception& error) {
        AppLogger::d(QStringLiteral("Device details not available: ") +
                     QString::fromUtf8(error.what()));
    }
    details.deviceId = storedOrPlatformDeviceId();
    try {
        details.version = services.appInfo().version();
    } catch (const std::exception& error) {
        AppLogger::d(QStringLiteral("App version not available: ") +
                     QString::fromUtf8(error.what()));
    }

    // Details with failed reads are cached too, so an empty field can stay for the whole lifetime.
    kept.details = details;
    kept.madeAtMs = now;
    return details;
}

QString DeviceInfoHelper::getDeviceId() {
    return {};
}

void DeviceInfoHelper::clearCache() {
    cache() = Cache{};
}

} // namespace corvane
