// Push messages and the device's push token.
#pragma once

#include <QString>

#include <QCoro/QCoroTask>

namespace platform::services {

enum class NotificationPermission {
    NotDetermined,
    Denied,
    Authorized,
    Provisional,
};

class PushMessaging {
public:
    virtual ~PushMessaging() = default;
    [[nodiscard]] virtual bool isAvailable() const = 0;
    // Asks the user to allow alerts, badges and sounds. Throws ServiceUnavailableError where
    // there is no push service.
    virtual QCoro::Task<NotificationPermission> requestPermission() = 0;
    // Turns automatic creation of the token on or off. Throws ServiceUnavailableError where
    // there is no push service.
    virtual QCoro::Task<void> setAutoInitEnabled(bool enabled) = 0;
    // The device's push token; an empty text while the service has none yet. Throws
    // ServiceUnavailableError where there is no push service, so callers treat the attempt as
    // a failed one.
    virtual QCoro::Task<QString> getToken() = 0;
};

} // namespace platform::services
