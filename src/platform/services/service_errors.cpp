/*
 * Composes the message of each service error and passes it up to std::runtime_error as UTF-8, so
 * what() returns the full text.
 */
#include "platform/services/service_errors.h"

namespace platform::services {

ServiceError::ServiceError(const QString& message)
    : std::runtime_error(message.toStdString()) {}

ServiceUnavailableError::ServiceUnavailableError(const QString& service)
    : ServiceError(QStringLiteral("%1 is not available on this system").arg(service)) {}

ServiceNotInstalledError::ServiceNotInstalledError(const QString& service)
    : ServiceError(QStringLiteral("No %1 service is installed").arg(service)) {}

// The text names the method first, so the arguments are passed in the reverse of the parameter
// order.
MissingPluginError::MissingPluginError(const QString& channel, const QString& method)
    : ServiceError(QStringLiteral("No implementation found for method %1 on channel %2")
                       .arg(method, channel))
    , channel_(channel)
    , method_(method) {}

// An absent or empty message is replaced by the code in what(), while hostMessage_ keeps what was
// given, so the two cases stay distinguishable.
HostCallError::HostCallError(const QString& code, const std::optional<QString>& message)
    : ServiceError(message && !message->isEmpty() ? *message : code)
    , code_(code)
    , hostMessage_(message) {}

PreferenceKindError::PreferenceKindError(const QString& key, const QString& expected,
                                         const QString& stored)
    : ServiceError(
          QStringLiteral("Preference \"%1\" holds a %2, not a %3").arg(key, stored, expected))
    , key_(key) {}

} // namespace platform::services
