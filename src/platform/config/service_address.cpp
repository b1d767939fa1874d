/*
 * Judges an address by its text alone, without a name lookup: a strict parse, then the scheme,
 * then the host.
 */
#include "platform/config/service_address.h"

#include <QHostAddress>
#include <QUrl>

namespace platform::config {

bool ServiceAddress::isAllowed(const QString& url) {
    const QString text = url.trimmed();
    if (text.isEmpty())
        return true;
    const QUrl address(text, QUrl::StrictMode);
    // "localhost:8787" ends here: it parses with "localhost" as the scheme and no host.
    if (!address.isValid() || address.host().isEmpty())
        return false;
    const QString scheme = address.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const QString host = address.host().toLower();
    if (host == QLatin1String("localhost"))
        return true;
    // Only a literal IP parses; any other host name gives a null address and is refused.
    const QHostAddress ip(host);
    return !ip.isNull() && ip.isLoopback();
}

} // namespace platform::config
