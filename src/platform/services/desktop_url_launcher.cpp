#include "platform/services/desktop_url_launcher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStringList>

#ifdef Q_OS_MACOS
#include <CoreServices/CoreServices.h>
#endif

namespace platform::services {

namespace {

// Schemes every desktop opens: the browser, the mail program and the file manager.
bool isAlwaysHandled(const QString& scheme) {
    static const QStringList handled = {QStringLiteral("http"), QStringLiteral("https"),
                                        QStringLiteral("mailto"), QStringLiteral("file")};
    return handled.contains(scheme.toLower());
}

} // namespace

DesktopUrlLauncher::DesktopUrlLauncher()
    : lookup_(&DesktopUrlLauncher::systemHasHandler) {}

DesktopUrlLauncher::DesktopUrlLauncher(SchemeHandlerLookup lookup)
    : lookup_(std::move(lookup)) {}

bool DesktopUrlLauncher::canLaunch(const QUrl& url) const {
    if (!url.isValid() || url.scheme().isEmpty())
        return false;
    if (isAlwaysHandled(url.scheme()))
        return true;
    return lookup_ && lookup_(url);
}

bool DesktopUrlLauncher::launch(const QUrl& url) {
    if (!canLaunch(url))
        return false;
    return QDesktopServices::openUrl(url);
}

bool DesktopUrlLauncher::systemHasHandler(const QUrl& url) {
#if defined(Q_OS_MACOS)
    const QByteArray encoded = url.toEncoded();
    CFURLRef cfUrl =
        CFURLCreateWithBytes(nullptr, reinterpret_cast<const UInt8*>(encoded.constData()),
                             encoded.size(), kCFStringEncodingUTF8, nullptr);
    if (cfUrl == nullptr)
        return false;
    CFURLRef app = LSCopyDefaultApplicationURLForURL(cfUrl, kLSRolesAll, nullptr);
    CFRelease(cfUrl);
    if (app == nullptr)
        return false;
    CFRelease(app);
    return true;
#elif defined(Q_OS_LINUX)
    // The desktop file registered as the default handler of the scheme; none when empty.
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"),
                 QStringLiteral("x-scheme-handler/") + url.scheme().toLower()});
    if (!query.waitForStarted(2000) || !query.waitForFinished(3000))
        return false;
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return false;
    return !query.readAllStandardOutput().trimmed().isEmpty();
#else
    Q_UNUSED(url);
    return false;
#endif
}

} // namespace platform::services
