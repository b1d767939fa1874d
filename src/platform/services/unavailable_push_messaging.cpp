#include "platform/services/unavailable_push_messaging.h"

#include "platform/services/service_errors.h"

namespace platform::services {

namespace {
QString serviceName() {
    return QStringLiteral("Push messaging");
}
} // namespace

QCoro::Task<NotificationPermission> UnavailablePushMessaging::requestPermission() {
    throw ServiceUnavailableError(serviceName());
    co_return NotificationPermission::NotDetermined;
}

QCoro::Task<void> UnavailablePushMessaging::setAutoInitEnabled(bool) {
    throw ServiceUnavailableError(serviceName());
    co_return;
}

QCoro::Task<QString> UnavailablePushMessaging::getToken() {
    throw ServiceUnavailableError(serviceName());
    co_return QString();
}

} // namespace platform::services
