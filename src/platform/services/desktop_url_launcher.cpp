#include "platform/services/desktop_url_launcher.h"

#include <QDesktopServices>

namespace platform::services {

bool DesktopUrlLauncher::canLaunch(const QUrl& url) const {
    return url.isValid() && !url.scheme().isEmpty();
}

bool DesktopUrlLauncher::launch(const QUrl& url) {
    if (!canLaunch(url))
        return false;
    return QDesktopServices::openUrl(url);
}

} // namespace platform::services
