/*
 * Decides whether a link may be opened and then passes it to the desktop. The checks run in order:
 * validity, web and mail schemes, local files, and last the scheme lookup given at construction.
 * Local files are compared with a set that rememberSavedFile() fills, so a file must be registered
 * there before its link is launched. launch() applies the same decision itself.
 */
#include "platform/services/desktop_url_launcher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStringList>

#ifdef Q_OS_MACOS
#include <CoreServices/CoreServices.h>
#endif

namespace platform::services {

namespace {

// Schemes every desktop opens: the browser and the mail program.
bool isAlwaysHandled(const QString& scheme) {
    static const QStringList handled = {QStringLiteral("http"), QStringLiteral("https"),
                                        QStringLiteral("mailto")};
    return handled.contains(scheme.toLower());
}

// One set serves all launchers in the process. It lives in memory only, so it starts empty on each
// run.
QSet<QString>& savedFiles() {
    static QSet<QString> paths;
    return paths;
}

// Resolves symbolic links and ".." so that two spellings of one file compare equal. Qt gives an
// empty canonical path for a file that does not exist; the absolute path stands in then.
QString canonical(const QString& path) {
    const QFileInfo info(path);
    const QString resolved = info.canonicalFilePath();
    return resolved.isEmpty() ? info.absoluteFilePath() : resolved;
}

} // namespace

DesktopUrlLauncher::DesktopUrlLauncher()
    : lookup_(&DesktopUrlLauncher::systemHasHandler) {}

DesktopUrlLauncher::DesktopUrlLauncher(SchemeHandlerLookup lookup)
    : lookup_(std::move(lookup)) {}

bool DesktopUrlLauncher::canLaunch(const QUrl& url) const {
    if (!url.isValid() || url.scheme().isEmpty())
        return false;
    // Answered before the lookup, so an ordinary web link does not start a system query.
    if (isAlwaysHandled(url.scheme()))
        return true;
    // A local file opens only when the app wrote it; a desktop's file handler would open any.
    if (url.isLocalFile() || url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) == 0)
        return url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile() &&
               savedFiles().contains(canonical(url.toLocalFile()));
    // An empty lookup function counts as no handler instead of throwing when called.
    return lookup_ && lookup_(url);
}

void DesktopUrlLauncher::rememberSavedFile(const QString& path) {
    savedFiles().insert(canonical(path));
}

bool DesktopUrlLauncher::launch(const QUrl& url) {
    // Repeated here so that a caller who skipped canLaunch() gets the same rules.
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
    // By Core Foundation's naming rule, results of Create and Copy functions belong to the caller,
    // so both references are released below; CFRelease must not be given null, hence the checks.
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
    // A tool that is not installed or takes too long counts as no handler. These waits block the
    // calling thread, for about five seconds at worst.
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
