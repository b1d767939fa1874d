#include "platform/services/desktop_connectivity.h"

#include <QNetworkInformation>

namespace platform::services {

bool DesktopConnectivity::isOnline() const {
    // The backend is loaded on the first check rather than at construction: loading it talks
    // to the system's network manager.
    if (!backendTried_) {
        backendTried_ = true;
        if (!QNetworkInformation::instance())
            QNetworkInformation::loadDefaultBackend();
    }
    const QNetworkInformation* info = QNetworkInformation::instance();
    if (!info)
        return true;
    return info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

} // namespace platform::services
