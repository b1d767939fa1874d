#include "platform/services/desktop_host_channels.h"

#include "platform/services/service_errors.h"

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

QCoro::Task<QVariant> DesktopHostChannels::invokeMethod(QString channel, QString method,
                                                        QVariantMap) {
    throw MissingPluginError(channel, method);
    co_return QVariant();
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
    if (onError)
        onError(MissingPluginError(channel, QStringLiteral("listen")));
    return EventSubscription();
}

} // namespace platform::services
