/*
 * Judges a link by its lower-cased scheme: whatever may be downloaded may also be opened, and
 * opening adds mailto and tel, which carry no host to check.
 */
#include "platform/services/link_rule.h"

#include <QStringList>

namespace platform::services {

bool LinkRule::mayOpen(const QUrl& url) {
    if (mayDownload(url))
        return true;
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("mailto") || scheme == QLatin1String("tel"));
}

bool LinkRule::mayDownload(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("https") || scheme == QLatin1String("http")) &&
           !url.host().isEmpty();
}

} // namespace platform::services
