// The desktop host. It implements none of the app's channels as a phone host would: calls
// fail with MissingPluginError, subscriptions fail at once, and the host never calls the app.
// The services layer answers the few calls a desktop can serve itself:
// - "getApplicationCacheDirectory" on the path channel: DesktopPaths::cacheDirectory();
// - "shareFile" on the share channel: there is no share sheet, so the file's folder opens in
//   the file manager and the share succeeds (the file stays);
// - "downloadPdf" on the PDF download channel and "downloadToPublicFolder" on the public
//   download channel: a GET through the installed document fetcher; only an HTTP 200 body is
//   written, as a new file in the Downloads folder (never over an existing one). Any other
//   outcome is refused with a HostCallError.
#pragma once

#include "platform/services/host_channels.h"

#include <QByteArray>
#include <QHash>

#include <functional>

namespace platform::services {

// The answer of a document GET made for a download.
struct FetchedDocument {
    int statusCode = 0;
    QByteArray body;
};

class DesktopHostChannels final : public HostChannels {
public:
    // GETs a document with the app's request rules (headers, token only to the API host, the
    // transfer time limit); throws when no answer came.
    using DocumentFetcher = std::function<QCoro::Task<FetchedDocument>(QString url)>;

    QCoro::Task<QVariant> invokeMethod(QString channel, QString method,
                                       QVariantMap arguments) override;
    void setMethodCallHandler(const QString& channel, MethodCallHandler handler) override;
    [[nodiscard]] bool hasMethodCallHandler(const QString& channel) const override;
    EventSubscription listen(const QString& channel, EventHandler onEvent,
                             EventErrorHandler onError) override;

    // Installed by the app's request layer; without one the downloads stay unimplemented.
    static void setDocumentFetcher(DocumentFetcher fetcher);
    [[nodiscard]] static DocumentFetcher documentFetcher();
    [[nodiscard]] static bool hasDocumentFetcher();

private:
    static QCoro::Task<QString> downloadToDownloads(QVariantMap arguments);

    QHash<QString, MethodCallHandler> handlers_;
};

} // namespace platform::services
