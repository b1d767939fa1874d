// The desktop host: it implements none of the app's channels. Calls fail with
// MissingPluginError, subscriptions fail at once, and the host never calls the app.
#pragma once

#include "platform/services/host_channels.h"

#include <QHash>

namespace platform::services {

class DesktopHostChannels final : public HostChannels {
public:
    QCoro::Task<QVariant> invokeMethod(QString channel, QString method,
                                       QVariantMap arguments) override;
    void setMethodCallHandler(const QString& channel, MethodCallHandler handler) override;
    [[nodiscard]] bool hasMethodCallHandler(const QString& channel) const override;
    EventSubscription listen(const QString& channel, EventHandler onEvent,
                             EventErrorHandler onError) override;

private:
    QHash<QString, MethodCallHandler> handlers_;
};

} // namespace platform::services
