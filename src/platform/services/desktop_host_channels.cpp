/*
 * Routes channel calls by channel and method name to the desktop services, and refuses whatever
 * matches no route. Downloads pass through a fetcher shared by the whole process, which has to be
 * installed before the call arrives. The fetched body then goes to the Downloads folder, and
 * failures on the way come out as one error type with a code. Handlers are stored per channel, and
 * listening ends at once with an error.
 */
#include "platform/services/desktop_host_channels.h"

#include "platform/services/desktop_paths.h"
#include "platform/services/service_errors.h"
#include "platform/services/services.h"

#include <exception>

namespace platform::services {

namespace host_channel {

QStringList methodChannels() {
    return {garageAccess,    whatsappShare, nativeShare,     pdfDownload,
            externalBrowser, pathProvider,  downloadToPublic};
}

QStringList eventChannels() {
    return {referralDeeplink};
}

} // namespace host_channel

namespace {

// The static is built on first use, so installing a fetcher does not depend on the initialisation
// order of other globals.
DesktopHostChannels::DocumentFetcher& installedFetcher() {
    static DesktopHostChannels::DocumentFetcher fetcher;
    return fetcher;
}

bool isCall(const QString& channel, const QString& method, QLatin1StringView wantedChannel,
            QLatin1StringView wantedMethod) {
    return channel == wantedChannel && method == wantedMethod;
}

} // namespace

void DesktopHostChannels::setDocumentFetcher(DocumentFetcher fetcher) {
    // Replaces the earlier fetcher; an empty function uninstalls it and hasDocumentFetcher() turns
    // false.
    installedFetcher() = std::move(fetcher);
}

DesktopHostChannels::DocumentFetcher DesktopHostChannels::documentFetcher() {
    return installedFetcher();
}

bool DesktopHostChannels::hasDocumentFetcher() {
    return static_cast<bool>(installedFetcher());
}

QCoro::Task<QString> DesktopHostChannels::downloadToDownloads(QVariantMap arguments) {
    const QString url = arguments.value(QStringLiteral("url")).toString();
    const QString fileName = arguments.value(QStringLiteral("fileName")).toString();
    // Checked before any request is made, so a call without a file name costs no transfer.
    if (url.isEmpty() || fileName.isEmpty())
        throw HostCallError(QStringLiteral("INVALID_ARGUMENTS"),
                            QStringLiteral("A URL and a file name are needed"));
    // A local copy stays alive across the co_await. If the fetcher is a coroutine lambda, its
    // captures live in this object, and installing another fetcher meanwhile does not disturb the
    // running download.
    const DocumentFetcher fetcher = documentFetcher();
    FetchedDocument document;
    // Covers both the call that starts the fetch and the wait for it, so an exception from either
    // gets the same code.
    try {
        QCoro::Task<FetchedDocument> fetching = fetcher(url);
        document = co_await std::move(fetching);
    } catch (const std::exception& error) {
        throw HostCallError(QStringLiteral("DOWNLOAD_FAILED"), QString::fromUtf8(error.what()));
    }
    // Only exactly 200 passes: 204 or 206 is refused too, so an empty or partial body is not saved
    // as the document.
    if (document.statusCode != 200)
        throw HostCallError(
            QStringLiteral("DOWNLOAD_FAILED"),
            QStringLiteral("Download failed with status %1").arg(document.statusCode));
    // A failed write is reported with the same code as a failed transfer; the message tells them
    // apart.
    try {
        QString path = Services::instance().desktopPaths().saveToDownloads(document.body, fileName);
        co_return path;
    } catch (const std::exception& error) {
        throw HostCallError(QStringLiteral("DOWNLOAD_FAILED"), QString::fromUtf8(error.what()));
    }
}

QCoro::Task<QVariant> DesktopHostChannels::invokeMethod(QString channel, QString method,
                                                        QVariantMap arguments) {
    if (isCall(channel, method, host_channel::pathProvider,
               QLatin1StringView("getApplicationCacheDirectory")))
        co_return QVariant(Services::instance().desktopPaths().cacheDirectory());

    if (isCall(channel, method, host_channel::nativeShare, QLatin1StringView("shareFile"))) {
        // No share sheet on a desktop: the user finds the file in its folder.
        Services::instance().desktopPaths().openContainingFolder(
            arguments.value(QStringLiteral("filePath")).toString());
        co_return QVariant();
    }

    const bool pdfDownload =
        isCall(channel, method, host_channel::pdfDownload, QLatin1StringView("downloadPdf"));
    const bool publicDownload = isCall(channel, method, host_channel::downloadToPublic,
                                       QLatin1StringView("downloadToPublicFolder"));
    // Without a fetcher both downloads fall through to MissingPluginError, like any unknown call.
    if ((pdfDownload || publicDownload) && hasDocumentFetcher()) {
        QCoro::Task<QString> downloading = downloadToDownloads(arguments);
        const QString path = co_await std::move(downloading);
        // The two channels expect different answers: the PDF one the bare path, the public one a
        // map with "success" and "path".
        if (pdfDownload)
            co_return QVariant(path);
        co_return QVariant(
            QVariantMap{{QStringLiteral("success"), true}, {QStringLiteral("path"), path}});
    }

    // Also reached when the channel is known but the method is not.
    throw MissingPluginError(channel, method);
}

void DesktopHostChannels::setMethodCallHandler(const QString& channel, MethodCallHandler handler) {
    // Kept so that the app's set-up reads as on any host; this host never calls it.
    if (handler)
        handlers_.insert(channel, std::move(handler));
    else
        handlers_.remove(channel);
}

bool DesktopHostChannels::hasMethodCallHandler(const QString& channel) const {
    return handlers_.contains(channel);
}

EventSubscription DesktopHostChannels::listen(const QString& channel, EventHandler,
                                              EventErrorHandler onError) {
    // The error handler runs before listen() returns, so it must not rely on the subscription
    // being assigned. The one returned has no canceller and is inactive.
    if (onError)
        onError(MissingPluginError(channel, QStringLiteral("listen")));
    return EventSubscription();
}

} // namespace platform::services
