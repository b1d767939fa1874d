/*
 * Answers each call from QCoreApplication's current settings without caching, so a value set later
 * is seen.
 */
#include "platform/services/desktop_app_info.h"

#include <QCoreApplication>

namespace platform::services {

QString DesktopAppInfo::appName() const {
    return QCoreApplication::applicationName();
}

QString DesktopAppInfo::version() const {
    return QCoreApplication::applicationVersion();
}

} // namespace platform::services
